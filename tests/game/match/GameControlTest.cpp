/*
 * Drives the application-wide controller as a running game does: a run is started through the
 * fixture, scenes are loaded, frames are stepped and the back key is pressed, and then the
 * controller's flags, the main state machine and the opened screens are checked. Tests that open a
 * screen call MakeProviders first. The pause depth, the mission flag and the play counts are
 * static, so they are read and set without going through a controller. The last test covers the
 * scene cover, a separate component that also keeps a single instance.
 */
#include <gtest/gtest.h>

#include "game/match/AppControlFixture.h"
#include "game/match/SceneTransition.h"
#include "game/ui/DlgButtonUI.h"

using engine::GameObject;

namespace apptest {
namespace {

TEST_F(AppControlTest, OnlyTheFirstControllerOfAStartedRunLives) {
    engine::Handle<GameControl> early(GameObject::Create("early")->AddComponent<GameControl>());
    // The rejected component is checked only after a frame has run, and through a handle, which
    // turns false once its component is gone where a raw pointer would dangle.
    Frames(1);
    EXPECT_FALSE(early) << "no start flag: the scene was opened on its own";
    EXPECT_EQ(GameControl::Instance(), nullptr);

    // The size is set before the run starts, so the controller must pick up 800 by 480 by itself.
    engine->SetScreenSize(800, 480);
    GameControl* first = StartRun();
    engine::Handle<GameControl> second(GameObject::Create("second")->AddComponent<GameControl>());
    Frames(1);
    EXPECT_EQ(GameControl::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->screenWidth, 800);
    EXPECT_EQ(first->screenHeight, 480);
    EXPECT_FALSE(first->exitMenuIsPop);
    EXPECT_EQ(first->fsm.Get(), first->GetComponent<fsm::StateGraphRunner>()) << "the machine beside it";
}

TEST_F(AppControlTest, EverySceneLoadFiresLevelLoadEndWhileEnabled) {
    GameControl* control = StartRun();
    int fired = 0;
    // A single load and an additive load each add one, which gives 2; the load made after
    // SetEnabled(false) must leave the count there.
    control->OnLevelLoadEnd.OnAction([count = &fired] { ++*count; });
    engine->LoadScene("main");
    engine->LoadScene("match", engine::LoadSceneMode::Additive);
    EXPECT_EQ(fired, 2);
    ASSERT_EQ(GameControl::Instance(), control) << "the controller survives scene changes";
    control->SetEnabled(false);
    engine->LoadScene("main");
    EXPECT_EQ(fired, 2);
}

TEST_F(AppControlTest, PausesNestAndOnlyTheLastResumeRestoresTheTimeScale) {
    // Half speed tells a remembered scale apart from a plain reset to 1. The second pause only
    // raises the depth; had it stored the scale again, it would have kept 0. The first resume
    // lowers the depth to 1 with time still stopped, and the second brings 0.5 back.
    engine::Time::SetTimeScale(0.5f);
    GameControl::PauseGame();
    GameControl::PauseGame();
    EXPECT_EQ(GameControl::pauseDepth, 2);
    GameControl::ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    GameControl::ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);

    // Unbalanced resumes never go below zero, so the next pause again remembers the scale.
    GameControl::ResumeGame();
    GameControl::ResumeGame();
    EXPECT_EQ(GameControl::pauseDepth, 0);
    // Restoring a remembered 0 would leave the game frozen after the last resume, so 1 is used in
    // its place.
    engine::Time::SetTimeScale(0);
    GameControl::PauseGame();
    GameControl::ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "a pause taken at scale 0 resumes to 1";

    GameControl::PauseGame();
    // Time runs again, but the pause still counts as open, so an ordinary ResumeGame is still owed
    // for it.
    GameControl::ForcedResume();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GameControl::pauseDepth, 1) << "a forced resume leaves the count";
}

// The back key on a main-scene anchor holding, bottom to top: a base screen, the screen under test,
// an active untagged object and an inactive "UIBackable" screen (both skipped).
struct BackRow {
    const char* tag;
    const char* screenGot;  // what the screen under test was sent ("" nothing)
    // "BACK" when the key was passed on to the main machine as an event, "Idle" when it was dealt
    // with elsewhere.
    const char* mainState;  // state of the main machine afterwards
    // Compared only while the object exists, so the value has no effect in a row where screenAlive
    // is false.
    bool screenActive;      // the screen under test is still shown
    bool screenAlive;
    bool exitDialogue;  // the exit dialogue opened
};

class BackKeyDispatch : public AppControlTest, public ::testing::WithParamInterface<BackRow> {};

