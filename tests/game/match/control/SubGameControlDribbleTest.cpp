// The single and mission dribble match: init, ready and start, the final shot, misses and the run
// reset between stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DribbleControlFixture.h"
#include "game/core/PoolUtility.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/FreekickScoreListUI.h"
#include "game/freekick/SwipeTrail.h"
#include "platform/engine/Time.h"

using namespace controltest;

namespace {

const std::vector<std::string> kRunReset = {
    "DribbleShootPointControl.ResetBallAndChar",
    // (the field's line is checked per case: it shows what the new run is laid out for)
    "BallDribbleManager.BallReset",
    "SmoothFollowCamAtTarget.ResetCam",
    "DribbleFieldRenderer.SetVisibleStadium 0",
};

class DribbleTest : public DribbleControlTest {
  protected:
    void SetUp() override {
        DribbleControlTest::SetUp();
        PlaceDribbleScene();
    }
    // The run reset's log with the field's line at its place.
    static std::vector<std::string> RunReset(int pass) {
        std::vector<std::string> log = kRunReset;
        // Index 1 puts the field after the ball and runner are back and before the ball reset.
        // "blocks 0" proves the old blocks had gone before the field was laid out again, and "play
        // 1" that the progress was already Play.
        log.insert(log.begin() + 1,
                   "DribbleFieldManager.FieldReset pass " + std::to_string(pass) + " blocks 0 play 1");
        return log;
    }
    // A few blocks out on the course, as the field spawns them.
    void SpawnBlocks(int n) {
        auto* block = engine::GameObject::Create("block001");
        // The template itself stays hidden; LiveBlocks() counts what the pool has spawned from it.
        block->SetActive(false);
        for (int i = 0; i < n; ++i) PoolUtility::Spawn(SubGameControl::kBlockPool, block);
        // Expects a pool with no blocks out beforehand. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_EQ(LiveBlocks(), n);
    }
    void MissionOf(int goal) {
        GameData::currentGameStyle = KvGameStyle::Mission;
        const auto& chained = *profile->missionDailyData->chainedMissionState;
        ASSERT_FALSE(chained.empty());
        // Borrows the id of a mission the profile really holds, so that its step can be set and
        // read back, but replaces the goal with the test's own number.
        GameData::currentMissionState = MatchMission{chained[0].Id(), goal};
    }
    // GameData must hold a current mission, as MissionOf() sets it; the id is read without a
    // check.
    int MissionStep() {
        return profile->missionDailyData->GetMissionState(GameData::currentMissionState->id)->CurrentStep();
    }
};

TEST_F(DribbleTest, InitResetsTheMatchAndPutsTheRunnerBehindTheBall) {
    struct Case {
        KvGameStyle style;
        bool versus;
        bool preload;
    };
    const Case cases[] = {{KvGameStyle::Single, false, true},
                          {KvGameStyle::Mission, false, false},
                          {KvGameStyle::Vs, true, true}};
    // Signed in, so that an empty service log can only mean that the init chose not to preload.
    fake->signedIn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        GameData::currentGameStyle = c.style;
        // Every value starts away from what the init should leave, so a zero afterwards was
        // written by the handler and is not left over from the previous case.
        GameData::SetCurrentScore(30);
        GameData::SetCurrentStageScore(9);
        GameData::SetCurrentStageNum(3);
        GameData::SetCurrentOtherScore(12);
        GameData::SetCurrentCombo(2);
        GameData::SetCurrentWind(3);
        GameData::scoreBeforeContinue = 8;
        GameData::rewardsAdContinueNum = 1;
        GameData::gameProgress = KvGameProgress::Result;
        StageLog().clear();
        fake->log.clear();

        c.versus ? control->GameVSDribbleInit() : control->GameDribbleInit();

        EXPECT_EQ(GameData::CurrentScore(), 0);
        EXPECT_EQ(GameData::CurrentStageScore(), 0);
        EXPECT_EQ(GameData::CurrentStageNum(), 0);
        EXPECT_EQ(GameData::CurrentCombo(), 0);
        EXPECT_EQ(GameData::CurrentWind(), 0);
        EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), 0);
        EXPECT_EQ(GameData::rewardsAdContinueNum, 0);
        EXPECT_EQ(GameData::gameProgress, KvGameProgress::Ready);
        EXPECT_EQ(GameData::leaderboardPlayerRank, -1);
        EXPECT_EQ(GameData::CurrentOtherScore(), c.versus ? 0 : 12) << "only the race clears the opponent";
        // The runner's offset and start offset are the same, 0.2 to the side and 0.03 along z.
        std::vector<std::string> staged = {
            "DribbleShootPointControl.ActiveCharacter (-0.20,0.00,0.03) (-0.20,0.00,0.03)"};
        // The versus field keeps the skin of its league.
        if (!c.versus) staged.push_back("DribbleFieldRenderer.FieldTabSelect 0");
        EXPECT_EQ(StageLog(), staged);
        // Checks only whether a request went out, not which leaderboard it named.
        EXPECT_EQ(!fake->log.empty(), c.preload) << "the leaderboard preload, unless Mission";
    }
}

