/*
 * Feeds argument lists to the simulator's option parser and checks the fields it fills in, then
 * checks that each malformed list gives no options and a non-empty error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/SimOptions.h"

namespace {

TEST(SimOptions, TheCommandLine) {
    auto parse = [](std::vector<const char*> args, std::string& error) {
        // The parser takes the program name at index 0, as in a real argv, so the lists below hold
        // only what follows it.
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
        {"penalty"},
        {"freekick", "--style", "penalty"},
        {"freekick", "--seed", "-1"},
        {"freekick", "--skill", "1.5"},
        {"freekick", "--player", "script"},
        {"freekick", "--matches", "5", "--player", "script", "a.txt"},
        {"freekick", "--style", "all"},
    };
    for (const auto& args : bad) {
        // Emptied for each case, so that the text checked below cannot be left over from the case
        // before.
        error.clear();
        EXPECT_FALSE(parse(args, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
