// Any bytes given as a graph must load or be refused with messages; a graph that loads must run.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/fsm/BuiltinActions.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/StateMachine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and reused for the rest, so registration is not repeated on each
    // run.
    static const fsm::ActionRegistry registry = [] {
        fsm::ActionRegistry r;
        fsm::RegisterBuiltinActions(r);
        return r;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fsm::GraphLoadResult loaded = fsm::LoadGraphString(text, registry, "fuzz.json");
    if (!loaded) return 0;
    fsm::StateMachine machine(loaded.graph);
    // An empty sink keeps the machine's messages out of the fuzzer's output.
    machine.SetLogSink([](std::string_view) {});
    machine.Start();
    // Events go out in graph order whatever state is active, so many of them may find no matching
    // transition; that must be harmless too.
    for (const fsm::StateDef& state : loaded.graph->states)
        for (const fsm::TransitionDef& t : state.transitions) machine.SendEvent(t.event);
    for (int frame = 0; frame < 4; ++frame) machine.Update(0.5f);
    machine.GoToPreviousState();
    machine.Stop();
    return 0;
}