TEST_F(DribbleTest, InitClearsTheFreekickScoreListWhenTheSceneHasOne) {
    RegisterFreekickHudTypes();
    auto* list = Place<FreekickScoreListUI>("scoreList");
    auto* line = engine::GameObject::Create("line");
    list->scoreText.emplace_back(line->AddComponent<engine::ui::Text>());
    // Awake is called by hand once the text line is in the list, before the first entry is
    // written.
    list->Awake();
    list->EnterScoreString(std::string("+200"));
    // Shows that the line held text, so the empty string below is the init's doing.
    ASSERT_EQ(list->scoreText[0]->text, "+200");
    control->GameDribbleInit();
    EXPECT_EQ(list->scoreText[0]->text, "");
}

TEST_F(DribbleTest, ReadyHidesTheStadiumAndTheRunnerHalfASecondLater) {
    for (bool versus : {false, true}) {
        // Starting from Play makes the move to Ready visible in both passes.
        GameData::gameProgress = KvGameProgress::Play;
        StageLog().clear();
        versus ? control->GameVSDribbleReady() : control->GameDribbleReady();
        EXPECT_EQ(GameData::gameProgress, KvGameProgress::Ready);
        EXPECT_EQ(StageLog(),
                  (std::vector<std::string>{"DribbleFieldRenderer.SetVisibleStadium 0",
                                            "DribbleShootPointControl.DeativeCharacter (0.50,0.00,0.00)"}));
    }
}

TEST_F(DribbleTest, StartWhistlesAndStartsTheStageScoreAtTheContinuedRows) {
    struct Case {
        int continues, kept, stage, start;
    };
    // Rows kept across a continue count only once a continue was granted in this match.
    const Case cases[] = {{0, 0, 0, 0}, {0, 4, 1, 0}, {1, 4, 2, 4}, {2, 0, 5, 0}};
    // Moves the game clock off zero, so a recorded start time can be told apart from one that was
    // never set.
    Frames(5, 0.1f);
    for (const Case& c : cases) {
        control->GameDribbleInit();
        // Set after the init, which would clear these values. The stage score of 7 is a leftover
        // that the start has to overwrite.
        GameData::SetCurrentStageNum(c.stage);
        GameData::SetCurrentStageScore(7);
        GameData::rewardsAdContinueNum = c.continues;
        GameData::scoreBeforeContinue = c.kept;
        StageLog().clear();
        mixer->ClearHistory();

        control->GameDribbleStart();

        // With 4 rows kept, no continue gives a start at 0 and one continue a start at 4.
        EXPECT_EQ(GameData::CurrentStageScore(), c.start) << c.continues << "/" << c.kept;
        EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
        EXPECT_FLOAT_EQ(GameData::gameStartTime, engine::Time::GameTime());
        EXPECT_EQ(Played(), (std::vector<std::string>{"startWhistle"}));
        EXPECT_EQ(StageLog(), (std::vector<std::string>{
                                  "DribbleTopUI.Refresh " + std::to_string(c.start),
                                  "DribbleFieldRenderer.FieldTabSelect " + std::to_string(c.stage)}))
            << "the bar redraws with the stage score already set, the skin follows the stage";
    }
    EXPECT_GT(GameData::gameStartTime, 0);
}

