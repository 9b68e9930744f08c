// libFuzzer target for the stream reader. Beyond "no crash, leak, hang or runaway allocation", it
// holds the reader and writer to each other: whatever the reader accepts, the writer must be able
// to write, and reading that back must give the same graph and, written again, the same bytes.
// The typed layer is exercised on every accepted graph too.
//
// Also compiled into test_serial, whose corpus test feeds it the committed corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "Fixtures.h"
#include "platform/serial/GraphDump.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "reader and writer disagree: %s\n", what);
    std::abort();
}

template <class T>
void TryTyped(const serial::Graph& graph) {
    try {
        serial::FromGraph<T>(graph);
    } catch (const serial::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    serial::Graph graph;
    try {
        graph = serial::ReadGraph(std::span<const uint8_t>(data, size));
    } catch (const serial::Error&) {
        return 0;
    }
    std::vector<uint8_t> written;
    try {
        written = serial::WriteGraph(graph);
    } catch (const serial::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Broken("the writer rejects a graph the reader produced");
    }
    // The rewrite can only be smaller in nodes, but give it room so a stream just under the limits
    // cannot fail the comparison for the wrong reason.
    serial::ReadLimits roomy;
    roomy.maxAllocation *= 4;
    serial::Graph reread;
    try {
        reread = serial::ReadGraph(written, roomy);
    } catch (const serial::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Broken("the reader rejects what the writer wrote");
    }
    if (serial::DumpGraph(reread) != serial::DumpGraph(graph)) Broken("the graph changed through a rewrite");
    if (serial::WriteGraph(reread) != written) Broken("a second rewrite gave other bytes");

    TryTyped<serial_test::Profile>(graph);
    TryTyped<serial_test::AllPrimitives>(graph);
    TryTyped<std::vector<serial_test::Record>>(graph);
    TryTyped<std::map<std::string, serial_test::Upgrade>>(graph);
    return 0;
}
