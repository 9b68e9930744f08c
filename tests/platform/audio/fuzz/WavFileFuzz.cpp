// Sound files come from content that may be damaged in any way: the reader must refuse or give
// samples that match the format it reports, never crash or read past the bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::WavFile::Data full, header;
    std::string error, headerError;
    const bool ok = engine::WavFile::Parse(bytes, full, error);
    if (ok != engine::WavFile::Parse(bytes, header, headerError, false)) std::abort();
    if (!ok) {
        if (error.empty() || error != headerError) std::abort();
        return 0;
    }
    if (full.frames != header.frames || full.channels != header.channels) std::abort();
    if (full.samples.size() != static_cast<size_t>(full.frames) * static_cast<size_t>(full.channels))
        std::abort();
    for (float s : full.samples)
        if (!(s >= -1.f && s <= 1.f)) std::abort();
    return 0;
}
