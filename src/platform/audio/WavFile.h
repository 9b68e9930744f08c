#pragma once
// Reads RIFF WAVE files: integer PCM of 8, 16, 24 or 32 bits, floating point of 32 or 64 bits, in the
// plain or the extensible header, any channel count up to 16. Damaged files are refused with the
// reason, never half read.
#include <string>
#include <string_view>
#include <vector>

namespace engine::WavFile {

struct Data {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int frames = 0;
    std::vector<float> samples;  // interleaved, -1..1; empty when not decoded
};

// False with `error` set when the bytes are not a WAVE file this reader understands. With
// decodeSamples false only the format and length are read.
bool Parse(std::string_view bytes, Data& out, std::string& error, bool decodeSamples = true);

// A 16-bit PCM file of the samples (for tools and tests that make sounds).
std::string Write16(const std::vector<float>& interleaved, int channels, int sampleRate);

}  // namespace engine::WavFile
