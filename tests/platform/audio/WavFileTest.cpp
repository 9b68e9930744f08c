/*
 * Tests the WAV reader against files assembled byte by byte in memory. Small helpers nest into one
 * another: numbers go into chunks, a format chunk and a data chunk are joined, and the RIFF header
 * is wrapped around them. This lets a test spoil a single field and leave the rest valid. Parse
 * returns false with an error text for what it refuses, and the wording of those texts is checked
 * too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/WavFile.h"

using namespace engine;

namespace {

// Appends the lowest `bytes` bytes of v, least significant first, as RIFF requires: 0x1234 in two
// bytes becomes 34 12.
void Le(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    Le(c, body.size(), 4);
    c += body;
    // Chunks start on even offsets, so an odd body gets a padding byte that its size field does
    // not count. "odd" is stored with size 3 but takes 12 bytes in all: 8 of header, 3 of text and
    // 1 of padding.
    if (body.size() & 1) c += '\0';
    return c;
}

// Builds a format chunk whose derived fields agree with its arguments: stereo 16-bit at 22050
// gives 88200 bytes a second and blocks of 4 bytes. In the extensible form the leading tag is
// 0xFFFE and the real format moves into the extension.
std::string Fmt(int format, int channels, int rate, int bits, bool extensible = false) {
    std::string f;
    Le(f, extensible ? 0xFFFE : format, 2);
    Le(f, channels, 2);
    Le(f, rate, 4);
    Le(f, rate * channels * bits / 8, 4);
    Le(f, channels * bits / 8, 2);
    Le(f, bits, 2);
    if (extensible) {
        // The size covers what follows it: 2 + 4 + 2 + 14 = 22 bytes.
        Le(f, 22, 2);  // extension size
        Le(f, bits, 2);
        Le(f, 0, 4);  // channel mask
        Le(f, format, 2);
        // The explicit length is needed because the text starts with a zero byte, which would
        // otherwise end it at once.
        f += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return Chunk("fmt ", f);
}

std::string Riff(const std::string& chunks) {
    std::string r = "RIFF";
    // The RIFF size counts the four letters "WAVE" and the chunks, but not the eight bytes before
    // them.
    Le(r, 4 + chunks.size(), 4);
    return r + "WAVE" + chunks;
}

TEST(WavFile, DecodesEveryEncodingToTheSameSamples) {
    // Two frames of stereo: (full negative, zero), (half, near full positive).
    struct Case {
        const char* what;
        int format, bits;
        bool extensible;
        std::string data;
        float expected[4];
        // Zero for the float formats, whose expected values are exact; the integer ones are scaled
        // and get a small margin.
        float tolerance;
    } cases[] = {
        {"8-bit unsigned",
         1,
         8,
         false,
         std::string("\x00\x80\xC0\xFF", 4),
         {-1, 0, 0.5f, 127 / 128.f},
         1e-6f},
        {"16-bit",
         1,
         16,
         false,
         std::string("\x00\x80\x00\x00\x00\x40\xFF\x7F", 8),
         {-1, 0, 0.5f, 32767 / 32768.f},
         1e-6f},
        {"24-bit",
         1,
         24,
         false,
         std::string("\x00\x00\x80\x00\x00\x00\x00\x00\x40\xFF\xFF\x7F", 12),
         {-1, 0, 0.5f, 8388607 / 8388608.f},
         1e-6f},
        {"32-bit",
         1,
         32,
         true,
         std::string("\x00\x00\x00\x80\x00\x00\x00\x00\x00\x00\x00\x40\xFF\xFF\xFF\x7F", 16),
         {-1, 0, 0.5f, 1},
         1e-6f},
        {"float",
         3,
         32,
         false,
         std::string("\x00\x00\x80\xBF\x00\x00\x00\x00\x00\x00\x00\x3F\x00\x00\x00\x40", 16),
         {-1, 0, 0.5f, 1},
         0},  // 2.0 is clamped
        {"double",
         3,
         64,
         false,
         std::string("\x00\x00\x00\x00\x00\x00\xF0\xBF\x00\x00\x00\x00\x00\x00\x00\x00"
                     "\x00\x00\x00\x00\x00\x00\xE0\x3F\x00\x00\x00\x00\x00\x00\xF0\x3F",
                     32),
         {-1, 0, 0.5f, 1},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases are stereo, so each data string holds four samples making up two frames.
        const std::string bytes = Riff(Fmt(c.format, 2, 22050, c.bits, c.extensible) + Chunk("data", c.data));
        WavFile::Data d;
        std::string error;
        ASSERT_TRUE(WavFile::Parse(bytes, d, error)) << error;
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.sampleRate, 22050);
        EXPECT_EQ(d.bitsPerSample, c.bits);
        EXPECT_EQ(d.frames, 2);
        ASSERT_EQ(d.samples.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d.samples[static_cast<size_t>(i)], c.expected[i], c.tolerance) << i;
    }
}

TEST(WavFile, SkipsOtherChunksWithTheirPaddingAndKeepsWhatATruncatedFileHolds) {
    std::string data = Chunk("data", std::string("\x00\x40\x00\xC0\x00\x20", 6));
    // The chunk still declares 6 bytes but only 4 are left, so the reader must go by what is there
    // and return two of the three samples.
    data.resize(data.size() - 2);  // the last sample was never written
    // The "LIST" body has an odd length. A reader that did not step over its padding would look
    // for the format chunk one byte early and miss it.
    const std::string bytes = Riff(Chunk("LIST", "odd") + Fmt(1, 1, 8000, 16) + Chunk("fact", "1234") + data);
    WavFile::Data d;
    std::string error;
    ASSERT_TRUE(WavFile::Parse(bytes, d, error)) << error;
    EXPECT_EQ(d.frames, 2);
    EXPECT_EQ(d.samples, (std::vector<float>{0.5f, -0.5f}));

    // The same Data is used again while it still holds the decoded samples, so the empty list
    // shows that Parse clears old results. The frame count is worked out without decoding.
    ASSERT_TRUE(WavFile::Parse(bytes, d, error, /*decodeSamples=*/false));
    EXPECT_EQ(d.frames, 2);
    EXPECT_TRUE(d.samples.empty());
}