TEST_F(DribbleTest, EveryRunStartsWithTheKickSwipeDisarmed) {
    // The ready screen's tap arms the swipe for a free kick; during a run the same taps steer, and
    // a swipe would take the final shot before the shoot line.
    auto* swipe = Place<SwipeTrail>("swipe");
    // Both starts run through a member pointer. The swipe is armed again before each one, and the
    // ASSERT confirms it, so finding it inactive afterwards is the start's work.
    for (void (SubGameControl::*start)() :
         {&SubGameControl::GameDribbleStart, &SubGameControl::GameVSDribbleStart}) {
        swipe->ActiveSwipeTrail();
        ASSERT_TRUE(swipe->IsActive());
        (control->*start)();
        EXPECT_FALSE(swipe->IsActive());
    }
}

TEST_F(DribbleTest, ThirdStageMissContinuesOneRowShortThenTheNextStageStartsFromNone) {
    control->GameDribbleInit();
    control->GameDribbleReady();
    control->GameDribbleStart();
    GameData::SetCurrentStageNum(2);
    PassRows(13);
    const int score = GameData::CurrentScore();
    // Stage 2 asks for 5 + 4 * 2 = 13 rows, so the 13 passed reach the shoot line exactly.
    ASSERT_EQ(GameData::GetDribbleStagePassPoint(false), 13);

    control->DribbleFailed();  // the final shot missed
    // The missed shot takes one row back, 13 to 12, and keeps that figure for the continue.
    EXPECT_EQ(GameData::CurrentStageScore(), 12);
    EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), 12);
    EXPECT_EQ(GameData::CurrentScore(), score) << "Single style keeps the rows passed";

    GameData::rewardsAdContinueNum = 1;  // the continue offer granted the continue
    StageLog().clear();
    control->DribbleRetry();
    // 13 rows less the 12 kept leave 1 to lay out.
    EXPECT_EQ(StageLog(), RunReset(1)) << "the field lays out one more row before the shoot line";
    EXPECT_EQ(GameData::CurrentStageNum(), 2);
    EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), 12);
    control->GameDribbleStart();
    EXPECT_EQ(GameData::CurrentStageScore(), 12);

    // This row brings the stage score from 12 back to 13, the shoot line again.
    PassRows(1);
    control->GameDribbleGoal();
    StageLog().clear();
    control->DribbleContinue();
    // Moving on clears the kept rows, so nothing is taken off stage 3's 5 + 4 * 3 = 17.
    EXPECT_EQ(StageLog(), RunReset(17)) << "stage 3 lays out all its rows";
    control->GameDribbleStart();
    EXPECT_EQ(GameData::CurrentStageNum(), 3);
    EXPECT_EQ(GameData::CurrentStageScore(), 0) << "even though a continue was granted earlier";
    // The score over the whole run is never cut back in Single style: 13 rows, then 1 more, make
    // 14.
    EXPECT_EQ(GameData::CurrentScore(), score + 1);
}

TEST_F(DribbleTest, RunResetEmptiesTheBlocksFirstAndClearsWhatEachRestartClears) {
    struct Case {
        const char* name;
        void (SubGameControl::*restart)();
        int stage, score, kept, continues;
    };
    // From stage 2, score 20, 6 rows kept, one continue granted.
    const Case cases[] = {{"retry", &SubGameControl::DribbleRetry, 2, 20, 6, 1},
                          {"continue", &SubGameControl::DribbleContinue, 3, 20, 0, 1},
                          {"reset", &SubGameControl::DribbleReset, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::SetCurrentStageNum(2);
        GameData::SetCurrentScore(20);
        GameData::SetCurrentStageScore(7);
        GameData::SetCurrentCombo(3);
        GameData::SetCurrentWind(-2);
        GameData::scoreBeforeContinue = 6;
        GameData::rewardsAdContinueNum = 1;
        GameData::gameProgress = KvGameProgress::Result;
        // Blocks must be out before the restart, or the "blocks 0" in the field's line would prove
        // nothing about the order.
        SpawnBlocks(3);
        StageLog().clear();

        (control->*c.restart)();

        // Read after the restart, since the answer depends on the stage and kept rows it leaves:
        // retry gives 13 - 6 = 7, continue 17 and reset 5.
        const int pass = GameData::GetDribbleStagePassPoint(true);
        EXPECT_EQ(StageLog(), RunReset(pass));
        EXPECT_EQ(LiveBlocks(), 0);
        EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
        EXPECT_EQ(GameData::CurrentStageNum(), c.stage);
        EXPECT_EQ(GameData::CurrentScore(), c.score);
        EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), c.kept);
        EXPECT_EQ(GameData::rewardsAdContinueNum, c.continues);
        // The restart leaves the 7 alone, so a run must go through GameDribbleStart before its
        // rows are counted.
        EXPECT_EQ(GameData::CurrentStageScore(), 7) << "the start sets the stage score";
        EXPECT_EQ(GameData::CurrentCombo(), 0);
        EXPECT_EQ(GameData::CurrentWind(), 0);
    }
}

