// The single free-kick result screen with its double-score offer, and the ready screens' tap.
#include <gtest/gtest.h>

#include "game/freekick/FreekickHud.h"
#include "game/freekick/FreekickReadyUI.h"
#include "game/freekick/SingleFreekickResultUI.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClassFixture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

// Stands in for the match controller: doubles the score the way the real one does.
class DoublingController : public engine::Component {
  public:
    // Static, so the count outlives the component and has to be set back to zero in each SetUp.
    static inline int calls = 0;
    void GameFreekickResultDoubleScore() {
        ++calls;
        // The current score is doubled before the record is worked out from it. A score of 350
        // becomes 700, and the best score then becomes 1,400, a value that shows on the screen
        // only if the record is read again.
        GameData::SetCurrentScore(2 * GameData::CurrentScore());
        auto& record = *DataClass::Profile()->freekickRecord;
        record.bestSingleScore = 2 * GameData::CurrentScore();
    }
};

class SwipeStandIn : public engine::Component {
  public:
    // Shared by every instance and never reset by the class, so a test sets it to 0 before
    // counting.
    static inline int armed = 0;
    void ActiveSwipeTrail() { ++armed; }
};

}  // namespace

// Builds the result screen over a started profile with known numbers. The screen's object stays
// inactive until all its fields are wired, because the screen fills its texts and hides its offers
// when it is shown.
class ResultScreenTest : public testsupport::DataClassTest {
  protected:
    void SetUp() override {
        DataClassTest::SetUp();
        RegisterFreekickHudTypes();
        engine::TypeRegistry::Instance()
            .Register<DoublingController>("SubGameControl")
            .Method("GameFreekickResultDoubleScore", &DoublingController::GameFreekickResultDoubleScore);
        DoublingController::calls = 0;
        profile = StartedOwner()->userData.get();
        profile->freekickRecord->bestSingleScore = 12000;
        profile->freekickRecord->totalSingleScore = 45678;
        // The coins line is worked out from this: 7 goals show as +70, ten coins a goal.
        GameData::goalCount = 7;
        GameData::SetCurrentScore(350);
        // Walks over the addresses of the four members, so that each one is assigned its own new
        // text object.
        for (auto** t : {&result, &best, &total, &coins})
            *t = engine::GameObject::Create("text")->AddComponent<engine::ui::Text>();
        rank = engine::GameObject::Create("rank");
        button = engine::GameObject::Create("button");
        auto* obj = engine::GameObject::Create("result");
        obj->SetActive(false);
        screen = obj->AddComponent<SingleFreekickResultUI>();
        screen->resultScoreText.Reset(result);
        screen->bestScoreText.Reset(best);
        screen->totalScoreText.Reset(total);
        screen->coinNumText.Reset(coins);
        screen->globalRankTab.Reset(rank);
        screen->rewardsAdsBtn.Reset(button);
        obj->SetActive(true);
    }
    UserData* profile = nullptr;
    engine::ui::Text *result = nullptr, *best = nullptr, *total = nullptr, *coins = nullptr;
    engine::GameObject *rank = nullptr, *button = nullptr;
    SingleFreekickResultUI* screen = nullptr;
};

TEST_F(ResultScreenTest, ShowsTheMatchAndTheRecordWithTheOffersHidden) {
    // Both objects were created active, so being hidden here is the work of the screen itself.
    EXPECT_FALSE(rank->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(result->text, "350<color=yellow><size=36>pts</size></color>");
    EXPECT_EQ(best->text, "12,000<color=yellow><size=36>pts</size></color>");
    EXPECT_EQ(total->text, "45,678<color=yellow><size=36>pts</size></color>");
    EXPECT_EQ(coins->text, "+70");
}

TEST_F(ResultScreenTest, TheGrantedOfferDoublesThroughTheControllerAndRedraws) {
    engine::GameObject::Create("controller")->AddComponent<DoublingController>();
    // Showing the screen has hidden the button, so it is turned on again; otherwise the check that
    // the offer hides it would prove nothing.
    button->SetActive(true);
    screen->ButtonAct_RewardAds();
    EXPECT_EQ(DoublingController::calls, 1);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(result->text, "700<color=yellow><size=36>pts</size></color>");
    EXPECT_EQ(best->text, "1,400<color=yellow><size=36>pts</size></color>");

    // The refusal is passed straight to the callback, and the count stays at the 1 left by the
    // granted offer.
    screen->Action_RewardsAds(false);
    EXPECT_EQ(DoublingController::calls, 1) << "a refused reward changes nothing";
}

TEST_F(ResultScreenTest, WithoutAControllerTheOfferOnlyHidesItsButton) {
    button->SetActive(true);
    // The controller type is registered but no object in the scene carries it, so the call finds
    // no target and the score stays at 350.
    screen->Action_RewardsAds(true);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(result->text, "350<color=yellow><size=36>pts</size></color>");
}

class CallTargetMethodTest : public testsupport::EngineTest {};

TEST_F(CallTargetMethodTest, FindsTheTargetAndItsMethodOrAnswersNothing) {
    engine::TypeRegistry::Instance()
        .Register<SwipeStandIn>("SwipeTrail")
        .Method("ActiveSwipeTrail", &SwipeStandIn::ActiveSwipeTrail);
    SwipeStandIn::armed = 0;
    EXPECT_FALSE(bridge::CallTargetMethod("SwipeTrail", "ActiveSwipeTrail"))
        << "no such component in the scene";
    engine::GameObject::Create("swipe")->AddComponent<SwipeStandIn>();
    // The answer has two levels: it is engaged when the method was found and run, and the value
    // inside is None because ActiveSwipeTrail returns nothing.
    auto answer = bridge::CallTargetMethod("SwipeTrail", "ActiveSwipeTrail");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsNone());
    EXPECT_EQ(SwipeStandIn::armed, 1);
    // An unknown method on a present component and an unknown type both give the same empty answer
    // as a missing component.
    EXPECT_FALSE(bridge::CallTargetMethod("SwipeTrail", "NoSuchMethod"));
    EXPECT_FALSE(bridge::CallTargetMethod("NoSuchType", "ActiveSwipeTrail"));

    // The ready screen arms the swipe and starts play; the versus one only starts play.
    auto* screens = engine::GameObject::Create("ready");
    // The count goes from 1 to 2 here and must stay at 2 for the versus screen below, which shows
    // that only this screen reaches the swipe.
    screens->AddComponent<FreekickReadyUI>()->Trigger_PointDown();
    EXPECT_EQ(SwipeStandIn::armed, 2);
    screens->AddComponent<HandStrokeTimeUI>()->Trigger_PointDown();
    EXPECT_EQ(SwipeStandIn::armed, 2);
}
