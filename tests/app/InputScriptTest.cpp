/*
 * Checks scripted input in three stages: the shape of a swipe, the parsing of script text into
 * lines, and the playing of those lines frame by frame. The swipe tests draw a path and look at
 * its samples and the spin read back from it. The parser tests take one accepted script and a
 * table of refused ones. The player tests parse a short script, then call Pump once per frame with
 * rising frame numbers; a state is reported through OnState before the Pump of the frame that
 * should see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/common/InputScript.h"
#include "app/common/ScriptPlayer.h"
#include "app/common/SwipePath.h"

namespace {

// The swipe input reads the spin back from the path's middle sample; whatever the direction,
// length and number of frames, the bot's path must read back as the spin it was drawn for.
TEST(SwipePath, ReadsBackAsTheSpinItWasDrawnFor) {
    struct Case {
        engine::Vec2 from, to;
        float spin;
        int frames;
    };
    // Frame counts 9 and 3 give 10 and 4 samples, so no single sample is the middle one; the even
    // counts do have one. Zero spin, both signs and a swipe of only 30 pixels are covered too.
    const std::vector<Case> cases = {
        {{640, 100}, {640, 500}, 0, 10},    {{640, 100}, {700, 480}, 12, 10},
        {{640, 100}, {520, 470}, -12, 10},  {{600, 120}, {660, 400}, 7.5f, 9},
        {{600, 120}, {900, 300}, -20, 16},  {{640, 100}, {640, 130}, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spin " << c.spin << " frames " << c.frames);
        const auto path = app::SwipePath(c.from, c.to, c.spin, c.frames);
        ASSERT_EQ(path.size(), static_cast<size_t>(c.frames + 1));
        EXPECT_NEAR(path.front().x, c.from.x, 1e-3f);
        EXPECT_NEAR(path.back().y, c.to.y, 1e-3f);
        EXPECT_NEAR(app::ReadSpin(path), c.spin, 0.05f);
    }
}

// Pins the sign, which the round trip cannot: drawing and reading could both be flipped and still
// agree. Sample 5 of 0 to 10 is the middle, at y 300 between 100 and 500.
TEST(SwipePath, PositiveSpinBowsRightOfAnUpwardSwipe) {
    const auto path = app::SwipePath({640, 100}, {640, 500}, 10, 10);
    EXPECT_GT(path[5].x, 640.f);
    EXPECT_NEAR(path[5].y, 300.f, 1e-2f);
}

TEST(InputScript, ReadsTheGameInputLinesAndTheMatchAdditions) {
    const std::string text =
        "# ready screen\n"
        "120 down 640 360\n"
        "122 up 640 360\n"
        "wait kick\n"
        "+30 swipe @ball @target:0.2,-0.1 spin -6 frames 12\n"
        "+40 down @goal:2.5,1.8\n"
        "+41 key escape   # pause\n"
        "wait shooting-result\n";
    std::string error;
    auto lines = app::ParseInputScript(text, error);
    ASSERT_TRUE(lines) << error;
    // Eight lines of text give seven entries, as the line holding only a comment makes none.
    ASSERT_EQ(lines->size(), 7u);
    using K = app::ScriptLine::Kind;
    using P = app::ScriptPoint::Kind;
    EXPECT_EQ((*lines)[0].kind, K::Down);
    EXPECT_FALSE((*lines)[0].relative);
    EXPECT_EQ((*lines)[0].frame, 120);
    EXPECT_EQ((*lines)[0].from.value, engine::Vec2(640, 360));
    EXPECT_EQ((*lines)[2].kind, K::Wait);
    EXPECT_EQ((*lines)[2].state, "kick");
    const app::ScriptLine& swipe = (*lines)[3];
    EXPECT_EQ(swipe.kind, K::Swipe);
    EXPECT_TRUE(swipe.relative);
    EXPECT_EQ(swipe.frame, 30);
    EXPECT_EQ(swipe.from.kind, P::Ball);
    EXPECT_EQ(swipe.to.kind, P::Target);
    EXPECT_EQ(swipe.to.value, engine::Vec2(0.2f, -0.1f));
    EXPECT_FLOAT_EQ(swipe.spin, -6);
    EXPECT_EQ(swipe.frames, 12);
    EXPECT_EQ((*lines)[4].from.kind, P::Goal);
    EXPECT_EQ((*lines)[5].key, "escape");
    EXPECT_EQ((*lines)[6].state, "shooting-result");
}

TEST(InputScript, NamesTheLineAndTheFaultOfABadLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 down 1 2", "line 1: frames count from 1"},
        {"\n5 tap 1 2", "line 2: unknown event 'tap'"},
        {"+3 swipe @ball @moon", "line 1: unknown place '@moon'"},
        {"+3 swipe @ball @goal", "line 1: @goal needs X,Y"},
        {"+3 swipe @ball 10,20 spin 90", "line 1: spin lies between"},
        {"+3 swipe @ball 10,20 curl 5", "line 1: unknown swipe option 'curl'"},
        {"wait", "line 1: wait takes one state"},
        {"7 key f1", "line 1: unknown key 'f1'"},
        {"300 down 1 2\n100 up 1 2", "line 2: frame 100 comes after frame 300"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseInputScript(text, error)) << text;
        // Matches only at the start of the error, so a message may go on after the expected words.
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " gave: " << error;
    }
}

// The player against a made-up match: waits end on the states the owner reports, +N counts from
// the frame the state was entered on, and a swipe is drawn one sample a frame.
TEST(ScriptPlayer, WaitsForTheMatchThenCountsFromTheEntry) {
    std::string error;
    auto lines = app::ParseInputScript(
        "5 down 10 20\n"
        "6 up 10 20\n"
        "wait kick\n"
        "+3 swipe 100,100 100,300 frames 4\n"
        "wait Result\n"
        "+0 key escape\n",
        error);
    ASSERT_TRUE(lines) << error;
    app::ScriptPlayer player(*lines);
    std::vector<std::pair<int64_t, engine::InputEvent::Kind>> fed;
    std::vector<app::ScriptSwipe> swipes;
    for (int64_t frame = 1; frame <= 80; ++frame) {
        if (frame == 20) player.OnState("ShootIdle", 19);
        if (frame == 12) player.OnState("Result", 11);  // before the kick: not this wait's
        if (frame == 60) player.OnState("Result", 59);
        std::vector<engine::InputEvent> out;
        player.Pump(frame, out, &swipes);
        for (const auto& e : out) {
            EXPECT_EQ(e.frame, frame);
            fed.push_back({frame, e.kind});
        }
    }
    using K = engine::InputEvent::Kind;
    // The wait for kick ends on ShootIdle, entered on frame 19, so +3 is frame 22. Four frames
    // make five samples: Down on 22 and Moves on 23 to 26, with Up following on 27. Result was
    // entered on 59 but is reported after that frame's Pump, so the +0 key comes out on 60.
    const std::vector<std::pair<int64_t, K>> expected = {
        {5, K::Down}, {6, K::Up},   {22, K::Down}, {23, K::Move}, {24, K::Move},
        {25, K::Move}, {26, K::Move}, {27, K::Up},  {60, K::Key},
    };
    EXPECT_EQ(fed, expected);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].frame, 22);
    EXPECT_EQ(swipes[0].points.size(), 5u);
    EXPECT_TRUE(player.Exhausted());
    EXPECT_TRUE(player.Problems().empty());
}

// No state is reported and nothing places the ball, so the first line gives a problem instead of
// an event, and the next line still plays.
TEST(ScriptPlayer, APlaceOutsideAMatchIsReportedAndSkipped) {
    std::string error;
    auto lines = app::ParseInputScript("2 down @ball\n3 down 5 5\n", error);
    ASSERT_TRUE(lines) << error;
    app::ScriptPlayer player(*lines);
    std::vector<engine::InputEvent> out;
    for (int64_t frame = 1; frame <= 3; ++frame) player.Pump(frame, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pos, engine::Vec2(5, 5));
    EXPECT_EQ(player.Problems(), std::vector<std::string>{"script line 1: @ball is not in the match now"});
}

}  // namespace
