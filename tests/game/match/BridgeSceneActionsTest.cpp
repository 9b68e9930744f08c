/*
 * Checks the two transition actions: PMSceneTransition, which loads a scene behind a cover, and
 * PMTransition, which switches between provider objects within a scene. The fixture replaces scene
 * building with a note in `loaded` and keeps the cover, the provider and its objects alive across
 * loads, so a test can inspect them afterwards. Because a load happens at the end of a frame, the
 * scene tests run engine frames for the load and then call the graph's Update() by hand to move
 * its waiting time.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameObjectProvider.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/match/BridgeFixture.h"
#include "platform/engine/Engine.h"

namespace {

using engine::GameObject;

class BridgeSceneTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        RegisterObjectProviderTypes();
        // Only names in this list can be loaded; the unknown-scene test relies on "nowhere" being
        // absent.
        engine->SetSceneList({{"main", "scenes/main"}, {"match", "scenes/match"}});
        engine->SetSceneBuilder([this](engine::Scene& scene) { loaded.push_back(scene.name); });
        cover = StandIn("SceneTransition");
        // The tests read these raw pointers after a load, so the objects behind them must outlive
        // the old scene.
        engine->DontDestroyOnLoad(cover->gameObject());
        shop = Kept("shop");
        result = Kept("result");
        result->SetActive(false);
        engine->BeginBatch();
        auto* p = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
        p->preparedObjects = {engine::Handle<GameObject>(shop), engine::Handle<GameObject>(result)};
        engine->DontDestroyOnLoad(p->gameObject());
        engine->EndBatch();
    }
    GameObject* Kept(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        engine->DontDestroyOnLoad(o);
        return o;
    }
    // Enters the transition inside a frame, as a running graph does: the load happens at its end.
    fsm::StateMachine& EnterDuringAFrame(const std::string& params) {
        fsm::StateMachine& m =
            LoadOne("PMSceneTransition", params, "", R"("LOADED": "Loaded")", R"("Loaded": {})");
        // The hook runs in each frame's update phase, and this flag keeps the graph from being
        // started again.
        bool started = false;
        const engine::HookId hook = engine->AddHook(engine::Phase::Update, [&] {
            if (!started) m.Start();
            started = true;
        });
        Frames(1);
        // The hook refers to the local flag, so it must be gone before this function returns.
        engine->RemoveHook(hook);
        return m;
    }

    testsupport::BridgeStandIn* cover = nullptr;
    GameObject* shop = nullptr;
    GameObject* result = nullptr;
    std::vector<std::string> loaded;
};

TEST_F(BridgeSceneTest, SceneChangeKeepsTheCoverUpForTheTransitionTimeAfterTheLoad) {
    // "nothing" is not stocked and is passed over. With a transition time of 0.15, the first
    // update reaches 0.1 and the cover stays, the second reaches 0.2 and drops it, and the finish
    // event moves the graph to "Loaded".
    fsm::StateMachine& m = EnterDuringAFrame(
        R"({"sceneName": "match", "transtionTime": 0.15, "finishEvent": "LOADED", "startupObjs": ["result", "nothing"]})");
    EXPECT_EQ(loaded, (std::vector<std::string>{"match"}));
    EXPECT_TRUE(cover->coverOn);
    EXPECT_FALSE(shop->ActiveSelf()) << "open provider objects go with the old scene";
    EXPECT_TRUE(result->ActiveSelf());

    m.Update(0.1f, 0.1f);
    EXPECT_TRUE(cover->coverOn);
    m.Update(0.1f, 0.1f);
    EXPECT_FALSE(cover->coverOn);
    EXPECT_EQ(m.ActiveStateName(), "Loaded");
}

TEST_F(BridgeSceneTest, WithRealTimeASlowLoadDropsTheCoverRightAfterIt) {
    fsm::StateMachine& m =
        EnterDuringAFrame(R"({"sceneName": "match", "realTime": true, "finishEvent": "LOADED"})");
    Frames(1, 2.f);  // the load took two seconds of real time
    EXPECT_TRUE(cover->coverOn);
    // Both deltas are zero, so the wait is not summed from the updates here: the two seconds that
    // passed in the frame already cover it. An update is still needed to notice this, which is why
    // the cover was up until now.
    m.Update(0.f, 0.f);
    EXPECT_FALSE(cover->coverOn);
    EXPECT_EQ(m.ActiveStateName(), "Loaded");
}

TEST_F(BridgeSceneTest, AnUnknownSceneIsReportedAndLeavesTheScreenUncovered) {
    std::vector<std::string> log;
    fsm::StateMachine& m = LoadOne("PMSceneTransition", R"({"sceneName": "nowhere", "finishEvent": "LOADED"})",
                                   "", R"("LOADED": "Loaded")", R"("Loaded": {})");
    // Attached before Start() so that a report made on entering the state is caught too.
    m.SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    m.Start();
    Frames(2);
    m.Update(1.f, 1.f);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(cover->coverOn);
    EXPECT_NE(m.ActiveStateName(), "Loaded") << "the graph waits where it is";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("'nowhere'"), std::string::npos);
}

TEST_F(BridgeSceneTest, LeavingBeforeTheLoadEndsStopsListening) {
    fsm::StateMachine& m = LoadOne("PMSceneTransition", R"({"sceneName": "match"})");
    // Starting and leaving happen in one update phase, ahead of the load at the frame's end. The
    // load itself still goes through, but the action no longer closes the open objects. The
    // running check keeps the hook from starting the graph twice.
    const engine::HookId hook = engine->AddHook(engine::Phase::Update, [&] {
        if (m.IsRunning()) return;
        m.Start();
        m.SendEvent("LEAVE");
    });
    Frames(1);
    engine->RemoveHook(hook);
    EXPECT_EQ(loaded, (std::vector<std::string>{"match"}));
    EXPECT_TRUE(shop->ActiveSelf()) << "the load ended after the state was left";
}

// The target opens at once while the others wait for the transition time of 0.2: at 0.1 the shop
// is still open, and at 0.25 it is closed unless quitExceptObj names it or dontClear is set.
TEST_F(BridgeSceneTest, ScreenTransitionRestartsItsObjectThenClearsTheOthers) {
    struct Row {
        const char* params;
        bool shopOpenAfter;
    };
    for (const Row& row :
         {Row{R"({"transitionObj": "result", "transtionTime": 0.2})", false},
          Row{R"({"transitionObj": "result", "transtionTime": 0.2, "quitExceptObj": ["shop"]})", true},
          Row{R"({"transitionObj": "result", "transtionTime": 0.2, "dontClear": true})", true}}) {
        SCOPED_TRACE(row.params);
        // The rows share one set of objects, so each starts again from an open shop and a closed
        // result.
        shop->SetActive(true);
        result->SetActive(false);
        fsm::StateMachine& m = LoadOne("PMTransition", row.params);
        m.Start();
        EXPECT_TRUE(result->ActiveSelf());
        m.Update(0.1f);
        EXPECT_TRUE(shop->ActiveSelf());
        m.Update(0.15f);
        EXPECT_EQ(shop->ActiveSelf(), row.shopOpenAfter);
        EXPECT_EQ(m.ActiveStateName(), "Done");
    }
}

}  // namespace
