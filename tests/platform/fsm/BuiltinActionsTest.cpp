/*
 * Runs the built-in actions SendEvent, Wait, SetVariable, Compare and Log inside small graphs and
 * judges them by the state the machine ends in, the values of variables or the journal. OneState
 * wraps an action list in a graph whose events lead to B or C, so an action that sends its event
 * shows as a state change. Time passes through the arguments of Update, so the timer tests need no
 * real waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FsmFixture.h"

namespace fsm::testing {
namespace {

using ::testing::ElementsAre;

// One state "A" holding `actions`, leaving on any of the events below; "B" and "C" are targets.
std::string OneState(const std::string& variables, const std::string& actions) {
    // Both strings are pasted in as raw JSON: `variables` is a comma-separated run of members and
    // may be empty, `actions` a comma-separated run of objects.
    return R"({"name": "g", "start": "A", "variables": {)" + variables + R"(},
        "states": {"A": {"actions": [)" +
           actions + R"(], "transitions": {"YES": "B", "NO": "C", "GO": "B"}},
                   "B": {"transitions": {"BACK": "A"}}, "C": {}}})";
}

TEST_F(FsmTest, SendEventWithoutDelayFiresOnEntry) {
    auto m = Make(OneState("", R"({"type": "SendEvent", "params": {"event": "GO"}})"));
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, DelayedSendEventFiresAfterItsDelayAndRestartsOnReentry) {
    auto m = Make(OneState(R"("delay": {"type": "float", "value": 0.5})",
                           R"({"type": "SendEvent", "params": {"event": "GO", "delay": {"var": "delay"}}})"));
    m->Start();
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "A");
    // 0.25 and 0.5 are exact in binary, so the sum lands right on the delay, and reaching it is
    // enough to fire.
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "B");
    m->SendEvent("BACK");
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "A");  // the timer starts again with each visit
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, DelayedSendEventIsCancelledWhenTheStateIsLeftFirst) {
    // B answers LATE by going to Wrong, so a timer that survived leaving A would be seen.
    auto m = Make(R"({"name": "g", "start": "A",
        "states": {"A": {"actions": [{"type": "SendEvent", "params": {"event": "LATE", "delay": 1}}],
                         "transitions": {"AWAY": "B"}},
                   "B": {"transitions": {"LATE": "Wrong"}}, "Wrong": {}}})");
    m->Start();
    m->Update(0.5f);
    m->SendEvent("AWAY");
    m->Update(1);
    m->Update(1);
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, RealTimeTimersFollowTheUnscaledClock) {
    auto m = Make(
        OneState("", R"({"type": "Wait", "params": {"time": 1, "realTime": true, "finishEvent": "GO"}})"));
    m->Start();
    // The second argument is the unscaled step, which a realTime timer counts; the first, scaled
    // one is 0 here.
    m->Update(0, 0.5f);  // game paused, real time running
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->Update(0, 0.5f);
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, WaitFinishesAfterItsTimeSoTheStateMovesOnByFinished) {
    auto m = Make(R"({"name": "g", "start": "A",
        "states": {"A": {"actions": [{"type": "Wait", "params": {"time": 1}},
                                     {"type": "Wait", "params": {"time": 0.5, "finishEvent": "HALF"}}],
                         "transitions": {"FINISHED": "B"}},
                   "B": {}}})");
    m->Start();
    m->Update(0.5f);  // HALF is not handled by A and is ignored
    EXPECT_EQ(m->ActiveStateName(), "A");
    // At 0.75 s the shorter Wait is done and the longer is not; FINISHED needs both.
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->Update(0.25f);
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, SetVariableCopiesALiteralOrAnotherVariable) {
    auto m =
        Make(OneState(R"("a": {"type": "vec3"}, "b": {"type": "string", "value": "x"},
                              "c": {"type": "string"}, "d": {"type": "float"})",
                      R"({"type": "SetVariable", "params": {"variable": {"var": "a"}, "value": [1, 2, 3]}},
                              {"type": "SetVariable", "params": {"variable": {"var": "c"}, "value": {"var": "b"}}},
                              {"type": "SetVariable", "params": {"variable": {"var": "d"}, "value": 4}})"));
    // All three run on entry. The whole number 4 becomes 4.0 because `d` is a float.
    m->Start();
    EXPECT_EQ(m->GetVariable<engine::Vec3>("a"), engine::Vec3(1, 2, 3));
    EXPECT_EQ(m->GetVariable<std::string>("c"), "x");
    EXPECT_EQ(m->GetVariable<float>("d"), 4.f);
    EXPECT_EQ(m->ActiveStateName(), "A");  // A has no FINISHED transition
}

TEST_F(FsmTest, SetVariableEveryFrameFollowsItsSource) {
    auto m = Make(OneState(R"("src": {"type": "int"}, "dst": {"type": "int"})",
                           R"({"type": "SetVariable",
                               "params": {"variable": {"var": "dst"}, "value": {"var": "src"}, "everyFrame": true}})"));
    m->Start();
    // Setting the source alone changes nothing in `dst`; the copy is made in the next Update.
    m->SetVariable("src", 5);
    EXPECT_EQ(m->GetVariable<int>("dst"), 0);
    m->Update(0.1f);
    EXPECT_EQ(m->GetVariable<int>("dst"), 5);
}

// `current` and `value` are JSON text, so a string case carries its own quotes inside the C++
// literal.
struct CompareCase {
    const char* type;
    const char* current;
    const char* op;
    const char* value;
    const char* expected;  // the state reached: B for true, C for false
};
// GoogleTest finds this by argument-dependent lookup and prints a readable case instead of raw
// bytes.
void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.type << " " << c.current << " " << c.op << " " << c.value;
}

class FsmCompareTest : public FsmTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(FsmCompareTest, SendsTheEventOfTheOutcome) {
    const CompareCase& c = GetParam();
    std::string vars = std::string(R"("v": {"type": ")") + c.type + R"(", "value": )" + c.current + "}, " +
                       R"("w": {"type": ")" + c.type + R"(", "value": )" + c.value + "}";
    // Kept in a named string because the loop holds a pointer into it. Each case runs twice,
    // against the literal and against the variable `w` with the same value.
    std::string value = std::string(R"({"var": "w"})");
    for (const char* literalOrVariable : {c.value, value.c_str()}) {
        auto m = Make(OneState(
            vars, std::string(R"({"type": "Compare", "params": {"variable": {"var": "v"}, "op": ")") + c.op +
                      R"(", "value": )" + literalOrVariable +
                      R"(, "trueEvent": "YES", "falseEvent": "NO"}})"));
        // Make returns null on a load error, which must not be dereferenced below.
        ASSERT_TRUE(m);
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), c.expected)
            << c.type << " " << c.current << " " << c.op << " " << literalOrVariable;
    }
}

// Equal operands such as 3 >= 3 and 3 < 3 check that the bound falls on the right side. Strings,
// bools and vectors appear with == alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FsmCompareTest,
    ::testing::Values(CompareCase{"int", "3", ">=", "3", "B"}, CompareCase{"int", "2", ">=", "3", "C"},
                      CompareCase{"int", "2", "<", "3", "B"}, CompareCase{"int", "3", "<", "3", "C"},
                      CompareCase{"float", "0.5", "<=", "0.5", "B"},
                      CompareCase{"double", "1.5", ">", "1.25", "B"}, CompareCase{"int", "1", "!=", "1", "C"},
                      CompareCase{"string", "\"vs\"", "==", "\"vs\"", "B"},
                      CompareCase{"string", "\"vs\"", "==", "\"single\"", "C"},
                      CompareCase{"bool", "true", "==", "false", "C"},
                      CompareCase{"vec2", "[1, 2]", "==", "[1, 2]", "B"}));

TEST_F(FsmTest, CompareWithOneEventStaysPutOnTheOtherOutcome) {
    // `op` is left out and means equality: 1 == 2 is false, and no falseEvent is given to leave
    // on.
    auto m = Make(OneState(
        R"("n": {"type": "int", "value": 1})",
        R"({"type": "Compare", "params": {"variable": {"var": "n"}, "value": 2, "trueEvent": "YES"}})"));
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "A");
}

TEST_F(FsmTest, CompareEveryFrameWatchesTheVariable) {
    // `ready` has no value and starts false. everyFrame repeats the comparison in later updates,
    // so the change made after entry is noticed.
    auto m = Make(OneState(R"("ready": {"type": "bool"})", R"({"type": "Compare",
        "params": {"variable": {"var": "ready"}, "value": true, "trueEvent": "YES", "everyFrame": true}})"));
    m->Start();
    m->Update(0.1f);
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->SetVariable("ready", true);
    m->Update(0.1f);
    EXPECT_EQ(m->ActiveStateName(), "B");
}

TEST_F(FsmTest, LogWritesTextOrAVariableThroughTheSink) {
    auto m = Make(OneState(R"("n": {"type": "int", "value": 42})",
                           R"({"type": "Log", "params": {"text": "kick off"}},
                              {"type": "Log", "params": {"text": {"var": "n"}}})"));
    // Removes the fixture's listener, whose line for entering A would otherwise stand in the
    // journal too.
    m->SetStateChangeListener({});
    m->Start();
    EXPECT_THAT(Take(), ElementsAre("kick off", "42"));
}

}  // namespace
}  // namespace fsm::testing
