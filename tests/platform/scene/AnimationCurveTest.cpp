#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/scene/AnimationCurve.h"

using namespace engine;
using nlohmann::json;

namespace {

AnimationCurve ParseCurve(const char* text) {
    return AnimationCurve::FromJson(json::parse(text), ContentWhere{"test.json", "", "", "c"});
}

TEST(AnimationCurve, LinearMidpointsAndFlatOutsideTheKeys) {
    const AnimationCurve c = ParseCurve("[[0, 0], [0.5, 2], [1, 0]]");
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(-3.f), 0.f);
    EXPECT_FLOAT_EQ(c.Evaluate(9.f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
}

TEST(AnimationCurve, SmoothEasesAtTheEndsAndNeverSwingsPastAKey) {
    const AnimationCurve ease = ParseCurve(R"({"interpolation": "smooth", "keys": [[0, 0], [1, 1]]})");
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f) << "smoothstep between two flat ends";

    // A jump: a peak in the middle is flat, so the top of the arc is the key itself.
    const AnimationCurve jump =
        ParseCurve(R"({"interpolation": "smooth", "keys": [[0, 0], [0.3, 0.8], [0.6, 0]]})");
    EXPECT_FLOAT_EQ(jump.Evaluate(0.3f), 0.8f);
    float top = 0;
    for (int i = 0; i <= 600; ++i) top = std::max(top, jump.Evaluate(i * 0.001f));
    EXPECT_FLOAT_EQ(top, 0.8f);
    EXPECT_FLOAT_EQ(jump.Evaluate(0.15f), jump.Evaluate(0.45f)) << "symmetric keys give a symmetric arc";

    // Rising then holding: the middle key's slope is limited, so the path stays within [0, 1].
    const AnimationCurve hold =
        ParseCurve(R"({"interpolation": "smooth", "keys": [[0, 0], [0.1, 0.9], [1, 1], [2, 1]]})");
    for (int i = 0; i <= 200; ++i) {
        const float v = hold.Evaluate(i * 0.01f);
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 1.f + 1e-6f) << "at " << i * 0.01f;
    }
}

// A key added later changes the slopes its neighbours take: the curve must run as if it had been
// made with all its keys at once.
TEST(AnimationCurve, KeysAddedLaterShapeTheSmoothPathAsKeysGivenAtOnce) {
    const AnimationCurve whole =
        ParseCurve(R"({"interpolation": "smooth", "keys": [[0, 0], [0.4, 1], [0.7, 3], [1, 4]]})");
    AnimationCurve built({{0, 0, {}, {}}, {1, 4, {}, {}}}, CurveInterpolation::Smooth);
    built.AddKey(0.7f, 3);
    built.AddKey(0.4f, 1);
    AnimationCurve copied = built;
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(built.Evaluate(i * 0.01f), whole.Evaluate(i * 0.01f)) << "at " << i * 0.01f;
        EXPECT_EQ(copied.Evaluate(i * 0.01f), whole.Evaluate(i * 0.01f)) << "at " << i * 0.01f;
    }
}

TEST(AnimationCurve, ExplicitTangentsStepsAndOrder) {
    // A straight line written as a smooth curve with its own slopes.
    const AnimationCurve line = ParseCurve(R"({"interpolation": "smooth", "keys": [
        {"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 2, "inTangent": 2}]})");
    EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6f);

    // Keys given out of order are sorted; two keys at one time make a step.
    const AnimationCurve step = ParseCurve("[[1, 5], [0, 0], [1, 10], [2, 10]]");
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.f), 10.f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 10.f);

    AnimationCurve built;
    built.AddKey(1, 1);
    built.AddKey(0, 3);
    EXPECT_FLOAT_EQ(built.StartTime(), 0.f);
    EXPECT_FLOAT_EQ(built.Evaluate(0.5f), 2.f);
}

TEST(AnimationCurve, JsonRoundTripAndFaults) {
    const AnimationCurve c =
        ParseCurve(R"({"interpolation": "smooth", "keys": [[0, 1], {"time": 2, "value": 3, "inTangent": 0}]})");
    const AnimationCurve back = AnimationCurve::FromJson(c.ToJson(), {});
    EXPECT_EQ(back.Interpolation(), CurveInterpolation::Smooth);
    for (float t : {0.f, 0.7f, 1.3f, 2.f}) EXPECT_FLOAT_EQ(back.Evaluate(t), c.Evaluate(t));

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {
        {R"("flat")", "list of keys"},
        {R"([[0]])", "[time, value]"},
        {R"([[0, "a"]])", "[time, value]"},
        {R"({"keys": [[0, 0]], "interpolation": "cubic"})", "unknown interpolation"},
        {R"({"kyes": [[0, 0]]})", "unknown key 'kyes'"},
        {R"([{"time": 0}])", "value"},
    };
    for (const Bad& b : cases) {
        try {
            ParseCurve(b.text);
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