TEST_F(DribbleTest, MissedShotsTakeARowBackOnlyOnceTheTargetWasReached) {
    struct Case {
        KvGameStyle style;
        int stage, stageScore, score;
        bool takesBack;
    };
    // Single: the stage's pass point (5 + 4 per stage). Mission: the mission goal of 8.
    const Case cases[] = {
        {KvGameStyle::Single, 0, 5, 5, true},  {KvGameStyle::Single, 0, 4, 4, false},
        {KvGameStyle::Single, 1, 9, 14, true}, {KvGameStyle::Single, 1, 8, 13, false},
        {KvGameStyle::Mission, 0, 8, 8, true}, {KvGameStyle::Mission, 3, 7, 7, false},
        {KvGameStyle::Mission, 3, 8, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " stage " + std::to_string(c.stage) +
                     " at " + std::to_string(c.stageScore));
        control->GameDribbleInit();
        GameData::currentGameStyle = KvGameStyle::Single;
        // A Single case must not see the mission left by an earlier one; MissionOf() sets it again
        // where it is wanted.
        GameData::currentMissionState.reset();
        if (c.style == KvGameStyle::Mission) MissionOf(8);
        GameData::SetCurrentStageNum(c.stage);
        GameData::SetCurrentStageScore(c.stageScore);
        GameData::SetCurrentScore(c.score);
        // A marker no case would produce: still 99 afterwards means that the miss did not write
        // the kept rows.
        GameData::scoreBeforeContinue = 99;
        if (GameData::currentMissionState)
            profile->missionDailyData->SetMissionStep(GameData::currentMissionState->id, c.score);

        control->DribbleFailed();

        const int back = c.takesBack ? 1 : 0;
        EXPECT_EQ(GameData::CurrentStageScore(), c.stageScore - back);
        EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), c.takesBack ? c.stageScore - 1 : 99);
        const bool mission = c.style == KvGameStyle::Mission;
        EXPECT_EQ(GameData::CurrentScore(), c.score - (mission ? back : 0))
            << "only a mission counts its score back";
        if (mission) {
            EXPECT_EQ(MissionStep(), c.score - back);
        }
    }
}

TEST_F(DribbleTest, MissionMissTakesBackTheScoreOnceTheMissionGoalWasReached) {
    MissionOf(10);
    // The score and the stage score differ on purpose, 10 against 6, so the kept value shows which
    // of them it came from.
    GameData::SetCurrentScore(10);
    GameData::SetCurrentStageScore(6);
    profile->missionDailyData->SetMissionStep(GameData::currentMissionState->id, 10);

    control->DribbleMissionFailed();
    EXPECT_EQ(GameData::CurrentScore(), 9);
    EXPECT_EQ(GameData::CurrentStageScore(), 5);
    EXPECT_EQ(MissionStep(), 9);
    // Taken from the score, 10 - 1 = 9, where DribbleFailed keeps the stage score less one.
    EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), 9) << "the continue goes on from the score";

    // Below the goal, or outside Mission style, nothing changes.
    control->DribbleMissionFailed();
    EXPECT_EQ(GameData::CurrentScore(), 9);
    GameData::currentGameStyle = KvGameStyle::Single;
    // 12 is over the goal and the mission is still set, so only the Single style can be what stops
    // the change.
    GameData::SetCurrentScore(12);
    control->DribbleMissionFailed();
    EXPECT_EQ(GameData::CurrentScore(), 12);
    EXPECT_EQ(GameData::CurrentStageScore(), 5);
    EXPECT_EQ(MissionStep(), 9);
}

