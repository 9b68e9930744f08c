// libFuzzer target for loading a save file: decipher, parse the object graph, check that the root
// is a record and build its body. The first byte picks what the rest is: even, the file itself;
// odd, the plain object graph, enciphered here first, so that mutations reach the parser and the
// typed layer instead of dying on the cipher's padding check.
//
// Whatever loads must also save: written again it must load again and give the same bytes, and
// the XML dump and the version merge must take it.
//
// Also compiled into test_persistence, whose corpus test feeds it the committed corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "game/persistence/KvFileCodec.h"
#include "game/persistence/KvFileManager.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "save file load and save disagree: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    kv::KvFileCodec::Bytes file;
    if (data[0] & 1) {
        auto cipher = kv::KvFileCodec::Encipher(rest);
        if (!cipher) Broken("enciphering failed");
        file = std::move(cipher).Value();
    } else {
        file.assign(rest.begin(), rest.end());
    }

    auto loaded = kv::KvFileCodec::DecodeRecord(file);
    if (!loaded || !loaded.Value()) return 0;
    kv::KvFileData& record = *loaded.Value();

    auto saved = kv::KvFileCodec::Encode(record);
    if (!saved) return 0;  // e.g. a string that is not UTF-8 can be read but not written
    auto again = kv::KvFileCodec::DecodeRecord(saved.Value());
    if (!again || !again.Value()) Broken("a written record does not load");
    auto savedAgain = kv::KvFileCodec::Encode(*again.Value());
    if (!savedAgain || savedAgain.Value() != saved.Value())
        Broken("a record does not save to the same bytes twice");

    (void)kv::KvFileManager::Serialize(record);
    kv::KvFileData newer = *again.Value();
    newer.version = kv::KvFileVersion{1 << 30, 0};
    for (auto type : {kv::KvFileVersionControlType::append, kv::KvFileVersionControlType::update}) {
        newer.versionControlType = type;
        record.versionControl(&newer);
    }
    return 0;
}
