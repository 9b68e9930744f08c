#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "app/common/ProgressTrace.h"
#include "game/match/GameControl.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/TempDir.h"

namespace {

// The game from its start scene, driven the way the headless program drives it: a fixed frame
// time and a script of presses. After every frame it notes the application graph's state, the
// active scene and which of the watched objects were shown.
class GameFlow : public ::testing::Test {
  protected:
    void SetUp() override { engine::Paths::SetDataDir(data.Path()); }
    void TearDown() override {
        if (eng) engine::Time::SetTimeScale(1);
        eng.reset();
        engine::Paths::Reset();
    }

    void Run(const std::string& script, int64_t frames, const std::vector<std::string>& watch = {}) {
        eng = app::StartGame();
        std::string error;
        auto events = engine::ParseInputScript(script, error);
        ASSERT_TRUE(events) << error;
        engine::HeadlessDriver driver(*eng);
        driver.input = *events;
        driver.afterFrame = [&](int64_t) {
            if (auto* runner = fsm::StateGraphRunner::Find(app::kMainMachineName)) {
                const std::string state = runner->ActiveStateName();
                if (states.empty() || states.back() != state) states.push_back(state);
            }
            if (const engine::Scene* scene = eng->ActiveScene())
                if (scenes.empty() || scenes.back() != scene->name) scenes.push_back(scene->name);
            for (const std::string& path : watch)
                if (engine::GameObject* o = eng->Find(path); o && o->ActiveInHierarchy()) shown.insert(path);
        };
        ran = driver.Run(frames);
    }
    bool Visited(const std::string& state) const {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> states, scenes;
    std::set<std::string> shown;
    int64_t ran = 0;
};

// At 1280 x 720 the 720 x 1280 layouts are drawn at 0.5625 of their size around the centre.
constexpr const char* kPressStart = "100 down 640 191\n102 up 640 191\n";

TEST_F(GameFlow, StartLoadingMainMenuThenTheFreeKickButtonOpensTheSingleMatch) {
    Run(std::string(kPressStart) + "300 down 640 405\n302 up 640 405\n", 400,
        {"Canvas/LoadingUI/StartButton", "Canvas/LoadingUI/Gauge", "Canvas/UIAnchor/mainMenu"});
    EXPECT_EQ(scenes, (std::vector<std::string>{"start", "loading", "main", "freekick"}));
    EXPECT_TRUE(shown.count("Canvas/LoadingUI/StartButton"));
    EXPECT_TRUE(shown.count("Canvas/LoadingUI/Gauge")) << "the gauge replaces the button while loading";
    EXPECT_TRUE(shown.count("Canvas/UIAnchor/mainMenu"));
    EXPECT_TRUE(Visited("Main"));
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(Visited("LoadFreekick"));
    EXPECT_EQ(states.back(), "Match");
    // The match scene's own graph has loaded its stadium and waits on the ready screen.
    auto* match = fsm::StateGraphRunner::Find("freekick");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->ActiveStateName(), "Ready");
    EXPECT_EQ(GameData::currentGameMode, KvGameMode::Freekick);
    EXPECT_EQ(GameData::currentGameStyle, KvGameStyle::Single);
}

TEST_F(GameFlow, TheBackKeyOnTheMenuOpensTheExitDialogueAndItsYesLeavesTheGame) {
    // The dialogue's yes button sits at (-140, -110) of its centred panel.
    Run(std::string(kPressStart) + "300 key escape\n320 down 561 298\n322 up 561 298\n", 2000,
        {"Canvas/UIAnchor/pause(Clone)", "Overlay/cover"});
    EXPECT_TRUE(shown.count("Canvas/UIAnchor/pause(Clone)"));
    EXPECT_TRUE(shown.count("Overlay/cover")) << "the screen goes dark before the game ends";
    EXPECT_TRUE(eng->QuitRequested());
    EXPECT_LT(ran, 2000) << "quits a second of real time after the answer";
    EXPECT_EQ(states.back(), "Main") << "no match was asked for";
}

}  // namespace
