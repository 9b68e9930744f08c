/*
 * Exercises command-line parsing without opening a window. Parse hands a list of flags to
 * app::ParseOptions, which gives back either filled options or nothing, with the reason left in
 * error. One test reads back the fields of an accepted line and the defaults of an empty one, the
 * other walks a table of refused lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/Options.h"

namespace {

std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    // Callers list only the flags, so the program's name goes in front here, where argv has it.
    // The list is a copy, and the caller's stays as it was.
    args.insert(args.begin(), "soccer");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(WindowOptions, FlagsReachTheirFields) {
    std::string error;
    const auto o = Parse({"--size", "800x600", "--fps", "0", "--no-vsync", "--audio", "null", "--screenshot",
                          "out/end.png", "--screenshot-at", "120", "a.png", "--screenshot-at", "300", "b.png",
                          "--timings", "--frame-time", "0.02", "--version"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->fpsCap, 0);
    EXPECT_FALSE(o->vsync);
    EXPECT_EQ(o->audio, "null");
    EXPECT_EQ(o->screenshot, "out/end.png");
    // The flag takes a frame and a path and may be repeated, each use adding an entry in order:
    // index 1 is frame 300 with b.png. The size is asserted first because the next line indexes
    // the list.
    ASSERT_EQ(o->screenshotsAt.size(), 2u);
    EXPECT_EQ(o->screenshotsAt[1], std::make_pair(int64_t{300}, std::string("b.png")));
    EXPECT_TRUE(o->timings);
    EXPECT_TRUE(o->frameTimeSet);
    EXPECT_TRUE(o->version);

    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->width, 1280);
    EXPECT_EQ(defaults->height, 720);
    EXPECT_FALSE(defaults->frameTimeSet);
    EXPECT_EQ(defaults->audio, "auto");
}

TEST(WindowOptions, BadValuesAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--size", "800"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "800x-1"}, "--size takes WIDTHxHEIGHT"},
        {{"--fps", "fast"}, "--fps takes"},
        {{"--audio", "loud"}, "--audio takes auto, device or null"},
        {{"--screenshot-at", "0", "a.png"}, "--screenshot-at takes a frame number"},
        {{"--screenshot-at", "5"}, "needs a value"},
        {{"--headless", "--screenshot", "a.png"}, "screenshots need a window"},
        {{"--headless", "--audio", "device"}, "--headless plays no sound"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        // Each reason is only a part of the message, so the wording around it may change without
        // failing the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