TEST(WavFile, RefusesWhatItCannotRead) {
    const std::string pcm = Chunk("data", "ab");
    // Ten bytes, fewer than the 16 that the basic format fields take.
    std::string shortFmt = Chunk("fmt ", "0123456789");
    // Each case has one thing wrong, so the expected text shows which check turned it down.
    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "not a RIFF WAVE file"},
        {std::string("RIFF\x04\x00\x00\x00WAVX", 12), "not a RIFF WAVE file"},
        {Riff(pcm), "no format chunk"},
        {Riff(Fmt(1, 1, 8000, 16)), "no data chunk"},
        {Riff(shortFmt + pcm), "bad format chunk"},
        {Riff(Fmt(2, 1, 8000, 4) + pcm), "unsupported encoding (only PCM and float)"},
        {Riff(Fmt(1, 1, 8000, 12) + pcm), "unsupported sample size"},
        {Riff(Fmt(3, 1, 8000, 16) + pcm), "unsupported sample size"},
        {Riff(Fmt(1, 0, 8000, 16) + pcm), "unsupported channel count"},
        {Riff(Fmt(1, 1, 0, 16) + pcm), "unsupported sample rate"},
    };
    std::string badAlign = Fmt(1, 2, 8000, 16);
    // The block size sits 12 bytes into the body, after the 8-byte chunk header. Stereo 16-bit
    // needs 2 * 16 / 8 = 4, so 3 contradicts the other fields.
    badAlign[8 + 12] = 3;
    for (const auto& c : cases) {
        WavFile::Data d;
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, d, error));
        EXPECT_EQ(error, c.error);
    }
    WavFile::Data d;
    std::string error;
    EXPECT_FALSE(WavFile::Parse(Riff(badAlign + pcm), d, error));
    EXPECT_EQ(error, "block size does not match the format");
}

TEST(WavFile, WrittenFilesReadBack) {
    // Six interleaved samples in two channels make three frames. The values include both ends of
    // the range, where scaling to 16 bits could overflow.
    const std::vector<float> samples = {0, 0.25f, -0.5f, 1, -1, 0.75f};
    WavFile::Data d;
    std::string error;
    ASSERT_TRUE(WavFile::Parse(WavFile::Write16(samples, 2, 44100), d, error)) << error;
    EXPECT_EQ(d.channels, 2);
    EXPECT_EQ(d.frames, 3);
    // Writing rounds to 16 bits, so a sample may come back up to one step away.
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(d.samples[i], samples[i], 1.f / 32767);
}

}  // namespace
