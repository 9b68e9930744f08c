/*
 * Drives state graphs through the engine instead of through a bare machine. The fixture points
 * Resources at a temporary directory, and tests write graphs and scenes there as JSON. A
 * StateGraphRunner is attached from scene JSON or by hand and later found by its machine name.
 * Tests then send events, step frames and read the active state name, so loading, timing and
 * object lifetime are exercised together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class Runner : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fsm::RegisterFsmTypes();
        Resources::SetContentDir(dir.Path());
        dir.Write("graphs/match.json", R"({"name": "match", "start": "Ready",
            "states": {"Ready": {"transitions": {"START": "Wait"}},
                       "Wait": {"actions": [{"type": "Wait", "params": {"time": 0.5}}],
                                "transitions": {"FINISHED": "Done"}},
                       "Done": {}}})");
    }
    // The content directory is static state that would outlive the fixture, so it is cleared while
    // dir still exists, after the engine has gone down.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::SetContentDir("");
    }
    testsupport::TempDir dir;
};

TEST_F(Runner, RunsTheGraphFromContentOnGameOrRealTime) {
    Content::BuildObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "Game", "components": [{"type": "StateGraphRunner", "graph": "graphs/match"}]},
        {"name": "Menu", "components": [{"type": "StateGraphRunner", "graph": "graphs/match",
                                         "machineName": "menu", "realTime": true}]}]})"),
                          "scenes/t.json", engine->ActiveScene());
    // Both runners share one graph file; the one without a machineName answers to the name inside
    // the graph.
    auto* game = fsm::StateGraphRunner::Find("match");
    auto* menu = fsm::StateGraphRunner::Find("menu");
    ASSERT_TRUE(game && menu);
    EXPECT_EQ(game->ActiveStateName(), "Ready");
    game->SendEvent("START");
    menu->gameObject()->SendMessage("SendEvent", Value("START"));
    Time::SetTimeScale(0);
    // Forty frames of 0.02 s make 0.8 s, longer than the 0.5 s Wait, so the real-time machine
    // finishes while the game-time one has not advanced.
    Frames(40, 0.02f);
    EXPECT_EQ(game->ActiveStateName(), "Wait") << "game time is stopped";
    EXPECT_EQ(menu->ActiveStateName(), "Done");
    Time::SetTimeScale(1);
    Frames(30, 0.02f);
    EXPECT_EQ(game->ActiveStateName(), "Done");
}

TEST_F(Runner, MissingOrBrokenGraphIsAContentError) {
    dir.Write("graphs/bad.json", R"({"name": "bad", "start": "Nowhere", "states": {"A": {}}})");
    for (const char* g : {"graphs/none", "graphs/bad"}) {
        auto* go = GameObject::Create("x");
        // Activation is what loads the graph, so the object stays inactive until graph is set, and
        // the error surfaces from SetActive(true).
        go->SetActive(false);
        go->AddComponent<fsm::StateGraphRunner>()->graph = g;
        EXPECT_THROW(go->SetActive(true), ContentError) << g;
    }
}

}  // namespace

namespace {

TEST_F(Runner, WaitForSceneMovesOnOnceThatSceneIsActive) {
    dir.Write("scenes/a.json", R"({"objects": []})");
    dir.Write("scenes/b.json", R"({"objects": []})");
    dir.Write("graphs/boot.json", R"({"name": "boot", "start": "Wait",
        "states": {"Wait": {"actions": [{"type": "WaitForScene", "params": {"scene": "b", "finishEvent": "IN_B"}}],
                            "transitions": {"IN_B": "Menu"}},
                   "Menu": {}}})");
    dir.Write("scenes.json", R"({"scenes": [{"name": "a", "path": "scenes/a"}, {"name": "b", "path": "scenes/b"}]})");
    Content::InstallScenes(*engine);
    engine->LoadScene("a");
    auto* go = GameObject::Create("boot");
    go->SetActive(false);
    go->AddComponent<fsm::StateGraphRunner>()->graph = "graphs/boot";
    go->SetActive(true);
    // The object has to outlive scene a, or runner would dangle once b is loaded.
    engine->DontDestroyOnLoad(go);
    auto* runner = fsm::StateGraphRunner::Find("boot");
    ASSERT_TRUE(runner);
    Frames(3);
    EXPECT_EQ(runner->ActiveStateName(), "Wait");
    engine->LoadScene("b");
    Frames(2);
    EXPECT_EQ(runner->ActiveStateName(), "Menu");
}

}  // namespace