TEST_P(BackKeyDispatch, ActsForTheTopmostTaggedActiveScreen) {
    const BackRow& row = GetParam();
    // The back key acts by scene, so the main scene must be loaded first; in a match scene the key
    // opens the in-match pause instead.
    engine->LoadScene("main");
    GameControl* control = StartRun();
    MakeProviders();
    auto* anchor = GameObject::Create("anchor");
    anchor->SetTag("UIAnchor");
    auto* base = GameObject::Create("base");
    base->SetTag("UIBase");
    auto* screen = GameObject::Create("screen");
    screen->SetTag(row.tag);
    screen->AddComponent<StandInScreen>();
    // One row ends with the screen destroyed, so after the key press it is read through this
    // handle and not through the raw pointer.
    engine::Handle<GameObject> alive(screen);
    auto* plain = GameObject::Create("plain");
    auto* hidden = GameObject::Create("hidden");
    hidden->SetTag("UIBackable");
    hidden->SetActive(false);
    // The order of parenting sets the sibling order, and the last child counts as topmost. The
    // search meets hidden and plain first and has to pass over both to reach the screen under
    // test.
    for (auto* o : {base, screen, plain, hidden}) o->transform()->SetParent(anchor->transform(), false);
    Frames(1);

    PressBack();
    Frames(2);
    std::string got;
    // Entries are joined without a separator, so a second message to the screen would also make
    // the comparison fail.
    for (const auto& g : testsupport::Log()) got += g;
    EXPECT_EQ(got, row.screenGot);
    EXPECT_EQ(MainState(), row.mainState);
    EXPECT_EQ(static_cast<bool>(alive), row.screenAlive);
    if (alive) {
        EXPECT_EQ(alive->ActiveSelf(), row.screenActive);
    }
    const auto dialogues = Copies("pause");
    EXPECT_EQ(dialogues.size(), row.exitDialogue ? 1u : 0u);
    EXPECT_EQ(control->exitMenuIsPop, row.exitDialogue);
    if (row.exitDialogue) {
        EXPECT_EQ(dialogues[0]->transform()->Parent(), anchor->transform());
    }
}

