#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/BridgeFixture.h"
#include "game/match/DataClassFixture.h"
#include "game/persistence/StartFlag.h"

namespace {

using testsupport::BridgeStandIn;
using testsupport::BridgeTest;

// One variable for each case: "i" and "f" receive results of the right and wrong type, "a" is an
// int argument of 4, and "name" holds a method name.
constexpr const char* kVars =
    R"("i": {"type": "int"}, "f": {"type": "float"}, "a": {"type": "int", "value": 4},
                                 "name": {"type": "string", "value": "Sum"})";

// One call and the exact text its check must give. The action type and its JSON parameters are
// also used as the trace label when a row fails.
struct CheckRow {
    const char* type;
    const char* params;
    const char* expected;
};

TEST_F(BridgeTest, ErrorCheckAnswersTheFirstFaultWithItsText) {
    StandIn("GameControl");
    // Texts are compared character for character, including the spelling "paramaters". Parameters
    // are numbered from 1, and types must match exactly: an int variable is refused for the float
    // argument of Half.
    const std::vector<CheckRow> rows = {
        {"PMGameControl",
         R"({"methodName": "Sum", "parameters": [1, {"var": "a"}], "storeResult": {"var": "i"}})", ""},
        {"PMGameControl", R"({"methodName": {"var": "name"}, "parameters": [1, 2]})", ""},
        {"PMGameControl", R"({"methodName": "Bump"})", ""},
        {"PMGameControl", R"({"methodName": "Sum", "parameters": [1]})",
         "Parameter count does not match method.\nMethod has 2 parameters.\nYou specified 1 paramaters."},
        {"PMGameControl", R"({"methodName": "Bump", "parameters": [1]})",
         "Parameter count does not match method.\nMethod has 0 parameters.\nYou specified 1 paramaters."},
        {"PMGameControl", R"({"methodName": "Sum", "parameters": [1, "two"]})",
         "Parameters do not match method signature.\nParameter 2 (string) should be of type: int"},
        {"PMGameControl", R"({"methodName": "Half", "parameters": [{"var": "a"}]})",
         "Parameters do not match method signature.\nParameter 1 (int) should be of type: float"},
        {"PMGameControl", R"({"methodName": "Sum", "parameters": [1, 2], "storeResult": {"var": "f"}})",
         "Store Result is of the wrong type.\nIt should be of type: int"},
        {"PMGameControl", R"({"methodName": "Bump", "storeResult": {"var": "i"}})",
         "Method does not have return.\nSpecify 'none' in Store Result."},
        {"PMGameControl", R"({"methodName": "Bumpp"})", "Method Name is invalid: Bumpp\n"},
        {"PMGameControlBoolTest", R"({"methodName": "Flag", "trueEvent": "YES"})", ""},
        {"PMGameControlBoolTest", R"({"methodName": "Answer", "trueEvent": "YES"})",
         "Method result is of the wrong type.\nIt should be of type: bool"},
        {"PMGameControlIntTest", R"({"methodName": "Answer", "compareTo": [0], "sendEvent": ["ZERO"]})", ""},
        {"PMGameControlIntTest", R"({"methodName": "Bump", "compareTo": [0], "sendEvent": ["ZERO"]})",
         "Method result is of the wrong type.\nIt should be of type: int"},
    };
    // The machine is loaded but not started, since the check needs no run.
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.params);
        LoadOne(row.type, row.params, kVars);
        EXPECT_EQ(Call().ErrorCheck(), row.expected);
    }
}

TEST_F(BridgeTest, MisspelledMethodFinishesAtOnceWithoutACall) {
    BridgeStandIn* target = StandIn("GameControl");
    // Asking for every frame does not hold the state open when the method cannot be found: the
    // action finishes and the graph goes on to Done.
    fsm::StateMachine& m = LoadOne("PMGameControl", R"({"methodName": "Bumpp", "everyFrame": true})");
    m.Start();
    EXPECT_EQ(m.ActiveStateName(), "Done");
    EXPECT_EQ(Call().errorString, "Method Name is invalid: Bumpp\n");
    EXPECT_EQ(target->calls, 0);
}

TEST_F(BridgeTest, MissingSingletonLeavesTheTextAndTheGraphGoesOn) {
    fsm::StateMachine& m = LoadOne("PMGameControl", R"({"methodName": "Bump"})");
    // Nothing has been published under this name, so the call has no target.
    m.Start();
    EXPECT_EQ(m.ActiveStateName(), "Done");
    EXPECT_EQ(Call().errorString, "Behaviour is invalid!\n");
    // The check builds its answer anew, while errorString gathers text over the runs. That is why
    // the next pass shows the line twice there.
    EXPECT_EQ(Call().ErrorCheck(), "Behaviour is invalid!\n");

    // Failing again against the same (absent) target adds to the text; a target that turns up
    // clears it and is called.
    m.SendEvent("AGAIN");
    EXPECT_EQ(Call().errorString, "Behaviour is invalid!\nBehaviour is invalid!\n");
    BridgeStandIn* target = StandIn("GameControl");
    m.SendEvent("AGAIN");
    EXPECT_EQ(Call().errorString, "");
    EXPECT_EQ(target->calls, 1);
}

