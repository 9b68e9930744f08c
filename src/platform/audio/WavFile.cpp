/*
 * Turns WAVE bytes into interleaved floats, and floats back into a 16-bit file. Parse walks the
 * chunk list, remembers the format fields and the range of the data, checks them, and only then
 * fills the output and passes the raw samples through Sample. The output is reset on entry, so a
 * refused file leaves default values in it beside the error text. The small number readers do no
 * bounds checks of their own; the chunk walk establishes the ranges before it calls them.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::WavFile {
namespace {

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Builds the value byte by byte, lowest first, so the host's byte order and alignment don't
// matter. Needs four readable bytes from `at`; the inner cast keeps a negative char from spreading
// its sign into the higher bytes.
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Expects a format and sample size that Parse has accepted: float that isn't 32 bits is read as
// 64, and PCM that isn't 8, 16 or 24 bits as 32.
float Sample(const char* p, uint16_t format, int bits) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    if (format == kFloat) {
        if (bits == 32) {
            uint32_t v = u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24;
            float f;
            std::memcpy(&f, &v, 4);
            // Infinities and NaN become silence, since clamping can't bring a NaN into range.
            return std::isfinite(f) ? std::clamp(f, -1.f, 1.f) : 0.f;
        }
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | u[i];
        double d;
        std::memcpy(&d, &v, 8);
        return std::isfinite(d) ? static_cast<float>(std::clamp(d, -1.0, 1.0)) : 0.f;
    }
    switch (bits) {
        case 8:
            return (static_cast<int>(u[0]) - 128) / 128.f;  // 8-bit PCM is unsigned
        case 16:
            return static_cast<int16_t>(u[0] | u[1] << 8) / 32768.f;
        case 24: {
            int32_t v = u[0] | u[1] << 8 | u[2] << 16;
            // Sign extension from 24 bits: FF FF FF reads as 16777215, and taking off 16777216
            // gives -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.f;
        }
        default: {
            const int32_t v =
                static_cast<int32_t>(u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24);
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
    }
}

}  // namespace

bool Parse(std::string_view b, Data& out, std::string& error, bool decodeSamples) {
    out = Data();
    auto fail = [&](const char* why) {
        error = why;
        return false;
    };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return fail("not a RIFF WAVE file");
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        const size_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > available) return fail("bad format chunk");
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            blockAlign = U16(b, body + 12);
            bits = U16(b, body + 14);
            if (format == kExtensible) {
                if (size < 40) return fail("bad extensible format chunk");
                format = U16(b, body + 24);  // the sub-format's first two bytes name the encoding
            }
            haveFormat = true;
        } else if (id == "data") {
            // Files written while recording may promise more than they hold: keep what is there.
            data = b.substr(body, std::min<size_t>(size, available));
            haveData = true;
            // The walk ends at the samples, so the format chunk has to come before them to be
            // seen.
            break;
        }
        if (size > available) break;
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    if (format != kPcm && format != kFloat) return fail("unsupported encoding (only PCM and float)");
    const bool bitsOk =
        format == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!bitsOk) return fail("unsupported sample size");
    if (channels < 1 || channels > 16) return fail("unsupported channel count");
    if (rate < 1 || rate > 768000) return fail("unsupported sample rate");
    const int frameBytes = channels * bits / 8;
    // Decoding steps by the sample size alone, so frames with extra padding can't be read: 2
    // channels of 16 bits must give exactly 4.
    if (blockAlign != frameBytes) return fail("block size does not match the format");

    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    out.bitsPerSample = bits;
    // Integer division drops an incomplete last frame: 10 bytes at 4 a frame make 2 frames.
    out.frames = static_cast<int>(data.size() / static_cast<size_t>(frameBytes));
    if (decodeSamples) {
        const size_t count = static_cast<size_t>(out.frames) * channels;
        const size_t step = bits / 8;
        out.samples.resize(count);
        for (size_t i = 0; i < count; ++i) out.samples[i] = Sample(data.data() + i * step, format, bits);
    }
    error.clear();
    return true;
}

std::string Write16(const std::vector<float>& interleaved, int channels, int sampleRate) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header, then the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(kPcm);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float s : interleaved) {
        const float c = std::clamp(s, -1.f, 1.f);
        // Scaling by 32767 keeps +1 inside int16_t, where 32768 would not fit; -1 becomes -32767.
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))));
    }
    return out;
}

}  // namespace engine::WavFile