// UIDontBack hands the key to the screen itself and UIBackable hands it to the main machine.
// UIOverlap and UIInstance both get answer 1, but the first ends hidden and the second destroyed.
// UIBase opens the exit dialogue. The tag doubles as the test name, so it must be unique among the
// rows.
INSTANTIATE_TEST_SUITE_P(
    Tags, BackKeyDispatch,
    ::testing::Values(BackRow{"UIDontBack", "BackEvent", "Idle", true, true, false},
                      BackRow{"UIBackable", "", "BACK", true, true, false},
                      BackRow{"UIOverlap", "ButtonActSelect 1", "Idle", false, true, false},
                      BackRow{"UIInstance", "ButtonActSelect 1", "Idle", true, false, false},
                      BackRow{"UIBase", "", "Idle", true, true, true},
                      // An untagged screen is passed over: the base screen below it answers.
                      BackRow{"Untagged", "", "Idle", true, true, true}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(AppControlTest, BackKeyWithoutAnchorOpensTheExitDialogueOnceAndSkipsSceneLoads) {
    engine->LoadScene("main");
    GameControl* control = StartRun();
    MakeProviders();
    Frames(1);
    PressBack();
    ASSERT_EQ(Copies("pause").size(), 1u);
    EXPECT_EQ(Copies("pause")[0]->transform()->Parent(), nullptr) << "no anchor: a root object";
    EXPECT_TRUE(control->exitMenuIsPop);
    PressBack();
    EXPECT_EQ(Copies("pause").size(), 1u) << "the dialogue is already open";

    // Answer 1 declines: the flag drops, so the dialogue can be opened again, and exitWithMenu
    // stays false.
    Copies("pause")[0]->GetComponent<DlgButtonUI>()->ButtonActSelect(1);
    EXPECT_FALSE(control->exitMenuIsPop);
    EXPECT_FALSE(control->exitWithMenu);
    // The load is started before the key goes down, so the frame that handles the key already
    // finds a load running.
    engine->LoadSceneAsync("main", engine::LoadSceneMode::Additive);
    engine->input().KeyDown(engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(Copies("pause").empty()) << "the back key waits while a scene loads";
}

TEST_F(AppControlTest, BackKeyInAMatchSceneOpensTheInMatchPause) {
    engine->LoadScene("match");
    GameControl* control = StartRun();
    MakeProviders();
    Frames(1);
    PressBack();
    // The exit dialogue is a new copy, but this pause is the stocked object itself switched on, so
    // no copy may appear.
    EXPECT_TRUE(Stocked("pause-inGame")->ActiveSelf());
    EXPECT_TRUE(Copies("pause").empty());
    EXPECT_FALSE(control->exitMenuIsPop) << "the pause screen itself raises the flag";
}

TEST_F(AppControlTest, ExitAnswerYesCoversAndQuitsAfterOneRealSecond) {
    engine->LoadScene("main");
    GameControl* control = StartRun();
    MakeProviders();
    Frames(1);
    control->PopAppExitDialogue();
    ASSERT_EQ(Copies("pause").size(), 1u);
    engine::Time::SetTimeScale(0);  // the dialogue is shown over a paused game
    Copies("pause")[0]->GetComponent<DlgButtonUI>()->ButtonActSelect(0);
    EXPECT_FALSE(control->exitMenuIsPop);
    EXPECT_TRUE(control->exitWithMenu);
    EXPECT_TRUE(Stocked("cover")->ActiveSelf());
    // With the time scale at 0 the wait has to count unscaled time. Nine frames of 0.1 s make 0.9
    // s and must not quit; three more make 1.2 s, past the one-second mark with room for float
    // rounding.
    Frames(9, 0.1f);
    EXPECT_FALSE(engine->QuitRequested());
    Frames(3, 0.1f);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(AppControlTest, MissionScreenReopensOnceAfterAMissionMatch) {
    StartRun();
    MakeProviders();
    GameControl::Instance()->PopMissionUI();
    EXPECT_FALSE(Stocked("mission")->ActiveSelf());
    GameControl::_backFromMissionGame = true;
    // Opening the screen uses up the flag, so a later call does not open it a second time.
    GameControl::Instance()->PopMissionUI();
    EXPECT_TRUE(Stocked("mission")->ActiveSelf());
    EXPECT_FALSE(GameControl::_backFromMissionGame);
}

TEST_F(AppControlTest, MainEventsReachTheMachineByNameAndVanishWithoutController) {
    GameControl::SendMainEvent("BACK");  // no controller yet: nothing happens
    GameControl* control = StartRun();
    GameControl::SendMainEvent("EXITGAME");
    EXPECT_EQ(MainState(), "EXITGAME");
    const auto* type = engine::TypeRegistry::Instance().Find("GameControl");
    ASSERT_NE(type, nullptr);
    // These methods can be looked up by name, so a lost registration shows only at run time, as a
    // null result.
    for (const char* m :
         {"PopMissionUI", "CheckReviewPopUP", "ShowBannerAd", "HideBannerAd", "EndGameShowAds",
          "RequestEndGameAds", "PopAppExitDialogue", "PauseGame", "ResumeGame"})
        EXPECT_NE(type->FindMethod(m), nullptr) << m;
    type->FindMethod("PauseGame")->invoke(*control, {});
    EXPECT_EQ(GameControl::pauseDepth, 1);
    type->FindMethod("ResumeGame")->invoke(*control, {});
    EXPECT_EQ(GameControl::pauseDepth, 0);
}

// k refusals so far, the play count at the last refusal, the play count now.
struct ReviewRow {
    int refusals, lastShow, playCount;
    bool shows;
};

TEST_F(AppControlTest, ReviewPromptWaitsForEnoughMatchesAndStopsAfterTenRefusalsOrARating) {
    StartRun();
    MakeProviders();
    // Without a refusal 4 matches are enough. After one, 7 more are needed: a refusal at count 4
    // gives 11, and one at 20 gives 27. At 10 and at 100 the prompt stays away, even with 79 and
    // 99 matches played since.
    const ReviewRow rows[] = {{0, 0, 3, false},  {0, 0, 4, true},     {1, 4, 10, false},  {1, 4, 11, true},
                              {9, 20, 27, true}, {10, 20, 99, false}, {100, 0, 99, false}};
    for (const auto& row : rows) {
        settings->SetReviewShowCount(row.refusals);
        GameData::playCountAtLastReviewShow = row.lastShow;
        GameData::gamePlayCount = row.playCount;
        // Copies opened by earlier rows may still exist, so only the growth in their number is
        // judged.
        const size_t before = Copies("review").size();
        GameControl::Instance()->CheckReviewPopUP();
        EXPECT_EQ(Copies("review").size() - before, row.shows ? 1u : 0u)
            << "k=" << row.refusals << " last=" << row.lastShow << " count=" << row.playCount;
    }
}

TEST_F(AppControlTest, SceneCoverIsOffWhenItsSceneStartsAndTurnsOnWithItsPart) {
    engine->BeginBatch();
    auto* holder = GameObject::Create("transition");
    auto* cover = GameObject::Create("cover");
    auto* transition = holder->AddComponent<SceneTransition>();
    // Set before the batch ends, so the component already knows its cover when it starts.
    transition->activeObj = cover;
    engine->EndBatch();
    engine::Handle<SceneTransition> copy(GameObject::Create("transition2")->AddComponent<SceneTransition>());
    Frames(1);
    EXPECT_EQ(SceneTransition::Instance(), transition);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(cover->ActiveSelf());
    // By now the holder is inactive itself, so TurnOn has to work from a switched-off object and
    // bring back both holder and cover.
    transition->TurnOn();
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(cover->ActiveSelf());
    transition->TurnOff();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(cover->ActiveSelf());
}

}  // namespace
}  // namespace apptest
