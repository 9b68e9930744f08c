// The list of points per kick, the wind sign and the point pop-ups.
#include <gtest/gtest.h>

#include "game/freekick/FreekickScoreListUI.h"
#include "game/freekick/HudFixture.h"
#include "game/freekick/ScorePop.h"
#include "game/freekick/WindIndicator.h"

using namespace hudtest;

// Exercises three small displays on hand-wired objects: the scrolling list of points, the wind
// sign with its animated arrow, and the pop-ups. Each fixture builds its display inactive, wires
// its fields and then shows it, so the component starts with everything in place. The list is
// driven by direct calls, and its texts change at once while positions and scales need frames to
// settle. The wind sign is driven through GameData's setter, which reaches it only while it is
// shown.
class ScoreListTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        list = Shown<FreekickScoreListUI>("scoreList", [&](FreekickScoreListUI& l) {
            for (int i = 0; i < 4; ++i) {
                lines.push_back(Text("line" + std::to_string(i)));
                l.scoreText.emplace_back(lines.back());
            }
            // Together with the interval this puts line i at y = -30 * i, so the four lines sit at
            // 0, -30, -60 and -90.
            l.startScorePos = {0, 0, 0};
            l.intervalScore = {0, -30, 0};
            // Called only once the lines and both positions are set. The tests index
            // scoreTextTrans, which is not filled here, so the component has to build it from a
            // complete scoreText.
            l.Awake();
        });
    }
    // Reads the texts in the list's present order from top to bottom, which changes when a line is
    // recycled.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : list->scoreText) out.push_back(t->text);
        return out;
    }
    FreekickScoreListUI* list = nullptr;
    // Keeps the order of creation and is never rotated, so lines[0] still names the first top line
    // after the list has recycled it.
    std::vector<engine::ui::Text*> lines;
};

TEST_F(ScoreListTest, ScoreLinesShowTheMultiplierFromComboTwo) {
    EXPECT_EQ(FreekickScoreListUI::ScoreLine(200, 0), "+200");
    EXPECT_EQ(FreekickScoreListUI::ScoreLine(200, 1), "+200");
    EXPECT_EQ(FreekickScoreListUI::ScoreLine(200, 2),
              "+200x1.5<color=yellow><size=18>(combo 2)</size></color>");
    EXPECT_EQ(FreekickScoreListUI::ScoreLine(100, 11),
              "+100x6.0<color=yellow><size=18>(combo 11)</size></color>");
    EXPECT_EQ(FreekickScoreListUI::ScoreLine(100, 25),
              "+100x6.0<color=yellow><size=18>(combo 25)</size></color>");
}

TEST_F(ScoreListTest, TheFifthEntryRecyclesTheTopLineToTheBottom) {
    for (const char* s : {"a", "b", "c", "d"}) list->EnterScoreString(std::string(s));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
    Frames(100, 0.02f);  // the scroll of the full list plays out
    list->EnterScoreString(std::string("e"));
    // The texts are in their new order at once, before any frame has run; only the movement waits
    // for the frames below.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d", "e"}));
    EXPECT_EQ(list->scoreText[3].Get(), lines[0]) << "the old top line is reused at the bottom";
    // The counter stops at the number of lines, so a full list reads 4 however many entries
    // follow.
    EXPECT_EQ(list->CurrentLine(), 4);

    Frames(100, 0.02f);
    // Every line moved one step up from its slot; the one now on top shrank away.
    for (int i = 0; i < 4; ++i) {
        const auto* t = list->scoreTextTrans[i]->transform();
        // From top to bottom the lines end at 30, 0, -30 and -60, which leaves the last slot at
        // -90 free for the next entry.
        EXPECT_NEAR(t->LocalPosition().y, -30.f * (i - 1), 1e-3) << i;
    }
    EXPECT_NEAR(list->scoreTextTrans[0]->transform()->LocalScale().x, 0, 1e-3);
    EXPECT_NEAR(list->scoreTextTrans[3]->transform()->LocalScale().x, 1, 1e-3) << "the new line popped back";
}

