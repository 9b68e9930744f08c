/*
 * Checks the small components placed in the match and loading scenes: the pause screens, the jump
 * back to the start scene, the back key while loading, and the background loader. The first tests
 * drive one component each on the plain application fixture. The background tests add two stadium
 * scenes and a set of leagues, place a loader, and run some frames before looking at the loaded
 * scenes and render settings. They share static game data, so the fixture restores it after each
 * test.
 */
#include <gtest/gtest.h>

#include "game/catalog/CatalogTypes.h"
#include "game/catalog/LeagueStatic.h"
#include "game/match/AppControlFixture.h"
#include "game/match/BackToQuit.h"
#include "game/match/DataClass.h"
#include "game/match/DataClassTypes.h"
#include "game/match/JumpTo0Scene.h"
#include "game/match/LoadBgSceneAdd.h"
#include "game/match/PauseUI.h"
#include "game/match/RenderSettingLoader.h"
#include "platform/scene/RenderSettings.h"

using engine::GameObject;

namespace apptest {
namespace {

TEST_F(AppControlTest, PauseScreenHoldsTheClockAndTheExitFlagWhileShown) {
    GameControl* control = StartRun();
    auto* screen = GameObject::Create("pause");
    // The object is inactive before the component is added, so the pause first takes effect at the
    // explicit activation below, after the time scale has been set.
    screen->SetActive(false);
    auto* pause = screen->AddComponent<PauseUI>();
    // A value other than the normal 1 shows that hiding the screen restores the earlier scale
    // rather than a fixed one. It is exact in binary, so plain equality works.
    engine::Time::SetTimeScale(0.75f);

    screen->SetActive(true);
    EXPECT_TRUE(control->exitMenuIsPop);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    control->exitMenuIsPop = false;  // something under the pause closed
    Frames(1);
    EXPECT_FALSE(control->exitMenuIsPop) << "raised once only";
    // With this set, the flag is raised again on each update, so the clearing a few lines up no
    // longer lasts.
    pause->setExitFlagEveryUpdate = true;
    Frames(1);
    EXPECT_TRUE(control->exitMenuIsPop);

    screen->SetActive(false);
    EXPECT_FALSE(control->exitMenuIsPop);
    EXPECT_EQ(engine::Time::TimeScale(), 0.75f);
    // Showing and hiding must balance, or a later pause would start from the wrong depth.
    EXPECT_EQ(GameControl::pauseDepth, 0);
}

TEST_F(AppControlTest, InMatchPauseLeavesTowardsTheMissionScreenOnlyFromAMission) {
    StartRun();
    auto* pause = GameObject::Create("pause-inGame")->AddComponent<PauseInGameUI>();
    const std::pair<KvGameStyle, const char*> rows[] = {{KvGameStyle::Vs, "EXITGAME"},
                                                        {KvGameStyle::Single, "EXITGAME"},
                                                        {KvGameStyle::Mission, "EXIT_FROM_MISSION"}};
    // Versus and single both expect EXITGAME. Without the move to BACK, the single row would pass
    // on the state left by the versus row even if the button sent nothing.
    for (const auto& [style, event] : rows) {
        GameControl::_backFromMissionGame = false;
        GameControl::SendMainEvent("BACK");  // a state other than the one expected
        GameData::currentGameStyle = style;
        pause->ButtonAct_BackToMain();
        EXPECT_EQ(MainState(), event);
        EXPECT_EQ(GameControl::_backFromMissionGame, style == KvGameStyle::Mission);
    }
    // The base fixture does not reset the game style, so the test puts it back itself.
    GameData::currentGameStyle = KvGameStyle::Vs;
}

TEST_F(AppControlTest, ASceneOpenedOnItsOwnGoesBackToTheStartScene) {
    // Replaces the empty match scene from SetUp before it is first loaded.
    content.Write("scenes/match.json",
                  R"({"objects": [{"name": "jump", "components": [{"type": "JumpTo0Scene"}]}]})");
    engine->LoadScene("match");
    // The jump is itself a scene change, so it needs some frames after the load before the active
    // scene can be checked.
    Frames(3);
    EXPECT_EQ(engine->ActiveScene()->name, "start");

    // SetUp cleared the flag, so the first half ran without it. With the flag raised, the same
    // scene stays where it is.
    PassStartFlag();
    engine->LoadScene("match");
    Frames(3);
    EXPECT_EQ(engine->ActiveScene()->name, "match");
}

TEST_F(AppControlTest, LoadingSceneBackKeyQuitsUnlessAMainSceneIsComingIn) {
    GameObject::Create("back")->AddComponent<BackToQuit>();
    // Started before the key press, so the press arrives while the main scene is still coming in.
    engine->LoadSceneAsync("main");
    PressBack();
    EXPECT_FALSE(engine->QuitRequested());
    Frames(3);
    // By now the load has finished. A new component meets the same key with no main scene pending,
    // and this time the press asks to quit.
    GameObject::Create("back")->AddComponent<BackToQuit>();
    PressBack();
    EXPECT_TRUE(engine->QuitRequested());
}

// Stands in for the match controller, known to the background loader only by its registered name.
struct StandInMatchController : engine::Component {
    // Static, so the count covers all instances and survives the test. SetUp has to set it back to
    // zero.
    static inline int loaded = 0;
    void BGTrackLoaded() { ++loaded; }
};

class BackgroundSceneTest : public AppControlTest {
  protected:
    void SetUp() override {
        // Runs first because it points the content folder and scene list at this test's files,
        // which the stadium scenes below extend.
        AppControlTest::SetUp();
        RegisterCatalogTypes();
        RegisterDataClassTypes();
        LeagueStatic::ResetCatalog();
        StandInMatchController::loaded = 0;
        // Only stadium B gets a lightmap file. Stadium A names textures/lightmapA.png, which is
        // left absent for the test of a missing texture.
        content.Write("textures/lightmapB.png", "png");
        // The letter is spliced into the text three times: for "B" the file is
        // scenes/stadiumB.json, the sky "skyB" and the lightmap textures/lightmapB.png. The
        // differing names let a test tell which stadium set the render settings.
        for (const char* s : {"A", "B"})
            content.Write(std::string("scenes/stadium") + s + ".json",
                          std::string(R"({"objects": [{"name": "stadium", "children": [{"name": "light",
                              "components": [{"type": "RenderSettingLoader", "skyMat": "sky)") +
                              s + R"(", "fogFlag": true, "fogDensity": 0.05,
                              "lightmapPath": "textures/lightmap)" +
                              s + R"(.png"}]}]}]})");
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        // The objects go first, so changes they make to the render settings while being torn down
        // are cleared by the reset below.
        AppControlTest::TearDown();
        LeagueStatic::ResetCatalog();
        engine::RenderSettings::Reset();
        GameData::currentGameStyle = KvGameStyle::Vs;
        GameData::currentLeagueNum = 0;
    }
    // A started run with the profile owner and two free-kick leagues, the second at stadium B.
    void StartWithOwner() {
        PassStartFlag();
        GameObject::Create("DataClass")->AddComponent<DataClass>();
        for (const char* name : {"league0", "league1"}) {
            auto* league = GameObject::Create(name)->AddComponent<LeagueStatic>();
            league->gameMode = KvGameMode::Freekick;
            // The name is compared as a string because comparing two character pointers would test
            // addresses, not text. League 0 gets stadiumA and league 1 gets stadiumB.
            league->sceneName = name == std::string("league1") ? "stadiumB" : "stadiumA";
        }
        // Called once both leagues exist with their mode and scene set.
        LeagueStatic::MakeList();
    }
    // The match scene's loader, placed as the scene file places it (fields before Awake).
    LoadBgSceneAdd* PlaceLoader(const std::string& sceneName) {
        // The loader picks its scene as the batch ends, so loadedSceneName can be read as soon as
        // this returns. The scene itself needs further frames to load.
        engine->BeginBatch();
        auto* loader = GameObject::Create("bg")->AddComponent<LoadBgSceneAdd>();
        loader->sceneName = sceneName;
        engine->EndBatch();
        return loader;
    }
};

