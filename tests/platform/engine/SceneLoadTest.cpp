/*
 * Tests loading scenes by index and by name: replacing, adding, unloading, loading in the
 * background and failing. The fixture writes a scene list and small scene files to a temporary
 * folder and installs them in the engine. Each scene file holds one object with a Marker, which
 * logs its Awake and OnDestroy, so the log shows the order in which scenes come and go.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::Log;

namespace {

struct Marker : Component {
    void Awake() override { Log().push_back("awake " + Name()); }
    void OnDestroy() override { Log().push_back("destroy " + Name()); }
};

class SceneLoad : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base sets up first; the type, the folder and the files follow, and InstallScenes
        // comes last so that it finds them all in place.
        EngineTest::SetUp();
        TypeRegistry::Instance().Register<Marker>("Marker");
        Resources::SetContentDir(dir.Path());
        dir.Write("scenes.json", R"({"scenes": [{"name": "start", "path": "scenes/start"},
            {"name": "main", "path": "scenes/main"}, {"name": "bg", "path": "scenes/bg"},
            {"name": "broken", "path": "scenes/broken"}]})");
        dir.Write("scenes/start.json", R"({"objects": [{"name": "S", "components": [{"type": "Marker"}]}]})");
        dir.Write("scenes/main.json", R"({"objects": [{"name": "M", "components": [{"type": "Marker"}]}]})");
        dir.Write("scenes/bg.json", R"({"objects": [{"name": "G", "components": [{"type": "Marker"}]}]})");
        // The extra "a" is what sets this scene apart from the good ones, and loading it throws.
        dir.Write("scenes/broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Marker", "a": 1}]}]})");
        Content::InstallScenes(*engine);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The content folder is static state, so it would otherwise still point into this test's
        // folder afterwards.
        Resources::SetContentDir("");
    }
    testsupport::TempDir dir;
};

TEST_F(SceneLoad, SingleReplacesAdditiveAddsPersistentSurvives) {
    std::vector<std::string> loaded;
    engine->AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    ASSERT_TRUE(engine->LoadScene(0));
    auto* keeper = GameObject::Create("Keeper");
    engine->DontDestroyOnLoad(keeper);
    ASSERT_TRUE(engine->LoadScene("main"));
    EXPECT_EQ(engine->Find("S"), nullptr);
    EXPECT_NE(engine->Find("M"), nullptr);
    EXPECT_NE(engine->Find("Keeper"), nullptr);
    ASSERT_TRUE(engine->LoadScene("bg", LoadSceneMode::Additive));
    EXPECT_NE(engine->Find("M"), nullptr);
    EXPECT_NE(engine->Find("G"), nullptr);
    // An additive load leaves the active scene as it was. The kept object does not count as a
    // scene in the check below.
    EXPECT_EQ(engine->ActiveScene()->name, "main");
    EXPECT_EQ(engine->LoadedSceneCount(), 2);
    EXPECT_TRUE(engine->UnloadScene("bg"));
    EXPECT_EQ(engine->Find("G"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"start", "main", "bg"}));
    // "destroy S" stands before "awake M": the old scene is torn down before the new objects wake.
    // Keeper has no Marker and so logs nothing.
    EXPECT_EQ(Log(), (std::vector<std::string>{"awake S", "destroy S", "awake M", "awake G", "destroy G"}));
    EXPECT_FALSE(engine->LoadScene("nowhere"));
    EXPECT_FALSE(engine->LoadScene(9));
}

TEST_F(SceneLoad, LoadRequestedDuringAFrameHappensAtItsEnd) {
    engine->LoadScene("start");
    struct Loader : Component {
        void Update() override {
            Engine::Current().LoadScene("main");
            Log().push_back(Engine::Current().Find("S") ? "still start" : "gone");
        }
    };
    engine->Find("S")->AddComponent<Loader>();
    Frames(1);
    EXPECT_NE(engine->Find("M"), nullptr);
    // Entry 0 is "awake S". S was still found after the LoadScene call, so the swap waited for the
    // frame to end.
    EXPECT_EQ(Log()[1], "still start");
}

TEST_F(SceneLoad, BackgroundLoadReportsProgressAndCompletion) {
    engine->LoadScene("start");
    auto op = engine->LoadSceneAsync("main");
    ASSERT_TRUE(op);
    bool done = false;
    op->completed = [&](AsyncOperation&) { done = true; };
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(op->progress);
    }
    EXPECT_FALSE(op->isDone);
    // Progress stops at 0.9 while activation is held back; the last 0.1 comes with activation.
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_NE(engine->Find("S"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(done);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_NE(engine->Find("M"), nullptr);
}

TEST_F(SceneLoad, BrokenSceneThrowsAndLeavesNoHalfBuiltScene) {
    engine->LoadScene("start");
    EXPECT_THROW(engine->LoadScene("broken", LoadSceneMode::Additive), ContentError);
    EXPECT_EQ(engine->GetSceneByName("broken"), nullptr);
    EXPECT_EQ(engine->Find("X"), nullptr);
    EXPECT_NE(engine->Find("S"), nullptr);
}

}  // namespace
