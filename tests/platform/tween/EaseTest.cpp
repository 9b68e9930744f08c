/*
 * Checks the easing functions and the keyed curve against values known in advance. A table fixes
 * the midpoint of each ease it lists, and the tests after it compare eases with their mirror
 * images, vary the parameters and turn names into values and back. The curve tests use a few keys
 * each, so the expected numbers can be worked out in the head. The constant table is the only
 * thing declared outside the tests, and nothing changes it, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace tween {
namespace {

// The midpoint belongs to the default parameter of the ease; for the Back forms another overshoot
// would give another number.
struct EaseCase {
    Ease ease;
    float mid;  // value at t = 0.5
};

// Midpoints worked out by hand from the textbook formulas.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(EaseName(c.ease));
        const float p = DefaultEaseParameter(c.ease);
        // The ends need checking apart from the midpoint: the exponential formula 2^(10(t-1))
        // gives 0.03125 at t = 0.5 as listed, but about 0.001 at t = 0, well outside this
        // tolerance, unless the start is treated specially.
        EXPECT_NEAR(Evaluate(c.ease, 0.f, p), 0.f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 1.f, p), 1.f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f, p), c.mid, 1e-5f);
    }
}

// The rule is out(t) = 1 - in(1 - t). For the quadratic pair at t = 0.3 that is 1 - 0.7 * 0.7 =
// 0.51. Both sides get the same parameter, as the mirror only holds for equal shapes.
TEST(Ease, InAndOutFormsMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                             {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                             {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
                             {Ease::InCirc, Ease::OutCirc},   {Ease::InElastic, Ease::OutElastic},
                             {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(EaseName(pair[0]));
        const float p = DefaultEaseParameter(pair[0]);
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(Evaluate(pair[1], t, p), 1.f - Evaluate(pair[0], 1.f - t, p), 1e-5f) << "t=" << t;
    }
}

TEST(Ease, ParametersShapeBackAndElastic) {
    // A larger overshoot dips further below the start.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f, 3.f), Evaluate(Ease::InBack, 0.3f, kDefaultOvershoot));
    // By hand: 1 - 0.5^3 = 0.875, the same as OutCubic in the table.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.f), 0.875f, 1e-6f);  // no overshoot: plain cubic
    // A bigger amplitude swings further past the end; a shorter period swings more often.
    auto peak = [](float amplitude, float period) {
        // The highest of 1001 samples. The curve ends at 1, so the result is about 1 even without
        // a swing, and only the part above 1 tells of the amplitude.
        float m = 0.f;
        for (int i = 0; i <= 1000; ++i)
            m = std::max(m, Evaluate(Ease::OutElastic, i / 1000.f, amplitude, period));
        return m;
    };
    auto crossings = [](float period) {
        // Counts neighbouring samples that lie on different sides of the end value 1. With steps
        // of 0.001 even a period of 0.1 spans about a hundred samples, so no swing slips between
        // two of them.
        int n = 0;
        for (int i = 1; i <= 1000; ++i)
            n += (Evaluate(Ease::OutElastic, (i - 1) / 1000.f, 1.f, period) < 1.f) !=
                 (Evaluate(Ease::OutElastic, i / 1000.f, 1.f, period) < 1.f);
        return n;
    };
    EXPECT_GT(peak(2.f, 0.3f), peak(1.f, 0.3f) + 0.2f);
    // A third of the period gives roughly three times the crossings; asking for more than twice
    // leaves room for those cut off at the ends.
    EXPECT_GT(crossings(0.1f), 2 * crossings(0.3f));
}

TEST(Ease, NamesRoundTrip) {
    // Relies on the values running from 0 to Custom without gaps. An ease added after Custom would
    // not be reached.
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        const auto e = static_cast<Ease>(i);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(e), parsed)) << EaseName(e);
        EXPECT_EQ(parsed, e);
    }
    // A failed parse must leave the output as it was. Names are matched with their case, and a
    // null name is refused like an unknown one.
    Ease untouched = Ease::OutBounce;
    EXPECT_FALSE(ParseEase("outsine", untouched));
    EXPECT_FALSE(ParseEase(nullptr, untouched));
    EXPECT_EQ(untouched, Ease::OutBounce);
}

TEST(EaseCurve, InterpolatesLinearlyBetweenKeysAndHoldsOutside) {
    const EaseCurve curve({{1.f, 1.f}, {0.f, 0.f}, {0.5f, 0.8f}});  // out of order on purpose
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.f);
    // Halfway from 0 to 0.8 is 0.4, and below, halfway from 0.8 to 1 is 0.9. Both need the keys
    // sorted by time first.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 1.f);
}

TEST(EaseCurve, NormalisedTimeSpansTheKeys) {
    const EaseCurve seconds({{0.f, 0.f}, {2.f, 1.f}});
    EXPECT_FLOAT_EQ(seconds.EvaluateNormalized(0.5f), 0.5f);
    // The span is 1 to 3, so 0.25 stands for time 1.5, a quarter of the way up. A curve without
    // keys returns the normalised time unchanged, but 0 from plain Evaluate.
    const EaseCurve late({{1.f, 0.f}, {3.f, 1.f}});
    EXPECT_FLOAT_EQ(late.EvaluateNormalized(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(EaseCurve().EvaluateNormalized(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.3f), 0.f);
}

TEST(EaseCurve, KeysAtTheSameTimeMakeAStep) {
    // The two keys at 0.5 must keep their given order; swapped, the curve would already climb
    // towards 1 in the first half. The value at exactly 0.5 is not pinned down.
    const EaseCurve step({{0.f, 0.f}, {0.5f, 0.f}, {0.5f, 1.f}, {1.f, 1.f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0.f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.51f), 1.f);
}

}  // namespace
}  // namespace tween