TEST_F(BackgroundSceneTest, VersusMatchLoadsTheLeagueStadiumAndTellsTheMatchController) {
    engine::TypeRegistry::Instance()
        .Register<StandInMatchController>("SubGameControl")
        .Method("BGTrackLoaded", &StandInMatchController::BGTrackLoaded);
    StartWithOwner();
    GameObject::Create("match")->AddComponent<StandInMatchController>();
    GameData::currentGameStyle = KvGameStyle::Vs;
    // Index 1 is the league at stadiumB. The loader is placed with stadiumA, so finding stadiumB
    // proves that the league's scene wins in a versus match.
    GameData::currentLeagueNum = 1;
    LoadBgSceneAdd* loader = PlaceLoader("stadiumA");
    EXPECT_EQ(loader->loadedSceneName, "stadiumB");
    Frames(4);
    ASSERT_NE(engine->GetSceneByName("stadiumB"), nullptr);
    const auto& rs = engine::RenderSettings::Current();
    EXPECT_EQ(rs.skybox, "skyB");
    EXPECT_TRUE(rs.fog);
    // 0.05 has no exact binary form, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(rs.fogDensity, 0.05f);
    EXPECT_EQ(rs.lightmapColorTexture, "textures/lightmapB.png");
    EXPECT_EQ(StandInMatchController::loaded, 1);

    // Leaving the background lets go of its lightmap.
    engine->GetSceneByName("stadiumB")->RootObjects()[0]->SetActive(false);
    // Switching off the root also switches off its child "light", which carries the setting
    // loader.
    EXPECT_EQ(engine::RenderSettings::Current().lightmapColorTexture, "");
    // Another background arrives while the loader is still alive. The count must stay at 1,
    // because the loader did not ask for this scene.
    engine->LoadScene("stadiumA", engine::LoadSceneMode::Additive);
    EXPECT_EQ(StandInMatchController::loaded, 1) << "only the background it asked for counts";
}

