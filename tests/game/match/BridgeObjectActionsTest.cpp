/*
 * Runs graphs whose actions open, close, refresh, create, pool and destroy objects, or play sound,
 * and checks what each action left behind. The object tests stock a provider with Provider() or
 * Prefabs() first, because the actions look their names up there, and then hand a JSON action list
 * to Run(), which loads and starts the graph. Results show up in three places: the active flag of
 * an object, the call list of a NotedScreen, and the graph variables o1 and o2. The sound tests
 * use a second fixture that joins the audio set-up to the graph loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/GameAudioFixture.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/core/PrefabProvider.h"
#include "game/match/BridgeFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/pool/PoolManager.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;

// A screen that notes how the provider opened, closed or refreshed it.
struct NotedScreen : KvObject {
    std::vector<std::string> calls;
    // Both Startup forms leave different notes, "Startup" and "Startup:7", so a test can tell
    // whether an argument was passed. The base class still runs after the note.
    void Startup() override {
        calls.push_back("Startup");
        KvObject::Startup();
    }
    void Startup(const engine::Value& arg) override {
        calls.push_back("Startup:" + arg.AsString());
        KvObject::Startup();
    }
    void Quit() override {
        calls.push_back("Quit");
        KvObject::Quit();
    }
    // Does not override anything; SetUp() registers it under the name "Refresh", which makes it
    // callable through the type registry.
    void Refresh() { calls.push_back("Refresh"); }
};

class BridgeObjectTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Template paths resolve against this temporary directory, so the file Prefabs() writes
        // there is the one that gets loaded.
        engine::Resources::SetContentDir(content.Path());
        RegisterLifecycleTypes();
        RegisterObjectProviderTypes();
        // The registered name is what lets a template's JSON ask for a component of type
        // "NotedScreen".
        engine::TypeRegistry::Instance()
            .Register<NotedScreen>("NotedScreen")
            .Base<KvObject>()
            .Method("Refresh", &NotedScreen::Refresh);
    }
    void TearDown() override {
        BridgeTest::TearDown();
        engine::Resources::SetContentDir("");
        // Templates loaded from this test's directory must not be served to the next test, which
        // has a directory of its own.
        engine::Resources::ClearCache();
    }

    // The provider stocks a plain "shop", a screen "mission" and a screen "result", all closed.
    GameObjectProvider* Provider() {
        shop = GameObject::Create("shop");
        mission = GameObject::Create("mission")->AddComponent<NotedScreen>();
        result = GameObject::Create("result")->AddComponent<NotedScreen>();
        // SetActive() leaves no note in calls, so the lists are still empty when a test starts its
        // graph.
        for (GameObject* o : {shop, mission->gameObject(), result->gameObject()}) o->SetActive(false);
        // The list of stocked objects is filled inside the batch, so it is complete by the time
        // the batch ends.
        engine->BeginBatch();
        auto* p = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
        for (GameObject* o : {shop, mission->gameObject(), result->gameObject()})
            p->preparedObjects.emplace_back(o);
        engine->EndBatch();
        return p;
    }
    PrefabProvider* Prefabs() {
        // The file has to exist before anything instantiates the template. The reference below
        // names it relative to the content directory and without ".json".
        content.Write("templates/ui/dlg.json", R"({"name": "dlg", "components": [{"type": "NotedScreen"}]})");
        engine->BeginBatch();
        auto* p = GameObject::Create("prefabs")->AddComponent<PrefabProvider>();
        p->prefabObject = {engine::TemplateRef{"templates/ui/dlg"}};
        engine->EndBatch();
        return p;
    }
    // Runs `actions` (a JSON list) in state "A" of a graph with object variables o1 and o2.
    fsm::StateMachine& Run(const std::string& actions) {
        // The actions text is spliced in unchanged, so it must be a valid JSON list. State "B" is
        // empty and exists so that LEAVE has somewhere to go, which the exit forms need.
        fsm::StateMachine& m = Load(R"({"name": "objects", "variables": {"o1": {"type": "object"},
            "o2": {"type": "object"}}, "start": "A", "states": {
            "A": {"actions": )" + actions +
                                    R"(, "transitions": {"LEAVE": "B"}}, "B": {}}})");
        m.Start();
        return m;
    }
    // The lookup result is dereferenced unchecked, so the name must be a declared object variable
    // of the loaded graph. An unset one reads as null.
    GameObject* Var(const std::string& name) { return *machine->GetVariable<GameObject*>(name); }

    testsupport::TempDir content;
    GameObject* shop = nullptr;
    NotedScreen* mission = nullptr;
    NotedScreen* result = nullptr;
};

// Names are resolved through the providers and not by searching the scene: the stray object is
// called "shop", just like the key, and still stays open. The pool "fx" is not even created.
TEST_F(BridgeObjectTest, WithoutProvidersNothingHappens) {
    GameObject* stray = GameObject::Create("shop");
    Run(R"([
        {"type": "PMObjectQuit", "params": {"keys": ["shop"]}},
        {"type": "PMObjectQuitAll", "params": {}},
        {"type": "PMInstance", "params": {"objs": ["dlg"], "variable": [{"var": "o1"}]}},
        {"type": "PLInstance", "params": {"poolName": ["fx"], "objs": ["dlg"]}}])");
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(Var("o1"), nullptr);
    EXPECT_FALSE(pool::PoolManager::Pools().Exists("fx"));
}

TEST_F(BridgeObjectTest, StartupQuitAndRefreshActOnStockedNamesOnly) {
    Provider();
    // Keys and arg pair up by position, and an unknown key still uses up its slot: "shop" gets "",
    // "nothing" takes "x", "mission" gets "7", and "result" at index 3 has no entry, so it is
    // started through the form without an argument.
    Run(R"([{"type": "PMObjectStartup", "params": {"keys": ["shop", "nothing", "mission", "result"], "arg": ["", "x", "7"]}},
            {"type": "PMObjectRefresh", "params": {"keys": ["mission", "nothing"]}}])");
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"Startup:7", "Refresh"}));
    EXPECT_EQ(result->calls, (std::vector<std::string>{"Startup"})) << "no argument past the end of arg";

    // The first graph is stopped before a second one is loaded. The call lists carry over, so the
    // checks below look at the last entry of each.
    machine->Stop();
    Run(R"([{"type": "PMObjectQuit", "params": {"keys": ["mission", "nothing"]}},
            {"type": "PMObjectQuit", "params": {"keys": ["result"], "forcedDisable": true}}])");
    EXPECT_EQ(mission->calls.back(), "Quit");
    EXPECT_EQ(result->calls.back(), "Startup") << "forcedDisable deactivates without Quit";
    EXPECT_FALSE(result->gameObject()->ActiveSelf());
    EXPECT_TRUE(shop->ActiveSelf());
}

TEST_F(BridgeObjectTest, QuitAllSparesTheExceptedNames) {
    Provider();
    // Opening by SetActive() bypasses Startup, which is why the list of "result" holds nothing but
    // "Quit" afterwards.
    for (GameObject* o : {shop, mission->gameObject(), result->gameObject()}) o->SetActive(true);
    Run(R"([{"type": "PMObjectQuitAll", "params": {"exceptObj": ["mission"]}}])");
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_TRUE(mission->gameObject()->ActiveSelf());
    EXPECT_EQ(result->calls, (std::vector<std::string>{"Quit"}));
}

TEST_F(BridgeObjectTest, ExitFormActsWhenTheStateIsLeft) {
    Provider();
    fsm::StateMachine& m =
        Run(R"([{"type": "PMObjectStartup", "params": {"keys": ["shop"], "actionInStateExit": true}}])");
    // The graph is already in "A" here, so an action that ignored actionInStateExit would have
    // opened the shop by now.
    EXPECT_FALSE(shop->ActiveSelf());
    m.SendEvent("LEAVE");
    EXPECT_TRUE(shop->ActiveSelf());
}

// Update() takes game time first and real time second. After the three updates the game clock
// reads 0.3, 0.3 and 0.6, the real clock 0.3, 0.6 and 0.9. With a delay of 0.5 the real-time form
// therefore fires at the second update and the game-time form at the third.
TEST_F(BridgeObjectTest, DelayedFormsWaitOnTheirOwnClock) {
    Provider();
    fsm::StateMachine& m =
        Run(R"([{"type": "PMObjectStartupDelay", "params": {"keys": ["shop"], "time": 0.5}},
        {"type": "PMObjectStartupDelay", "params": {"keys": ["mission"], "time": 0.5, "realTime": true}}])");
    m.Update(0.3f, 0.3f);
    EXPECT_FALSE(shop->ActiveSelf());
    m.Update(0.f, 0.3f);  // the game clock stands still (paused); real time goes on
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_TRUE(mission->gameObject()->ActiveSelf());
    m.Update(0.3f, 0.3f);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(mission->calls.size(), 1u) << "a delayed form acts once";
}

TEST_F(BridgeObjectTest, InstanceMakesTemplatesUnderTheTaggedParent) {
    Prefabs();
    GameObject* anchor = GameObject::Create("anchor");
    anchor->SetTag("UIAnchor");
    // The lists pair up by position. Entry 0 goes under the object tagged "UIAnchor" and into o1,
    // entry 1 has no template and leaves o2 null, and entry 2 has neither parent nor variable. The
    // parent is found by tag, since the object's name is "anchor".
    Run(R"([{"type": "PMInstance", "params": {"objs": ["dlg", "nothing", "dlg"], "parents": ["UIAnchor"],
                                              "variable": [{"var": "o1"}, {"var": "o2"}]}}])");
    ASSERT_NE(Var("o1"), nullptr);
    EXPECT_EQ(Var("o1")->transform()->Parent(), anchor->transform());
    EXPECT_EQ(Var("o2"), nullptr) << "an unknown template makes nothing";
    EXPECT_EQ(anchor->transform()->ChildCount(), 1) << "the third has no parent tag";
}

TEST_F(BridgeObjectTest, PoolInstanceSpawnsUnderTheTaggedParentWithItsPoseReset) {
    Prefabs();
    GameObject* holder = GameObject::Create("holder");
    holder->SetTag("FxRoot");
    // An offset and scaled parent makes a missing reset visible: an object keeping a world pose of
    // origin and scale 1 would get a local x of (0 - 5) / 2 = -2.5 and a local scale of 0.5.
    holder->transform()->SetPosition({5, 0, 0});
    holder->transform()->SetLocalScale({2, 2, 2});
    Run(R"([{"type": "PLInstance", "params": {"poolName": ["fx", "fx"], "objs": ["dlg", "nothing"],
                                              "parent": ["FxRoot"], "variable": [{"var": "o1"}, {"var": "o2"}]}}])");
    GameObject* spawned = Var("o1");
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(pool::PoolManager::Pools()["fx"].IsSpawned(spawned));
    EXPECT_EQ(spawned->transform()->Parent(), holder->transform());
    EXPECT_EQ(spawned->transform()->LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(spawned->transform()->LocalScale(), engine::Vec3(1));
    EXPECT_EQ(Var("o2"), nullptr);
}

TEST_F(BridgeObjectTest, KillRemovesTheObjectsOfItsVariables) {
    GameObject* doomed = GameObject::Create("doomed");
    // The handle can be tested after the object is gone, which the raw pointer cannot.
    engine::Handle<GameObject> handle(doomed);
    fsm::StateMachine& m =
        Load(R"({"name": "kill", "variables": {"o1": {"type": "object"}, "o2": {"type": "object"}},
        "start": "Idle", "states": {"Idle": {"transitions": {"GO": "Kill"}},
        "Kill": {"actions": [{"type": "PMKillObject", "params": {"objs": [{"var": "o1"}, {"var": "o2"}]}}]}}})");
    // The graph idles first so that o1 can be set before the kill action runs. o2 stays null, and
    // the action has to pass over it.
    m.Start();
    m.SetVariable("o1", engine::Value(doomed));
    m.SendEvent("GO");
    // Removal is checked after frames have run, not straight after the event.
    Frames(2);
    EXPECT_FALSE(handle);
}

// The bridge part is set up after the audio part and taken down before it.
class BridgeSoundTest : public audiotest::GameAudioTest, public testsupport::BridgeGraphs {
  protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        SetUpBridge();
    }
    void TearDown() override {
        TearDownBridge();
        GameAudioTest::TearDown();
    }
};

TEST_F(BridgeSoundTest, SoundMusicAndMasterVolumeActions) {
    StartGame();
    PassStartSilence();
    // The clip must be on disk before the graph starts. The action names it without ".wav", and it
    // is reported as "menu".
    WriteWav("music/menu.wav", 2);
    fsm::StateMachine& m = Load(R"({"name": "sound", "start": "A", "states": {"A": {"actions": [
        {"type": "PMSoundPop", "params": {"soundName": "whistle"}},
        {"type": "PMMusicPlay", "params": {"musicSource": "music/menu", "volume": 0.4, "fadeIn": 0.5}},
        {"type": "PMChangeMasterVolume", "params": {"volume": 0.3, "actionInStateExit": true}}],
        "transitions": {"LEAVE": "B"}}, "B": {}}})");
    m.Start();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"whistle", "menu"}));
    ASSERT_NE(MusicManager::getMusicPlayer(), nullptr);
    // No frame has run since Start(), yet the value is already 0.4: the player's volume holds the
    // requested level and not the progress of the half-second fade.
    EXPECT_FLOAT_EQ(MusicManager::getMusicPlayer()->volume, 0.4f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.f);
    m.SendEvent("LEAVE");
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.3f);
}

// The graphs play each screen's track at its own level; a player who turned music off in the
// settings must not hear it come back with the next screen, and hears it again once it is on.
TEST_F(BridgeSoundTest, MusicPlayFollowsTheMusicSetting) {
    StartGame();
    PassStartSilence();
    WriteWav("music/menu.wav", 2);
    WriteWav("music/match.wav", 2);
    // Set before the graph starts, so the first track already has to respect it: a requested 0.5
    // must come out as 0.
    settings->musicVolume = 0;
    fsm::StateMachine& m = Load(R"({"name": "music", "start": "A", "states": {
        "A": {"actions": [{"type": "PMMusicPlay", "params": {"musicSource": "music/menu", "volume": 0.5}}],
              "transitions": {"NEXT": "B"}},
        "B": {"actions": [{"type": "PMMusicPlay", "params": {"musicSource": "music/match", "volume": 0.5}}]}}})");
    m.Start();
    // The 30 frames make 1.5 seconds, so a level that crept up after the start would be caught,
    // both on the player and on its source.
    Frames(30, 0.05f);
    MusicPlayer* player = MusicManager::getMusicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->volume, 0.f);
    ASSERT_TRUE(player->Source());
    EXPECT_FLOAT_EQ(player->Source()->volume, 0.f);

    // The setting is changed before the next screen's action runs, and that action then gets its
    // full 0.5.
    settings->musicVolume = 1;
    m.SendEvent("NEXT");
    EXPECT_FLOAT_EQ(player->volume, 0.5f);
}

}  // namespace