TEST_F(BridgeTest, CallReadsArgumentsAfreshAndStoresTheResult) {
    BridgeStandIn* target = StandIn("SubGameControl");
    fsm::StateMachine& m = LoadOne(
        "PMSubGameControl",
        R"({"methodName": "Sum", "parameters": [{"var": "a"}, 5], "storeResult": {"var": "i"}})", kVars);
    m.Start();
    // The variable starts at 4, so the sum is 4 + 5 = 9. After it is set to 10, the second entry
    // must give 10 + 5 = 15, which fails if the first arguments are kept.
    EXPECT_EQ(m.GetVariable<int>("i"), 9);
    ASSERT_EQ(Call().parametersArray.size(), 2u);

    m.SetVariable("a", 10);
    m.SendEvent("AGAIN");
    EXPECT_EQ(m.GetVariable<int>("i"), 15);
    EXPECT_EQ(target->calls, 2);
}

TEST_F(BridgeTest, NewSingletonReplacesTheCachedTarget) {
    BridgeStandIn* first = StandIn("GameControl");
    fsm::StateMachine& m = LoadOne("PMGameControl", R"({"methodName": "Bump"})");
    m.Start();
    BridgeStandIn* second = StandIn("GameControl");
    m.SendEvent("AGAIN");
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(Call().cachedBehaviour.Get(), second);
}

TEST_F(BridgeTest, EveryFrameCallsEachFrameAndKeepsTheStateOpen) {
    BridgeStandIn* target = StandIn("DataClass");
    fsm::StateMachine& m = LoadOne("PMDataClass", R"({"methodName": "Bump", "everyFrame": true})");
    m.Start();
    m.Update(0.1f);
    m.Update(0.1f);
    // One call on entering the state and one for each of the two updates make 3. The update after
    // LEAVE must add none.
    EXPECT_EQ(target->calls, 3);
    EXPECT_EQ(m.ActiveStateName(), "Call");
    m.SendEvent("LEAVE");
    m.Update(0.1f);
    EXPECT_EQ(target->calls, 3);
}

TEST_F(BridgeTest, ActionInStateExitCallsWhenTheStateIsLeft) {
    BridgeStandIn* target = StandIn("CameraControl");
    // The state has no FINISHED transition, so only LEAVE ends it and the moment of the call is
    // certain.
    fsm::StateMachine& m = Load(R"({"name": "exit", "start": "Call", "states": {
        "Call": {"actions": [{"type": "PMCameraControl", "params": {"methodName": "Bump", "actionInStateExit": true}}],
                 "transitions": {"LEAVE": "Done"}},
        "Done": {}}})");
    m.Start();
    EXPECT_EQ(target->calls, 0);
    m.SendEvent("LEAVE");
    EXPECT_EQ(target->calls, 1);
}

TEST_F(BridgeTest, DataClassExitCallsOnExitOnlyWhileTheStartFlagIsSet) {
    BridgeStandIn* target = StandIn("DataClass");
    // Adding the component is what raises the flag; the assertion below guards that precondition.
    engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
    ASSERT_TRUE(StartFlag::isStart());
    fsm::StateMachine& m = Load(R"({"name": "exit", "start": "Call", "states": {
        "Call": {"actions": [{"type": "PMDataClassExit", "params": {"methodName": "Bump"}}],
                 "transitions": {"LEAVE": "Done"}},
        "Done": {"transitions": {"AGAIN": "Call"}}}})");
    m.Start();
    EXPECT_EQ(target->calls, 0);
    m.SendEvent("LEAVE");
    EXPECT_EQ(target->calls, 1);

    // The state is entered and left once more without the flag. The call is skipped quietly: the
    // count stays at 1 and no error text appears.
    StartFlag::Clear();
    m.SendEvent("AGAIN");
    m.SendEvent("LEAVE");
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(Call().errorString, "");
}

TEST_F(BridgeTest, BoolTestSendsTheEventOfTheAnswer) {
    BridgeStandIn* target = StandIn("GameControl");
    for (bool answer : {true, false}) {
        // Set before the start, because the method is called as the state is entered.
        target->flag = answer;
        fsm::StateMachine& m = LoadOne("PMGameControlBoolTest",
                                       R"({"methodName": "Flag", "trueEvent": "YES", "falseEvent": "NO"})",
                                       "", R"("YES": "Yes", "NO": "No")", R"("Yes": {}, "No": {})");
        m.Start();
        EXPECT_EQ(m.ActiveStateName(), answer ? "Yes" : "No");
    }
}