TEST_F(BackgroundSceneTest, SingleAndMissionMatchesUseTheScenesOwnBackground) {
    StartWithOwner();
    // Outside versus, the name given to the loader is used as it stands.
    GameData::currentGameStyle = KvGameStyle::Mission;
    PlaceLoader("stadiumA");
    Frames(4);
    EXPECT_NE(engine->GetSceneByName("stadiumA"), nullptr);
    EXPECT_EQ(engine::RenderSettings::Current().skybox, "skyA");
    EXPECT_EQ(engine::RenderSettings::Current().lightmapColorTexture, "")
        << "a missing texture is not placed";
}

TEST_F(BackgroundSceneTest, NothingLoadsWithoutTheProfileOwnerOrABackgroundName) {
    // Only the flag is raised here, with no DataClass object, so the loader stays idle even though
    // it has a scene name.
    PassStartFlag();
    GameData::currentGameStyle = KvGameStyle::Single;
    PlaceLoader("stadiumA");
    Frames(4);
    EXPECT_EQ(engine->GetSceneByName("stadiumA"), nullptr) << "no profile owner";

    StartWithOwner();
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::currentLeagueNum = 5;  // outside the ladder: no league, no name
    // Two leagues exist, at indexes 0 and 1, so index 5 finds none. The loader does not fall back
    // to its own stadiumA in a versus match.
    EXPECT_EQ(PlaceLoader("stadiumA")->loadedSceneName, "");
    Frames(4);
    // The one scene left is the test's own; neither attempt added a background.
    EXPECT_EQ(engine->LoadedSceneCount(), 1);
}

}  // namespace
}  // namespace apptest
