/*
 * Builds the world the match tests run in. SetUp fills a temporary content folder with scenes,
 * graphs and templates and only then installs the scenes in the engine. Tests call StartRun for
 * the flag, settings and controller, and MakeProviders when they need stocked objects or
 * templates. Results are read back through MainState, Stocked and Copies. Much of the state under
 * test is static and outlives a single test, so it is reset on the way in and on the way out.
 */
#pragma once
// A started run for the application controller: private content and data folders, the start flag
// passed, a scene list (start, main, match) and a main state machine that moves to a state named
// after each event it receives, so a test reads the last event from the active state.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/core/PrefabProvider.h"
#include "game/match/AppControlTypes.h"
#include "game/match/GameControl.h"
#include "game/match/GameData.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace apptest {

// A screen that records the messages the back key sends it in the test log (it may not outlive them).
struct StandInScreen : KvObject {
    void BackEvent() { testsupport::Log().push_back("BackEvent"); }
    // The number becomes part of the entry, so a call with 2 logs "ButtonActSelect 2".
    void ButtonActSelect(int n) { testsupport::Log().push_back("ButtonActSelect " + std::to_string(n)); }
};

// A derived fixture has to run this SetUp before writing content of its own, because the content
// folder is put in place here.
class AppControlTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAppControlTypes();
        engine::TypeRegistry::Instance()
            .Register<StandInScreen>("StandInScreen")
            .Base<KvObject>()
            .Method("BackEvent", &StandInScreen::BackEvent)
            .Method("ButtonActSelect", &StandInScreen::ButtonActSelect);
        // The data folder is switched before the reload, so preferences are read for this test's
        // folder and not for the one used before.
        engine::Paths::SetDataDir(data.Path());
        engine::Prefs::Reload();
        engine::Resources::SetContentDir(content.Path());
        // Dropped after the folder changes, so an asset cached under the same path by an earlier
        // test cannot be served here.
        engine::Resources::ClearCache();
        StartFlag::Clear();
        GameData::gamePlayCount = 0;
        GameData::playCountAtLastReviewShow = 0;
        GameControl::pauseDepth = 0;
        GameControl::backupTimeScale = 1;
        GameControl::_backFromMissionGame = false;
        const std::string empty = R"({"objects": []})";
        // The two stadium scenes are only listed here. They get no scene file from this fixture,
        // so a test that loads one has to write it first.
        content.Write("scenes.json", R"({"scenes": [{"name": "start", "path": "scenes/start"},
            {"name": "main", "path": "scenes/main"}, {"name": "match", "path": "scenes/match"},
            {"name": "stadiumA", "path": "scenes/stadiumA"}, {"name": "stadiumB", "path": "scenes/stadiumB"}]})");
        for (const char* s : {"scenes/start.json", "scenes/main.json", "scenes/match.json"})
            content.Write(s, empty);
        // Global transitions apply from whichever state is active: EXITGAME leads to the state
        // EXITGAME from Idle as well as from BACK. Sending one event twice leaves the same state
        // name, so a test that repeats an event must move elsewhere in between.
        content.Write("graphs/main.json", R"({"name": "main", "start": "Idle",
            "globalTransitions": {"BACK": "BACK", "EXITGAME": "EXITGAME",
                                  "EXIT_FROM_MISSION": "EXIT_FROM_MISSION"},
            "states": {"Idle": {}, "BACK": {}, "EXITGAME": {}, "EXIT_FROM_MISSION": {}}})");
        content.Write("templates/pause.json",
                      R"({"name": "pause", "components": [{"type": "DlgButtonUI"}]})");
        content.Write("templates/review.json", R"({"name": "review"})");
        // The real security settings are copied in unchanged. A stream buffer iterator is used
        // because, unlike formatted reading, it keeps whitespace.
        std::ifstream security(std::string(KV_CONTENT_DIR) + "/config/security.json");
        content.Write("config/security.json", std::string(std::istreambuf_iterator<char>(security), {}));
        // Comes last because the scene list and the scene files must already be on disk.
        engine::Content::InstallScenes(*engine);
    }
    void TearDown() override {
        // The engine goes down first, while both folders are still in place. The statics are reset
        // afterwards, so whatever the shutdown changes in them is overwritten too.
        EngineTest::TearDown();
        StartFlag::Clear();
        GameControl::pauseDepth = 0;
        GameControl::backupTimeScale = 1;
        GameControl::_backFromMissionGame = false;
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
        // The path is reset before the reload, so the preferences no longer depend on this test's
        // temporary folder.
        engine::Paths::Reset();
        engine::Prefs::Reload();
    }

    void PassStartFlag() { engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>(); }

    // The start scene's persistent pieces: the flag, the settings, a controller with its graph.
    GameControl* StartRun() {
        // The flag and the settings exist before the batch ends and the controller wakes.
        PassStartFlag();
        settings = engine::GameObject::Create("SettingData")->AddComponent<SettingData>();
        // Inside the batch the components do not wake yet. The runner therefore has its graph
        // name, and the controller has the runner beside it, before either starts.
        engine->BeginBatch();
        auto* holder = engine::GameObject::Create("GameControl");
        holder->AddComponent<fsm::StateGraphRunner>()->graph = "graphs/main";
        auto* control = holder->AddComponent<GameControl>();
        engine->EndBatch();
        return control;
    }

    // The stock of scene objects (inactive) and the templates "pause" and "review".
    void MakeProviders(const std::vector<std::string>& stocked = {"pause-inGame", "cover", "mission"}) {
        engine->BeginBatch();
        auto* objects = engine::GameObject::Create("objects")->AddComponent<GameObjectProvider>();
        for (const auto& name : stocked) {
            auto* obj = engine::GameObject::Create(name);
            // Switched off before the batch ends, so the stocked object does not start out as a
            // visible part of the scene.
            obj->SetActive(false);
            objects->preparedObjects.emplace_back(obj);
        }
        auto* prefabs = engine::GameObject::Create("prefabs")->AddComponent<PrefabProvider>();
        // Templates are named without the extension: "templates/pause" is the file
        // templates/pause.json that SetUp wrote.
        prefabs->prefabObject = {engine::TemplateRef{"templates/pause"},
                                 engine::TemplateRef{"templates/review"}};
        engine->EndBatch();
    }

    engine::GameObject* Stocked(const std::string& name) const {
        // Needs MakeProviders to have run, since the provider instance is used unchecked. An
        // unknown name and an empty list both give null.
        const auto* list = GameObjectProvider::Instance()->GetObjectList(name);
        return list && !list->empty() ? list->front().Get() : nullptr;
    }

    std::string MainState() const { return GameControl::Instance()->fsm->ActiveStateName(); }

    // Objects named after a template's copy, anywhere.
    std::vector<engine::GameObject*> Copies(const std::string& templateName) const {
        std::vector<engine::GameObject*> out;
        // The name must match in full, so "pause" finds "pause(Clone)" but not "pause-inGame".
        // Copies already marked for destruction are left out, even if they have not been removed
        // yet.
        for (auto* obj : engine->AllObjects())
            if (obj->Name() == templateName + "(Clone)" && !obj->DestroyRequested()) out.push_back(obj);
        return out;
    }

    void PressBack() {
        // One frame sees the key down and the next sees it up, so a second call counts as a new
        // press.
        engine->input().KeyDown(engine::Key::Escape);
        Frames(1);
        engine->input().KeyUp(engine::Key::Escape);
        Frames(1);
    }

    // As members, the folders last until after TearDown, which still needs them while the engine
    // shuts down.
    testsupport::TempDir data, content;
    // Null until StartRun is called.
    SettingData* settings = nullptr;
};

}  // namespace apptest