TEST_F(BridgeTest, EqualCompareToEntriesSendEveryMatchingEvent) {
    BridgeStandIn* target = StandIn("GameControl");
    target->answer = 1;
    // The answer 1 matches the first and third entries. "A" moves the machine to GotA, and "B" is
    // then taken by GotA and leads to GotB. Stopping at the first match would leave it in GotA.
    fsm::StateMachine& m =
        LoadOne("PMGameControlIntTest",
                R"({"methodName": "Answer", "compareTo": [1, 0, 1], "sendEvent": ["A", "Z", "B"]})", "",
                R"("A": "GotA", "Z": "GotZ")", R"("GotA": {"transitions": {"B": "GotB"}},
                                   "GotZ": {}, "GotB": {})");
    m.Start();
    EXPECT_EQ(m.ActiveStateName(), "GotB");
}

TEST_F(BridgeTest, IntTestWithoutAnEventPerValueDoesNotLoad) {
    // Loaded directly instead of through Load, which throws on a failed load and would end the
    // test. Two values with one event are refused before any machine exists.
    fsm::GraphLoadResult r =
        fsm::LoadGraphString(R"({"name": "bad", "start": "S", "states": {"S": {"actions": [
        {"type": "PMDataClassIntTest", "params": {"methodName": "X", "compareTo": [0, 1], "sendEvent": ["A"]}}]}}})",
                             registry, "bad.json");
    ASSERT_FALSE(r);
    EXPECT_NE(r.ErrorText().find("'compareTo' has 2 entries but 'sendEvent' has 1"), std::string::npos)
        << r.ErrorText();
}

TEST_F(BridgeTest, TargetsFallBackToTheFirstLiveComponentOfTheType) {
    auto* hidden = engine::GameObject::Create("hidden")->AddComponent<BridgeStandIn>();
    // Inactive, so the search by type passes it over and finds nothing at first.
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(bridge::ResolveTarget("BridgeStandIn"), nullptr);
    auto* live = engine::GameObject::Create("live")->AddComponent<BridgeStandIn>();
    EXPECT_EQ(bridge::ResolveTarget("BridgeStandIn"), live);

    BridgeStandIn* published = StandIn("BridgeStandIn");
    EXPECT_EQ(bridge::ResolveTarget("BridgeStandIn"), published);
    EXPECT_EQ(bridge::ResolveTarget("NoSuchType"), nullptr);
}

// The rule queries of the real profile owner, as the match graphs ask them.
class BridgeDataClassTest : public testsupport::DataClassTest, public testsupport::BridgeGraphs {
  protected:
    void SetUp() override {
        // The owner's fixture comes up first and goes down last, so a machine still running is
        // stopped before the owner's side is torn down.
        DataClassTest::SetUp();
        SetUpBridge();
    }
    void TearDown() override {
        TearDownBridge();
        DataClassTest::TearDown();
    }
};

TEST_F(BridgeDataClassTest, IntTestOnTheGameStyleSendsTheVersusEvent) {
    StartedOwner();
    GameData::currentGameStyle = KvGameStyle::Vs;
    // The versus style answers 1, which is the second entry of compareTo, so the second event,
    // "VS", is sent.
    fsm::StateMachine& m = LoadOne(
        "PMDataClassIntTest",
        R"({"methodName": "GetCurrentGameStyle", "compareTo": [0, 1, 2], "sendEvent": ["SINGLE", "VS", "MISSION"]})",
        "", R"("SINGLE": "Single", "VS": "Versus", "MISSION": "Mission")",
        R"("Single": {}, "Versus": {}, "Mission": {})");
    m.Start();
    EXPECT_EQ(m.ActiveStateName(), "Versus");
    EXPECT_EQ(Call().ErrorCheck(), "");
}

TEST_F(BridgeDataClassTest, DefinitionCheckUsesTheRegisteredType) {
    // No owner is alive: the graph is checked against the type alone.
    const std::vector<CheckRow> rows = {
        {"PMDataClass", R"({"methodName": "IsFreekickTimeOver", "storeResult": {"var": "b"}})", ""},
        {"PMDataClass", R"({"methodName": "IsFreekickTimeOver", "storeResult": {"var": "i"}})",
         "Store Result is of the wrong type.\nIt should be of type: bool"},
        {"PMDataClass", R"({"methodName": {"var": "query"}})", "Method Name is invalid: ISkeeper\n"},
        {"PMDataClassBoolTest", R"({"methodName": "ISKeeper", "trueEvent": "K"})", ""},
        {"PMDataClassExit", R"({"methodName": "SaveUserData", "parameters": [true]})",
         "Parameter count does not match method.\nMethod has 0 parameters.\nYou specified 1 paramaters."},
    };
    // The method name in the third row comes from the starting value of a variable. "ISkeeper"
    // fails where "ISKeeper" passes, so names are case-sensitive.
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.params);
        LoadOne(
            row.type, row.params,
            R"("b": {"type": "bool"}, "i": {"type": "int"}, "query": {"type": "string", "value": "ISkeeper"})");
        // The check takes the graph's definition of the action, not the live one. LoadOne writes
        // Call as the first state with a single action, hence the two zero indexes.
        EXPECT_EQ(bridge::ErrorCheckDefinition(*graph, graph->states[0].actions[0]), row.expected);
    }
}

}  // namespace
