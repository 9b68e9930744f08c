#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sim/SimOptions.h"
#include "app/sim/SimScript.h"
#include "app/sim/SwipePath.h"

namespace {

// The swipe input reads the spin back from the path's middle sample; whatever the direction,
// length and number of frames, the bot's path must read back as the spin it was drawn for.
TEST(SwipePath, ReadsBackAsTheSpinItWasDrawnFor) {
    struct Case {
        engine::Vec2 from, to;
        float spin;
        int frames;
    };
    const std::vector<Case> cases = {
        {{640, 100}, {640, 500}, 0, 10},    {{640, 100}, {700, 480}, 12, 10},
        {{640, 100}, {520, 470}, -12, 10},  {{600, 120}, {660, 400}, 7.5f, 9},
        {{600, 120}, {900, 300}, -20, 16},  {{640, 100}, {640, 130}, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spin " << c.spin << " frames " << c.frames);
        const auto path = sim::SwipePath(c.from, c.to, c.spin, c.frames);
        ASSERT_EQ(path.size(), static_cast<size_t>(c.frames + 1));
        EXPECT_NEAR(path.front().x, c.from.x, 1e-3f);
        EXPECT_NEAR(path.back().y, c.to.y, 1e-3f);
        EXPECT_NEAR(sim::ReadSpin(path), c.spin, 0.05f);
    }
}

TEST(SwipePath, PositiveSpinBowsRightOfAnUpwardSwipe) {
    const auto path = sim::SwipePath({640, 100}, {640, 500}, 10, 10);
    EXPECT_GT(path[5].x, 640.f);
    EXPECT_NEAR(path[5].y, 300.f, 1e-2f);
}

TEST(SimScript, ReadsTheGameInputLinesAndTheMatchAdditions) {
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
    auto lines = sim::ParseSimScript(text, error);
    ASSERT_TRUE(lines) << error;
    ASSERT_EQ(lines->size(), 7u);
    using K = sim::ScriptLine::Kind;
    using P = sim::ScriptPoint::Kind;
    EXPECT_EQ((*lines)[0].kind, K::Down);
    EXPECT_FALSE((*lines)[0].relative);
    EXPECT_EQ((*lines)[0].frame, 120);
    EXPECT_EQ((*lines)[0].from.value, engine::Vec2(640, 360));
    EXPECT_EQ((*lines)[2].kind, K::Wait);
    EXPECT_EQ((*lines)[2].state, "kick");
    const sim::ScriptLine& swipe = (*lines)[3];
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

TEST(SimScript, NamesTheLineAndTheFaultOfABadLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 down 1 2", "line 1: frames count from 1"},
        {"\n5 tap 1 2", "line 2: unknown event 'tap'"},
        {"+3 swipe @ball @moon", "line 1: unknown place '@moon'"},
        {"+3 swipe @ball @goal", "line 1: @goal needs X,Y"},
        {"+3 swipe @ball 10,20 spin 90", "line 1: spin lies between"},
        {"+3 swipe @ball 10,20 curl 5", "line 1: unknown swipe option 'curl'"},
        {"wait", "line 1: wait takes one state"},
        {"7 key f1", "line 1: unknown key 'f1'"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(sim::ParseSimScript(text, error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " gave: " << error;
    }
}

TEST(SimOptions, TheCommandLine) {
    auto parse = [](std::vector<const char*> args, std::string& error) {
        args.insert(args.begin(), "soccer-sim");
        return sim::ParseSimOptions(static_cast<int>(args.size()), args.data(), error);
    };
    std::string error;
    auto o = parse({"freekick", "--style", "vs", "--seed", "42", "--player", "script", "kicks.txt", "--json"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->styles, std::vector<KvGameStyle>{KvGameStyle::Vs});
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->player, sim::PlayerKind::Script);
    EXPECT_EQ(o->scriptPath, "kicks.txt");
    EXPECT_TRUE(o->json);

    o = parse({"freekick", "--style", "all", "--matches", "100", "--skill", "0.3,0.9"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->styles.size(), 3u);
    EXPECT_EQ(o->skills, (std::vector<float>{0.3f, 0.9f}));

    const std::vector<std::vector<const char*>> bad = {
        {},
        {"dribble"},
        {"freekick", "--style", "penalty"},
        {"freekick", "--seed", "-1"},
        {"freekick", "--skill", "1.5"},
        {"freekick", "--player", "script"},
        {"freekick", "--matches", "5", "--player", "script", "a.txt"},
        {"freekick", "--style", "all"},
    };
    for (const auto& args : bad) {
        error.clear();
        EXPECT_FALSE(parse(args, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
