/*
 * Checks two number displays: a counter that runs from one value to the next, and a percent label
 * with a small last part. The counter shows its first value after being enabled at once and
 * animates later ones through a tween on its object, with one effect at the start and another at
 * the end. Tests advance it in fixed frames and look at the value in between as well as the final
 * text. The percent label has no animation and is checked from a table of cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/KvNumberCounting.h"
#include "game/ui/PercentText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/EngineTweens.h"
#include "platform/ui/Text.h"
#include "support/EnableCounter.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ui::Text;

using testsupport::EnableCounter;

class NumberCountingTest : public testsupport::EngineTest {
  protected:
    KvNumberCounting* MakeCounter() {
        GameObject* go = GameObject::Create("coins");
        // Built inactive so that the counter is first enabled with its label and effects
        // connected.
        go->SetActive(false);
        label = go->AddComponent<Text>();
        auto* counter = go->AddComponent<KvNumberCounting>();
        GameObject* effect = GameObject::Create("sparkle");
        effect->SetActive(false);
        // Counts how often the effect is switched on, which tells a replay apart from an effect
        // that simply stayed active.
        effectCount = effect->AddComponent<EnableCounter>();
        // Left active on purpose: the counter has to hide it when enabled, as the tests expect.
        endEffect = GameObject::Create("shine");
        counter->effectObject = effect;
        counter->endEffectbject = endEffect;
        go->SetActive(true);
        return counter;
    }
    Text* label = nullptr;
    EnableCounter* effectCount = nullptr;
    GameObject* endEffect = nullptr;
};

TEST_F(NumberCountingTest, NumberTextShortensAboveTheLimitAndAppliesTheFormats) {
    struct Case {
        int limit;
        std::string format, shortFormat;
        int64_t n;
        std::string text;
    };
    // The limit itself is not shortened: 9999 stays whole while 12000 becomes "12K", and a limit
    // of 0 turns shortening off. A shortened number ignores the normal format, so "{0:n0} coins"
    // does not add "coins" to "12K"; only the short format applies to it. The sign belongs to the
    // number, so "+{0}" with -5 gives "+-5".
    const Case cases[] = {
        {9999, "", "", 12000, "12K"},
        {9999, "", "", 9000, "9000"},
        {9999, "", "", 9999, "9999"},
        {1000, "", "", 1500, "1.5K"},
        {0, "", "", 2500000, "2500000"},
        {9999, "{0:n0} coins", "", 12000, "12K"},
        {9999, "{0:n0} coins", "x{0}", 12000, "x12K"},
        {9999, "{0:n0} coins", "x{0}", 9000, "9,000 coins"},
        {0, "+{0}", "", -5, "+-5"},
    };
    GameObject* go = GameObject::Create("n");
    auto* counter = go->AddComponent<KvNumberCounting>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        counter->shortingLimit = c.limit;
        counter->formatString = c.format;
        counter->shortingFormayString = c.shortFormat;
        EXPECT_EQ(counter->NumberText(c.n), c.text);
    }
}

TEST_F(NumberCountingTest, FirstValueShowsAtOnceAndLaterOnesCountOnRealTime) {
    auto* counter = MakeCounter();
    counter->shortingLimit = 9999;
    EXPECT_FALSE(endEffect->ActiveSelf());

    // The first value appears without a count, so the start effect must not play.
    counter->SetVal(12000);
    EXPECT_EQ(label->text, "12K");
    EXPECT_EQ(effectCount->enables, 0);

    // The game is paused behind a dialogue: the count still runs.
    engine::Time::SetTimeScale(0);
    counter->SetVal(9000);
    EXPECT_EQ(effectCount->enables, 1);
    // Ten frames of 0.02 s make 0.2 s, which is partway through the count. The 20 frames further
    // down bring it to 0.6 s, past its end.
    Frames(10, 0.02f);
    EXPECT_GT(counter->animNum, 0);
    // The value shown at once is not used as a starting point: this count climbs from below 9000
    // and does not fall from 12000.
    EXPECT_LT(counter->animNum, 9000);
    EXPECT_EQ(label->text, std::to_string(counter->animNum));
    EXPECT_FALSE(endEffect->ActiveSelf());
    Frames(20, 0.02f);
    EXPECT_EQ(label->text, "9000");
    EXPECT_TRUE(endEffect->ActiveSelf());
    EXPECT_EQ(counter->Val(), 9000);

    // Counts start where the last one got to.
    counter->SetVal(20000);
    Frames(1, 0.02f);
    // Already above 9000 after one frame, so the count went on from the last result and did not
    // start again at 0.
    EXPECT_GT(counter->animNum, 9000);
    Frames(30, 0.02f);
    EXPECT_EQ(label->text, "20K");
}

TEST_F(NumberCountingTest, SettingTheSameValueAgainStartsNoCount) {
    auto* counter = MakeCounter();
    counter->SetVal(100);
    counter->SetVal(300);
    Frames(30, 0.02f);
    ASSERT_EQ(label->text, "300");
    // Remembered here because the count from 100 to 300 has already played the effect.
    const int replays = effectCount->enables;

    counter->SetVal(300);
    EXPECT_FALSE(tween::Tweens().IsTweening(counter->gameObject()));
    EXPECT_EQ(effectCount->enables, replays);
    EXPECT_EQ(label->text, "300");
}

TEST_F(NumberCountingTest, ImmediateValueStopsTheCountAndReopeningShowsAtOnce) {
    auto* counter = MakeCounter();
    counter->SetVal(100);
    counter->SetVal(5000);
    // Stops at 0.1 s, while the count to 5000 is still running, so a tween left alive would
    // overwrite 42 during the later frames.
    Frames(5, 0.02f);
    counter->SetImmediatlyVal(42);
    EXPECT_EQ(label->text, "42");
    Frames(40, 0.02f);
    EXPECT_EQ(label->text, "42");
    EXPECT_EQ(counter->ImmediatlyVal(), 42);

    // Hiding makes the next value count as a first one again, so 777 appears directly with no
    // tween.
    counter->gameObject()->SetActive(false);
    counter->gameObject()->SetActive(true);
    counter->SetVal(777);
    EXPECT_EQ(label->text, "777");
    EXPECT_FALSE(tween::Tweens().IsTweening(counter->gameObject()));
}

TEST_F(NumberCountingTest, EffectLabelRepeatsTheNumber) {
    GameObject* go = GameObject::Create("coins");
    go->SetActive(false);
    label = go->AddComponent<Text>();
    auto* counter = go->AddComponent<KvNumberCounting>();
    GameObject* echo = GameObject::Create("echo");
    counter->effectLable = echo->AddComponent<Text>();
    go->SetActive(true);
    // The echo starts hidden and is switched on by the first value.
    EXPECT_FALSE(echo->ActiveSelf());

    counter->SetVal(250);
    EXPECT_TRUE(echo->ActiveSelf());
    EXPECT_EQ(counter->effectLable->text, "250");
    counter->SetText("raw");
    EXPECT_EQ(counter->Text(), "raw");
}

TEST(PercentTextTest, SmallDecimalAndSignOrThePlainPercentFormat) {
    struct Case {
        int lowTextSize;
        std::string prefix;
        float val;
        std::string text;
    };
    // With a small size set, the text is split after the decimal point: 0.123 is 12.3 percent, so
    // "12." stays large and "3%" goes inside the size tag. Rounding to one decimal comes first, so
    // 12.99 becomes 13.0 and loses its decimal, and 0.49 becomes 0.5. A size of 0 gives the plain
    // form, which keeps the decimal even for 0.0.
    const Case cases[] = {
        {30, "", 0.5f, "50<size=30>%</size>"},
        {30, "", 0.123f, "12.<size=30>3%</size>"},
        {30, "", 0.1299f, "13<size=30>%</size>"},
        {30, "", 1.f, "100<size=30>%</size>"},
        {30, "+", 0.0049f, "+0.<size=30>5%</size>"},
        {0, "", 0.f, "0.0 %"},
        {0, "", 0.123f, "12.3 %"},
        {0, "bonus ", 0.25f, "bonus 25.0 %"},
    };
    // This test uses no fixture, so it needs its own engine, alive before the first object is
    // created.
    engine::Engine eng;
    GameObject* go = GameObject::Create("percent");
    auto* text = go->AddComponent<Text>();
    auto* percent = go->AddComponent<PercentText>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        percent->lowTextSize = c.lowTextSize;
        percent->prefix = c.prefix;
        percent->SetVal(c.val);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(percent->Val(), c.val);
    }
}

}  // namespace
