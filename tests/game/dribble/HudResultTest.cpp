// The single dribble result screen, as shipped in its template, with its double-score offer.
#include <gtest/gtest.h>

#include "game/dribble/RunnerFixture.h"
#include "game/dribble/SingleDribbleResultUI.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/ui/MessageTypes.h"
#include "game/ui/ToasterMessage.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace {

using engine::GameObject;

// Stands in for the match controller: doubles the score and raises the records as the real one does.
class DoublingController : public engine::Component {
  public:
    // Static, so it outlives each controller object and each test; SetUp has to zero it.
    static inline int calls = 0;
    void GameDribbleResultDoubleScore() {
        ++calls;
        GameData::SetCurrentScore(2 * GameData::CurrentScore());
        auto& record = *DataClass::Profile()->dribbleRecord;
        record.bestSingleScore = std::max<long long>(record.bestSingleScore, GameData::CurrentScore());
        // Adds just the extra half, since the total already holds the first run. With a score of
        // 1200 doubled to 2400, the total grows by 1200, from 45678 to 46878.
        record.totalSingleScore = record.totalSingleScore + GameData::CurrentScore() / 2;
    }
};

// Seeds a finished run of 1200 points and its records, then opens the result screen from its
// template. The screen and the doubling controller share the score and the record, so the tests
// compare the shown texts before and after the offer.
class HudResultTest : public dribbletest::RunnerTest {
  protected:
    void SetUp() override {
        RunnerTest::SetUp();
        RegisterMessageTypes();
        // The type and its method are registered by name so that the screen can reach the double
        // in place of the real controller. No object is made here, which leaves each test to
        // choose whether a controller exists.
        engine::TypeRegistry::Instance()
            .Register<DoublingController>("SubGameControl")
            .Method("GameDribbleResultDoubleScore", &DoublingController::GameDribbleResultDoubleScore);
        DoublingController::calls = 0;
        auto& record = *owner->userData->dribbleRecord;
        record.bestSingleScore = 1500;
        record.totalSingleScore = 45678;
        GameData::SetCurrentScore(1200);
        // Comes last because the screen fills its texts from the score and records as it opens.
        screen = engine::Content::Instantiate("templates/dribble/single-dribble-result")
                     ->GetComponent<SingleDribbleResultUI>();
    }
    std::string Text(const std::string& name) const {
        const engine::Handle<engine::ui::Text>* text = name == "Score"   ? &screen->scoreText
                                                       : name == "Best"  ? &screen->bestScoreText
                                                       : name == "Total" ? &screen->totalScoreText
                                                                         : &screen->coinNumText;
        // An unwired text gives a readable marker, so a broken template fails the comparison
        // instead of crashing on an empty handle.
        return *text ? (*text)->text : "<unwired " + name + ">";
    }
    static std::string Pts(const char* n) {
        return std::string(n) + "<color=yellow><size=36>pts</size></color>";
    }

    SingleDribbleResultUI* screen = nullptr;
};

TEST_F(HudResultTest, ShowsTheRunAndTheRecordWithTheOffersHidden) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text("Score"), Pts("1,200"));
    EXPECT_EQ(Text("Best"), Pts("1,500"));
    EXPECT_EQ(Text("Total"), Pts("45,678"));
    // Coins are twice the score: 2 * 1200 = 2400.
    EXPECT_EQ(Text("Coins"), "+2400");
    EXPECT_FALSE(screen->globalRankTab->ActiveSelf());
    EXPECT_FALSE(screen->rewardsAdsBtn->ActiveSelf());
}

TEST_F(HudResultTest, TheGrantedOfferDoublesThroughTheControllerAndToasts) {
    GameObject* toasterObj = GameObject::Create("Toaster");
    auto* toaster = toasterObj->AddComponent<ToasterMessage>();
    toaster->storeAnchor.Reset(GameObject::Create("store"));
    toaster->displayAnchor.Reset(GameObject::Create("display"));
    toaster->simpleMsgObj = {"templates/ui/toastText"};
    GameObject::Create("SubGameControl")->AddComponent<DoublingController>();
    screen->rewardsAdsBtn->SetActive(true);

    // Goes through the button, so the template's click wiring is tested along with the handler.
    screen->rewardsAdsBtn->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(DoublingController::calls, 1);
    EXPECT_FALSE(screen->rewardsAdsBtn->ActiveSelf());
    EXPECT_EQ(Text("Score"), Pts("2,400"));
    // The doubled 2400 beats the old best of 1500, so the record moves too. The coins below must
    // stay at 2400 and not follow the new score to 4800.
    EXPECT_EQ(Text("Best"), Pts("2,400"));
    EXPECT_EQ(Text("Total"), Pts("46,878"));
    EXPECT_EQ(Text("Coins"), "+2400") << "the coins were paid with the result";
    // A toast may still be queued or already be on display, so both places are gathered before
    // counting; one in all means the offer announced itself once.
    std::vector<GameObject*> toasts = toaster->Queued();
    if (GameObject* shown = toaster->Displayed()) toasts.insert(toasts.begin(), shown);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->GetComponentInChildren<engine::ui::Text>(true)->text, "Score x 2");

    screen->Action_RewardsAds(false);
    EXPECT_EQ(DoublingController::calls, 1) << "a refused reward changes nothing";
}

// The type is registered but no object carries it. The button must go away all the same, and the
// score must stay at 1,200 as nobody doubled it.
TEST_F(HudResultTest, WithoutAControllerTheOfferOnlyHidesItsButton) {
    screen->rewardsAdsBtn->SetActive(true);
    screen->Action_RewardsAds(true);
    EXPECT_FALSE(screen->rewardsAdsBtn->ActiveSelf());
    EXPECT_EQ(Text("Score"), Pts("1,200"));
}

}  // namespace