TEST_F(DribbleTest, MissionMissAfterTheStageMissTakesOnlyOneRowBack) {
    // The graph calls both on a missed shot in Mission style; the first one already brought the
    // score under the goal.
    MissionOf(8);
    // Both scores stand at the goal of 8. The first handler takes them to 7, and the second then
    // finds 7 below 8 and does nothing; without that check the row would be lost twice.
    PassRows(8);
    profile->missionDailyData->SetMissionStep(GameData::currentMissionState->id, 8);
    control->DribbleFailed();
    control->DribbleMissionFailed();
    EXPECT_EQ(GameData::CurrentScore(), 7);
    EXPECT_EQ(GameData::CurrentStageScore(), 7);
    EXPECT_EQ(MissionStep(), 7);
    EXPECT_EQ(static_cast<int>(GameData::scoreBeforeContinue), 7);
}

TEST_F(DribbleTest, AtTheShootLineAShotBallTakesTheDribbleBallsPlace) {
    control->GameDribbleInit();
    StageLog().clear();

    control->GameDribblePlayerShow();

    engine::GameObject* shot = GameData::ballObj.Get();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot, ball->gameObject());
    // Only the beginning of the name is compared, which leaves room for a suffix on the spawned
    // copy.
    EXPECT_EQ(shot->Name().rfind("ball-singleFreeckick", 0), 0u) << shot->Name();
    EXPECT_EQ(shot->transform()->Position(), ball->transform()->Position());
    // The shot ball takes the dribble ball's place but not its turn: it starts unrotated.
    EXPECT_EQ(shot->transform()->Rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_FALSE(ball->gameObject()->ActiveSelf());
    // The second line names the match ball at the moment of that call, so it proves that GameData
    // already pointed at the shot ball when the runner was placed.
    EXPECT_EQ(StageLog(),
              (std::vector<std::string>{"BallDribbleManager.BallStop",
                                        "DribbleShootPointControl.ReadyForFreekick at " + shot->Name(),
                                        "DribbleFieldRenderer.SetVisibleStadium 1"}))
        << "the runner lines up behind the shot ball";

    StageLog().clear();
    control->GameDribbleShooting();
    EXPECT_EQ(StageLog(), (std::vector<std::string>{"PlayerDribbleAnimationEvent.ShootingTime",
                                                    "SmoothFollowCamAtTarget.ShootTraceCam"}));

    // The next run starts with the dribble ball again.
    engine::Handle<engine::GameObject> shotHandle(shot);
    control->DribbleRetry();
    // The reset asks the engine to destroy the shot ball; a frame is run before its handle is
    // tested.
    Frames(1);
    EXPECT_EQ(GameData::ballObj.Get(), ball->gameObject());
    EXPECT_TRUE(ball->gameObject()->ActiveSelf());
    EXPECT_FALSE(shotHandle) << "the shot ball is gone";
}

TEST_F(DribbleTest, WithoutTheShotBallTemplateTheDribbleBallStaysTheMatchBall) {
    // Cleared after the scene was placed, so the provider exists but has no template to give.
    PrefabProvider::Instance()->prefabObject.clear();
    control->GameDribblePlayerShow();
    EXPECT_EQ(GameData::ballObj.Get(), ball->gameObject());
}

