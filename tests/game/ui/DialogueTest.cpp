/*
 * Exercises the dialogue window, the popup buttons, the component that closes named screens and
 * the press-and-hold popup. A test opens a dialogue or popup with Init, which takes the handler
 * from Record, then presses through ButtonActSelect or lets frames run. What follows is read from
 * two records: the answers the handler stored, and the clips the mixer played. Several results
 * come only after further frames, so tests step time with Frames before they check that an object
 * is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageFixture.h"
#include "game/core/KvAnimateClose.h"
#include "game/ui/DlgButtonUI.h"
#include "game/ui/EnableAndCloseUI.h"
#include "game/ui/PressAndPopUI.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Handle;

namespace {

class Dialogues : public msgtest::MessageTest {
  protected:
    void SetUp() override {
        MessageTest::SetUp();
        // SetUp can run twice on one fixture, as TwoQuickPressesAnswerOnce calls it again, so
        // answers must not carry over.
        answers.clear();
        StartWithSounds();
        MakeObjectProvider();
        PassStartSilence();
        // Tests compare the whole list of played clips, so whatever sounded during the set-up has
        // to be dropped here.
        mixer->ClearHistory();
    }
    // Collects the answers a handler receives.
    Dialogue::SelectAction Record() {
        // The handler holds a pointer to the fixture, so it may only be called while the test is
        // running.
        return [this](int answer) { answers.push_back(answer); };
    }
    std::vector<int> answers;
};

TEST_F(Dialogues, CaptionsDecideWhichButtonsShow) {
    struct Case {
        const char* yes;
        const char* no;
        bool yesShown, noShown;
    };
    // An empty caption hides its button: with "OK" and "" only the yes button shows, while "Buy"
    // and "Cancel" show both.
    for (const Case& k :
         {Case{"OK", "", true, false}, Case{"", "Later", false, true}, Case{"Buy", "Cancel", true, true}}) {
        SCOPED_TRACE(std::string(k.yes) + "/" + k.no);
        auto [d, autoRow] = MakeDialogue();
        d->Init("Shop", "", "Buy this?", k.yes, k.no, Record());
        EXPECT_EQ(d->titleText->text, "Shop");
        EXPECT_EQ(d->messageText->text, "Buy this?");
        EXPECT_EQ(d->yesBtn->ActiveSelf(), k.yesShown);
        EXPECT_EQ(d->noBtn->ActiveSelf(), k.noShown);
        if (k.yesShown) {
            EXPECT_EQ(d->yesText->text, k.yes);
        }
        if (k.noShown) {
            EXPECT_EQ(d->noText->text, k.no);
        }
        EXPECT_FALSE(autoRow->ActiveSelf()) << "no counter without autoClose";
        EXPECT_FALSE(d->iconImage->gameObject()->ActiveSelf()) << "no icon given";
        EXPECT_EQ(d->autoTime, 0);
    }
}

// The object has no texts, buttons, icon or counter, yet Init is asked to fill them all. The
// countdown must still be armed and a press must still reach the handler.
TEST_F(Dialogues, MissingLayoutPartsAreSkipped) {
    GameObject* go = GameObject::Create("bare");
    auto* d = go->AddComponent<Dialogue>();
    d->Init("Title", "coin", "Only a message", "Yes", "No", Record(), true);
    EXPECT_EQ(d->autoTime, Dialogue::kAutoCloseSeconds);
    d->ButtonActSelect(Dialogue::kYes);
    // kYes reaches the handler as 0. The braces make a list with one element, 0, not an empty
    // list.
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(Dialogues, AnIconIsSizedToItsPictureUnlessTheImageKeepsItsAspect) {
    engine::ui::Sprites::Default().AddSprite("coin", "textures/ui", engine::Vec2(64, 48));
    auto [d, autoRow] = MakeDialogue();
    auto* rect = engine::ui::RectTransform::Find(d->iconImage->gameObject());
    // The box starts at 10 by 10, unlike the 64 by 48 sprite, so that a resize can be told from no
    // resize.
    rect->SetSizeDelta(engine::Vec2(10, 10));
    d->iconImage->preserveAspect = true;
    d->InitWithColor("t", "coin", engine::Color(1, 0, 0, 1), "m", "Yes", "", Record());
    EXPECT_TRUE(d->iconImage->gameObject()->ActiveSelf());
    EXPECT_EQ(d->iconImage->sprite, "coin");
    EXPECT_EQ(d->iconImage->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(rect->Size(), engine::Vec2(10, 10)) << "an aspect-keeping image keeps its box";
    // With the flag off, the second Init on the same dialogue takes the size from the sprite, so
    // the box grows from 10 by 10 to 64 by 48.
    d->iconImage->preserveAspect = false;
    d->Init("t", "coin", "m", "Yes", "", Record());
    EXPECT_EQ(rect->Size(), engine::Vec2(64, 48));
}

TEST_F(Dialogues, AutoCloseCountsDownAndAnswersNoAfterFiveSeconds) {
    auto [d, autoRow] = MakeDialogue();
    d->Init("Rematch?", "", "Play again?", "Yes", "No", Record(), true);
    EXPECT_TRUE(autoRow->ActiveSelf());
    // Starts with the text Init wrote; the loop then adds a text only when it differs from the
    // last, so each count is listed once however many frames it stays up.
    std::vector<std::string> shown{d->autoText->text};
    // 260 frames of 0.02 s are 5.2 s, a little more than the 5 s needed, so a dialogue that fails
    // to answer ends the loop instead of hanging the test.
    for (int i = 0; i < 260 && answers.empty(); ++i) {
        Frames(1, 0.02f);
        if (d->autoText->text != shown.back()) shown.push_back(d->autoText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(answers, std::vector<int>{Dialogue::kNo});
    // The tolerance of 0.03 s leaves room for the answer to fall one 0.02 s frame early or late.
    EXPECT_NEAR(engine::Time::GameTime() - 0.6f, 5, 0.03) << "answered once 5 s have run";
    Frames(2, 0.02f);
    EXPECT_FALSE(d->Alive()) << "killed through the object provider";
    // The frames run after the answer must not produce a second one.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Dialogues, TheCounterRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float seconds;
        int shown;
    };
    // A half goes to the even side, so 4.5 and 3.5 both show 4 and 0.5 shows 0, while 2.51 and
    // 1.49 go to the nearest number. A time just below zero, -0.4, shows 0 and not a negative
    // count.
    for (const Case& k :
         {Case{4.5f, 4}, Case{3.5f, 4}, Case{2.51f, 3}, Case{0.5f, 0}, Case{1.49f, 1}, Case{-0.4f, 0}}) {
        EXPECT_EQ(Dialogue::AutoCount(k.seconds), k.shown) << k.seconds;
    }
}

TEST_F(Dialogues, TwoQuickPressesAnswerOnce) {
    for (bool withProvider : {true, false}) {
        SCOPED_TRACE(withProvider ? "killed through the provider" : "hidden without a provider");
        // Each turn needs a fresh engine. The first TearDown undoes the SetUp the framework ran,
        // and the framework's own TearDown undoes the last SetUp here, so the calls stay paired.
        TearDown();
        SetUp();
        // Without the provider nothing can kill the dialogue for it, so it has to hide itself.
        if (!withProvider) engine->DestroyImmediate(GameObjectProvider::Instance()->gameObject());
        auto [d, autoRow] = MakeDialogue();
        d->Init("Quit?", "", "Leave the game?", "Yes", "No", Record(), false, "ding");
        d->ButtonActSelect(Dialogue::kYes);
        // The second press comes in the same frame, before the dialogue is gone, and must be
        // dropped although it names the other button.
        d->ButtonActSelect(Dialogue::kNo);
        Frames(1, 0.02f);
        // A dialogue that still exists a frame later must ignore a third press as well.
        if (d->Alive()) d->ButtonActSelect(Dialogue::kYes);
        EXPECT_EQ(answers, std::vector<int>{0});
        if (withProvider) {
            Frames(1, 0.02f);
            EXPECT_FALSE(d->Alive());
        } else {
            EXPECT_FALSE(d->gameObject()->ActiveSelf());
        }
    }
}

TEST_F(Dialogues, OpeningPopsAndButtonsClickUnlessGivenTheirOwnSounds) {
    struct Case {
        const char* yesSound;
        const char* noSound;
        int answer;
        const char* played;
    };
    // Each sound belongs to one button: with "ding" for yes only, answer 0 plays "ding" but answer
    // 1 still plays "click".
    for (const Case& k : {Case{"", "", 0, "click"}, Case{"", "", 1, "click"}, Case{"ding", "", 0, "ding"},
                          Case{"ding", "", 1, "click"}, Case{"", "ding", 1, "ding"}}) {
        SCOPED_TRACE(std::string(k.yesSound) + "/" + k.noSound + " answer " + std::to_string(k.answer));
        mixer->ClearHistory();
        auto [d, autoRow] = MakeDialogue();
        d->Init("t", "", "m", "Yes", "No", Record(), false, k.yesSound, k.noSound);
        d->ButtonActSelect(k.answer);
        // The full list is compared, so one opening gives exactly one "pop", followed by one clip
        // for the press.
        EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"pop", k.played}));
    }
}

TEST_F(Dialogues, AReopenedDialogueForgetsTheLastOnesSounds) {
    auto [d, autoRow] = MakeDialogue();
    d->Init("t", "", "m", "Yes", "No", Record(), false, "ding", "ding");
    // Init is not called again, so the return to "click" has to come from switching the object off
    // and on.
    d->gameObject()->SetActive(false);
    d->gameObject()->SetActive(true);
    EXPECT_EQ(d->yesSound, "click");
    EXPECT_EQ(d->noSound, "click");
}

class DlgButtons : public Dialogues {};

TEST_F(DlgButtons, AnOverlappedPopupIsHiddenAnotherIsDestroyed) {
    for (bool overlapped : {true, false}) {
        SCOPED_TRACE(overlapped ? "overlapped: quit" : "killed");
        mixer->ClearHistory();
        answers.clear();
        GameObject* popup = GameObject::Create("popup");
        auto* close = popup->AddComponent<KvAnimateClose>();
        auto* b = popup->AddComponent<DlgButtonUI>();
        EXPECT_EQ(b->animateClose.Get(), close) << "found on the same object";
        b->isOverlappdUI = overlapped;
        b->Init(Record());
        b->ButtonActSelect(1);
        // A second press right after the first changes neither the answers nor the list of clips.
        b->ButtonActSelect(0);
        EXPECT_EQ(answers, std::vector<int>{1});
        EXPECT_EQ(PlayedClips(), std::vector<std::string>{"click"});
        Frames(2, 0.02f);
        if (overlapped) {
            ASSERT_TRUE(popup->Alive());
            EXPECT_FALSE(popup->ActiveSelf());
            popup->SetActive(true);  // reused: answers again
            // Init is not repeated: switching the popup on again is enough to accept a press, and
            // the handler from the first Init is still in place.
            b->ButtonActSelect(0);
            EXPECT_EQ(answers, (std::vector<int>{1, 0}));
        } else {
            EXPECT_FALSE(b->Alive());
        }
    }
}

TEST_F(DlgButtons, PressesDuringTheCloseAnimationAreIgnored) {
    GameObject* popup = GameObject::Create("popup");
    auto* close = popup->AddComponent<KvAnimateClose>();
    close->anim = popup->AddComponent<engine::Animator>();  // an exit that takes quitDuration
    auto* b = popup->AddComponent<DlgButtonUI>();
    b->clickSound = "ding";
    b->Init(Record());
    // With an animator the quit takes time, so the popup is still there when the press comes. The
    // press must give neither an answer nor its "ding".
    close->Quit();
    b->ButtonActSelect(0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(Dialogues, EnableAndCloseQuitsOrSwitchesOffTheNamedScreens) {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    // "shop" closes through its animation (still shown for a moment); "help" has no KvObject.
    GameObject* shop = GameObject::Create("shop");
    auto* shopClose = shop->AddComponent<KvAnimateClose>();
    shopClose->anim = shop->AddComponent<engine::Animator>();
    GameObject* help = GameObject::Create("help");
    GameObject* keep = GameObject::Create("keep");
    for (auto* go : {shop, help, keep}) gop->InsertObject(go);

    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced off" : "quit");
        // Both turns share these objects, so what the turn before closed is switched on again
        // first.
        for (auto* go : {shop, help, keep}) go->SetActive(true);
        Frames(1);
        GameObject* screen = GameObject::Create("result");
        // The component acts when its object is enabled, so the screen stays off until the names
        // and the flag are set.
        screen->SetActive(false);
        auto* c = screen->AddComponent<EnableAndCloseUI>();
        // "absent" was never inserted and must be passed over without harm; "keep" is inserted but
        // not named, so it must stay on.
        c->targetName = {"shop", "help", "absent"};
        c->forcedDisable = forced;
        screen->SetActive(true);
        EXPECT_FALSE(help->ActiveSelf());
        EXPECT_TRUE(keep->ActiveSelf());
        EXPECT_EQ(shop->ActiveSelf(), !forced) << "a quit runs the exit animation first";
        // Forcing switches the object off without starting a quit, so the flag stays false in that
        // turn.
        EXPECT_EQ(shopClose->isQuit, !forced);
        // 30 frames of 0.02 s give the exit animation 0.6 s to finish and hide the shop.
        Frames(30, 0.02f);
        EXPECT_FALSE(shop->ActiveSelf());
    }
}

TEST_F(Dialogues, PressAndPopShowsItsTargetOnlyWhileHeld) {
    GameObject* card = GameObject::Create("card");
    GameObject* button = GameObject::Create("hold");
    // Kept off until the target is set, because enabling the component is what hides the card.
    button->SetActive(false);
    auto* p = button->AddComponent<PressAndPopUI>();
    p->targetObj = card;
    button->SetActive(true);
    EXPECT_FALSE(card->ActiveSelf());
    p->PointDown();
    EXPECT_TRUE(card->ActiveSelf());
    p->PointUp();
    EXPECT_FALSE(card->ActiveSelf());
}

}  // namespace
