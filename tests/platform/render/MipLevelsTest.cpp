// Mip levels made on the CPU: the sizes GL expects of each level and box-filtered texels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MipLevels.h"

namespace {

// A picture whose red channel is `red` (row by row) and whose other channels are 255 - red, 7, 255.
std::vector<uint8_t> Picture(const std::vector<uint8_t>& red) {
    std::vector<uint8_t> out;
    for (uint8_t r : red) out.insert(out.end(), {r, static_cast<uint8_t>(255 - r), 7, 255});
    return out;
}

TEST(MipLevelsTest, EachLevelHalvesItsSidesAndAveragesTheTexelsItCovers) {
    struct Case {
        const char* name;
        int w, h;
        std::vector<uint8_t> red;
        int wantW, wantH;
        std::vector<uint8_t> wantRed;
    };
    const Case cases[] = {
        {"2 x 2, the mean rounded", 2, 2, {0, 1, 2, 3}, 1, 1, {2}},
        {"a row of 4", 4, 1, {10, 20, 30, 50}, 2, 1, {15, 40}},
        {"a column of 2", 1, 2, {100, 201}, 1, 1, {151}},
        {"3 x 3 leaves its last row and column out", 3, 3, {0, 4, 255, 8, 12, 255, 255, 255, 255}, 1, 1, {6}},
        {"1 x 1 stays", 1, 1, {9}, 1, 1, {9}},
        {"4 x 2", 4, 2, {0, 0, 40, 40, 100, 100, 80, 80}, 2, 1, {50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> in = Picture(c.red);
        int w = 0, h = 0;
        const std::vector<uint8_t> out = render::HalfSize(in.data(), c.w, c.h, w, h);
        EXPECT_EQ(w, c.wantW);
        EXPECT_EQ(h, c.wantH);
        const std::vector<uint8_t> want = Picture(c.wantRed);
        ASSERT_EQ(out.size(), want.size());
        for (size_t i = 0; i < want.size(); i += 4) {
            EXPECT_EQ(out[i], want[i]) << "texel " << i / 4;
            EXPECT_NEAR(out[i + 1], want[i + 1], 1);  // 255 - mean, rounded the other way
            EXPECT_EQ(out[i + 2], 7);
            EXPECT_EQ(out[i + 3], 255);
        }
    }
}

}  // namespace