TEST_F(ScoreListTest, ResetClearsAndPlacesEveryLine) {
    list->EnterScoreString(120, 3);
    list->EnterScoreString(std::string("x"));
    // No frame has run since the two entries, so the reset comes while their animations have yet
    // to play.
    list->ResetScoreList();
    EXPECT_EQ(Texts(), (std::vector<std::string>(4, "")));
    EXPECT_EQ(list->CurrentLine(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(list->scoreTextTrans[i]->transform()->LocalPosition().y, -30.f * i, 1e-4);
        EXPECT_EQ(list->scoreTextTrans[i]->transform()->LocalScale(), engine::Vec3(1.f));
    }
    // The first entry after a reset goes to the top line again, and combo 3 gives 1 + 0.5 * 2 =
    // 2.0.
    list->EnterScoreString(120, 3);
    EXPECT_EQ(Texts()[0], "+120x2.0<color=yellow><size=18>(combo 3)</size></color>");
}

// The sign's anchor, text and arrow are separate objects, so a test can tell whether the sign is
// visible, what it says and which way the arrow is mirrored. GameData starts fresh from the base
// fixture.
class WindTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        anchor = engine::GameObject::Create("windAnchor");
        arrow = engine::GameObject::Create("arrow");
        anim = arrow->AddComponent<WindSeqAnim>();
        text = Text("windText");
        indicator = Shown<WindIndicator>("wind", [&](WindIndicator& w) {
            w.anchor.Reset(anchor);
            w.windText.Reset(text);
            w.WindSeqAnim.Reset(anim);
            w.windAnimAnchor.Reset(arrow);
        });
    }
    engine::GameObject *anchor = nullptr, *arrow = nullptr;
    WindSeqAnim* anim = nullptr;
    engine::ui::Text* text = nullptr;
    WindIndicator* indicator = nullptr;
};

TEST_F(WindTest, StrengthDirectionAndSpeedFollowTheWind) {
    struct Case {
        float wind;
        const char* text;
        float mirror, speed;
    };
    // The text drops the sign and keeps one decimal, the mirror is 1 for negative wind and -1 for
    // positive, and the speed is 5 plus the strength (3.2 gives 8.2). A wind of 0.04 reads as 0.0
    // but still shows the sign, since only exactly zero counts as calm.
    const Case cases[] = {{-3.2f, "3.2<size=18>m/s</size>", 1, 8.2f},
                          {4.96f, "5.0<size=18>m/s</size>", -1, 9.96f},
                          {0.04f, "0.0<size=18>m/s</size>", -1, 5.04f}};
    for (const Case& c : cases) {
        GameData::SetCurrentWind(c.wind);
        EXPECT_TRUE(anchor->ActiveSelf()) << c.wind;
        EXPECT_EQ(text->text, c.text) << c.wind;
        EXPECT_EQ(arrow->transform()->LocalScale().x, c.mirror) << c.wind;
        EXPECT_FLOAT_EQ(anim->frameSpeed, c.speed) << c.wind;
    }
    GameData::SetCurrentWind(0);
    EXPECT_FALSE(anchor->ActiveSelf()) << "calm air hides the sign";
}

TEST_F(WindTest, ShowsTheCurrentWindWhenShownAndStopsListeningWhenHidden) {
    indicator->gameObject()->SetActive(false);
    GameData::SetCurrentWind(2.f);
    // Nothing has been written since the text was made: the sign was first shown in calm air, and
    // it missed this change while hidden.
    EXPECT_EQ(text->text, "");
    indicator->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "2.0<size=18>m/s</size>");
}

TEST_F(HudTest, WindAnimationStepsThroughItsFramesAtItsSpeed) {
    auto* obj = engine::GameObject::Create("seq");
    auto* image = obj->AddComponent<engine::ui::Image>();
    auto* anim = obj->AddComponent<WindSeqAnim>();
    anim->frames = {"w0", "w1", "w2"};
    // Called by hand because the component was already enabled when it was added, before it had
    // any frames to show.
    anim->OnEnable();
    EXPECT_EQ(image->sprite, "w0");
    anim->SetFrameSpeed(10);
    // Four steps from w0 run through w1, w2 and w0 again to w1, so the wrap at the end is covered
    // too.
    Frames(4, 0.1f);  // four frames of the animation at ten a second
    EXPECT_EQ(anim->CurrentFrame(), 1);
    EXPECT_EQ(image->sprite, "w1");
}

TEST_F(HudTest, PopUpsWriteTheirArgumentAndCloseByThemselves) {
    auto* obj = engine::GameObject::Create("scorePop");
    auto* text = obj->AddComponent<engine::ui::Text>();
    auto* pop = obj->AddComponent<ScorePop>();
    obj->SetActive(false);
    pop->Startup(engine::Value(std::string("1,200")));
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(text->text, "+1,200");
    // Two seconds in all, enough for the pop-up to hide its object with no call from outside.
    Frames(10, 0.2f);
    EXPECT_FALSE(obj->ActiveSelf());

    auto* bonusObj = engine::GameObject::Create("bonusTimePop");
    auto* bonusText = bonusObj->AddComponent<engine::ui::Text>();
    bonusObj->AddComponent<BonusTimePop>()->Startup(engine::Value(std::string("15")));
    EXPECT_EQ(bonusText->text, "Time+15");
}