TEST_F(DribbleTest, AGoalCelebratesInsideTheFrameAndShakesTheCameraEitherWay) {
    Place<FakeGoalEffect>("effect");
    struct Case {
        float x, y;
        GoalArea area;
    };
    // The last point lies just over the frame at a height of 2.41, while 2.2 still counts as a top
    // corner.
    const Case cases[] = {
        {0, 1, GoalArea::Center}, {3.5f, 2.2f, GoalArea::RightTop}, {0, 2.41f, GoalArea::NoHit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.area));
        GameData::SetCurrentScore(9);
        GameData::SetCurrentStageScore(5);
        // Pops from earlier cases may still hang under the anchor, so the test compares the growth
        // and not the count.
        const size_t popsBefore = uiAnchor->transform()->ChildCount();
        fake->signedIn = true;
        fake->log.clear();
        // Emptied for each case, so that an achievement already reported by an earlier goal does
        // not keep the next one quiet.
        services->achievementCache.clear();
        StageLog().clear();
        mixer->ClearHistory();
        GameData::lastGoalPoint = {c.x, c.y, 0};

        control->GameDribbleGoal();

        EXPECT_EQ(GameData::lastGoalArea, c.area);
        const bool inFrame = c.area != GoalArea::NoHit;
        const auto played = Played();
        if (inFrame) {
            // Two sounds must be there before index 1 is read, here and in the mixer's history
            // below.
            ASSERT_EQ(played.size(), 2u);
            EXPECT_EQ(played[0], "statUp2");
            // The first 11 characters are exactly "goalSuccess"; whatever follows in the sound's
            // name is left open.
            EXPECT_EQ(played[1].substr(0, 11), "goalSuccess");
            // The pitch may vary from one goal to the next, so a range is checked and not a value.
            const float pitch = mixer->History()[1].settings.pitch;
            EXPECT_TRUE(pitch >= 0.9f && pitch <= 1.1f) << pitch;
        } else {
            EXPECT_EQ(played, (std::vector<std::string>{"goalFailed"}));
        }
        EXPECT_EQ(uiAnchor->transform()->ChildCount(), popsBefore + (inFrame ? 1 : 0)) << "popGoal2";
        const std::vector<std::string> unlock = {"ReportProgress achievement_first_goal 100"};
        EXPECT_EQ(fake->log, inFrame ? unlock : std::vector<std::string>{}) << "the goal achievement";
        // Same two calls inside and outside the frame; only the area number passed to the effect
        // differs.
        EXPECT_EQ(StageLog(), (std::vector<std::string>{
                                  "SmoothFollowCamAtTarget.ShakeCamera (1.00,0.00,0.00)",
                                  "GoalEffect.PopGoalEffect " + std::to_string(static_cast<int>(c.area))}));
        EXPECT_EQ(GameData::CurrentScore(), 9) << "rows score, the goal only opens the next stage";
        EXPECT_EQ(GameData::CurrentStageScore(), 5);
    }
}

TEST_F(DribbleTest, EndOfARunAndTheFloorFollowingTheCamera) {
    GameData::gameProgress = KvGameProgress::Play;
    control->GameDribbleEndAnim();
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Result);
    EXPECT_EQ(Played(), (std::vector<std::string>{"goalFailed"}));

    control->ActiveDribbleFieldMove();
    control->DeactiveDribbleFieldMove();
    // The log was not cleared after GameDribbleEndAnim, so this also shows that the end of a run
    // calls none of the logged pieces.
    EXPECT_EQ(StageLog(), (std::vector<std::string>{"DribbleFieldRenderer.ActiveMove",
                                                    "DribbleFieldRenderer.DeactiveMove"}));
}

// A scene without the dribble pieces (a test scene, a scene still loading) plays through the
// handlers on the match state alone.
class BareDribbleTest : public DribbleControlTest {};

TEST_F(BareDribbleTest, HandlersSkipThePiecesTheSceneLacks) {
    control->GameDribbleInit();
    control->GameDribbleReady();
    control->GameDribbleStart();
    control->ActiveDribbleFieldMove();
    // Five rows reach stage 0's pass point, so the steps follow the order of a real run up to the
    // goal.
    PassRows(5);
    control->GameDribblePlayerShow();
    control->GameDribbleShooting();
    GameData::lastGoalPoint = {0, 1, 0};
    control->GameDribbleGoal();
    control->DribbleContinue();
    control->GameDribbleStart();
    EXPECT_EQ(GameData::CurrentStageNum(), 1);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
    // Nine rows reach stage 1's pass point, so the miss goes through the branch that takes a row
    // back.
    PassRows(9);
    control->DribbleFailed();
    control->DribbleRetry();
    control->GameDribbleEndAnim();
    control->DribbleReset();
    EXPECT_TRUE(StageLog().empty());
    // Fourteen rows were passed and the stage had moved to 1, so both zeros come from the reset.
    EXPECT_EQ(GameData::CurrentScore(), 0);
    EXPECT_EQ(GameData::CurrentStageNum(), 0);
}

}  // namespace
