/*
 * Pins down how a StateMachine orders its work, using small JSON graphs built with the fixture's
 * Make. Probe actions write their entry, updates and exit to a journal, where state changes and
 * errors appear as well; Take hands over what has gathered and empties it, so a bare Take()
 * discards the setup noise before the step under test. Most expectations are therefore exact
 * sequences, and a changed order fails even when the final state is right. Later tests cover typed
 * variables and machines that share one loaded graph.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FsmFixture.h"

namespace fsm::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(FsmTest, TransitionExitsOldActionsThenEntersNewOnesInGraphOrder) {
    // a1 finishes on entry and must still see its exit: some actions act only then.
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {
            "A": {"actions": [{"type": "Probe", "params": {"id": "a1", "finishAfter": 0}},
                              {"type": "Probe", "params": {"id": "a2"}}],
                  "transitions": {"GO": "B"}},
            "B": {"actions": [{"type": "Probe", "params": {"id": "b1"}}]}
        }})");
    m->Start();
    // The first entry is reported as a change from an empty state name, before the actions are
    // entered.
    EXPECT_THAT(Take(), ElementsAre(" -> A", "enter a1", "enter a2"));
    m->SendEvent("GO");
    EXPECT_THAT(Take(), ElementsAre("exit a1", "exit a2", "A -> B on GO", "enter b1"));
    EXPECT_EQ(m->ActiveStateName(), "B");
    EXPECT_EQ(m->PreviousStateName(), "A");
}

TEST_F(FsmTest, IgnoresEventsBeforeStartAndEventsTheStateDoesNotHandle) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {"A": {"actions": [{"type": "Probe", "params": {"id": "a"}}], "transitions": {"GO": "B"}},
                   "B": {}}})");
    // An event sent before Start is dropped, not queued: if it were kept, Start would go on to B
    // and the last check would fail.
    m->SendEvent("GO");
    EXPECT_FALSE(m->IsRunning());
    EXPECT_EQ(m->ActiveStateName(), "");
    m->Start();
    Take();
    m->SendEvent("SHOOT");
    // Event names are case-sensitive, so this does not match GO.
    m->SendEvent("go");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(m->ActiveStateName(), "A");
}

TEST_F(FsmTest, SelfTransitionRunsExitAndEntryAgain) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {"A": {"actions": [{"type": "Probe", "params": {"id": "a"}}], "transitions": {"AGAIN": "A"}}}})");
    m->Start();
    Take();
    m->SendEvent("AGAIN");
    // A self-transition is a full one: the action is left and entered afresh, and A becomes its
    // own previous state.
    EXPECT_THAT(Take(), ElementsAre("exit a", "A -> A on AGAIN", "enter a"));
    EXPECT_EQ(m->PreviousStateName(), "A");
}

TEST_F(FsmTest, UpdateReachesOnlyUnfinishedActionsOfTheActiveState) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {
            "A": {"actions": [{"type": "Probe", "params": {"id": "once", "finishAfter": 0}},
                              {"type": "Probe", "params": {"id": "two", "finishAfter": 2}},
                              {"type": "Probe", "params": {"id": "ever"}}]}}})");
    m->Update(0.5f);  // not started: nothing runs
    EXPECT_TRUE(Take().empty());
    m->Start();
    Take();
    // The action "once" finished on entry and gets no update. "two" finishes on its second update,
    // so the third call reaches "ever" alone.
    m->Update(0.25f);
    m->Update(0.5f);
    m->Update(0.125f);
    EXPECT_THAT(Take(), ElementsAre("update two 0.25", "update ever 0.25", "update two 0.5",
                                    "update ever 0.5", "update ever 0.125"));
}

TEST_F(FsmTest, StateEnteredDuringAFrameGetsItsFirstUpdateNextFrame) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {
            "A": {"actions": [{"type": "Probe", "params": {"id": "a", "sendOnUpdate": "GO"}}],
                  "transitions": {"GO": "B"}},
            "B": {"actions": [{"type": "Probe", "params": {"id": "b"}}]}}})");
    m->Start();
    Take();
    // The event raised inside this update moves the machine to B at once, but b is not updated
    // with the rest of the same frame; its first update comes from the next call.
    m->Update(0.25f);
    EXPECT_THAT(Take(), ElementsAre("update a 0.25", "exit a", "A -> B on GO", "enter b"));
    m->Update(0.25f);
    EXPECT_THAT(Take(), ElementsAre("update b 0.25"));
}

TEST_F(FsmTest, EventsRaisedDuringATransitionWaitUntilItIsCompleteAndKeepTheirOrder) {
    // A's entry raises E1 then E2; B's exit raises E3. Each must see a fully entered state.
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {
            "A": {"actions": [{"type": "Probe", "params": {"id": "a1", "sendOnEnter": "E1"}},
                              {"type": "Probe", "params": {"id": "a2", "sendOnEnter": "E2"}}],
                  "transitions": {"E1": "B", "E2": "A"}},
            "B": {"actions": [{"type": "Probe", "params": {"id": "b", "sendOnExit": "E3"}}],
                  "transitions": {"E2": "C"}},
            "C": {"actions": [{"type": "Probe", "params": {"id": "c"}}], "transitions": {"E3": "D"}},
            "D": {}}})");
    // Start alone drives the whole chain. E1 and E2 queue up while A is being entered; E1 leads to
    // B, so E2 is judged by B and goes to C instead of back to A. E3, raised while B is left,
    // comes last and is handled by C.
    m->Start();
    EXPECT_THAT(Take(),
                ElementsAre(" -> A", "enter a1", "enter a2", "exit a1", "exit a2", "A -> B on E1", "enter b",
                            "exit b", "B -> C on E2", "enter c", "exit c", "C -> D on E3"));
}

TEST_F(FsmTest, EventSentFromTheListenerIsHandledAfterTheEntry) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {"A": {"transitions": {"GO": "B"}},
                   "B": {"actions": [{"type": "Probe", "params": {"id": "b"}}], "transitions": {"BACK": "A"}}}})");
    std::vector<std::string> seen;
    StateMachine* raw = m.get();
    m->SetStateChangeListener([&](const StateChange& c) {
        seen.push_back(std::string(c.to));
        // The listener runs before b is entered, so handling BACK on the spot would leave B half
        // entered. It is queued, which is why "enter b" still precedes "exit b".
        if (c.to == "B") raw->SendEvent("BACK");
    });
    m->Start();
    m->SendEvent("GO");
    EXPECT_THAT(seen, ElementsAre("A", "B", "A"));
    // This listener takes the place of the one that journals state changes, so only Probe lines
    // are left here.
    EXPECT_THAT(Take(), ElementsAre("enter b", "exit b"));
}

TEST_F(FsmTest, FinishedIsSentOnceWhenTheLastActionFinishes) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {
            "A": {"actions": [{"type": "Probe", "params": {"id": "quick", "finishAfter": 1}},
                              {"type": "Probe", "params": {"id": "slow", "finishAfter": 3}}],
                  "transitions": {"FINISHED": "Pass"}},
            "Pass": {"transitions": {"FINISHED": "End"}},
            "End": {"actions": [{"type": "Probe", "params": {"id": "end"}}]}}})");
    std::vector<std::string> states;
    m->SetStateChangeListener([&](const StateChange& c) { states.emplace_back(c.to); });
    // quick finishes on the first update and slow on the third, so FINISHED is due only at the
    // third. Pass then needs no update of its own, and End stays because its Probe does not
    // finish.
    m->Start();
    m->Update(0.1f);
    m->Update(0.1f);
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->Update(0.1f);
    // A state without actions has nothing to wait for and passes straight on.
    EXPECT_THAT(states, ElementsAre("A", "Pass", "End"));
}

TEST_F(FsmTest, FinishedOfAStateAlreadyLeftIsDropped) {
    // S finishes on entry and raises GO in the same entry; GO leaves S first, so S's FINISHED must not
    // move T on.
    auto m = Make(R"({
        "name": "g", "start": "S",
        "states": {
            "S": {"actions": [{"type": "Probe", "params": {"id": "s", "finishAfter": 0, "sendOnEnter": "GO"}}],
                  "transitions": {"GO": "T"}},
            "T": {"actions": [{"type": "Probe", "params": {"id": "t"}}], "transitions": {"FINISHED": "Wrong"}},
            "Wrong": {}}})");
    // The Probe in T has no finishAfter and does not finish by itself, so only a stale FINISHED
    // from S could carry the machine on to Wrong.
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "T");
    // A FINISHED sent from outside is an ordinary event.
    m->SendEvent("FINISHED");
    EXPECT_EQ(m->ActiveStateName(), "Wrong");
}

TEST_F(FsmTest, GoToPreviousStateSwapsCurrentAndPrevious) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "states": {"A": {"transitions": {"NEXT": "B"}}, "B": {"transitions": {"NEXT": "C"}},
                   "C": {"actions": [{"type": "Probe", "params": {"id": "c"}}]}}})");
    m->Start();
    m->GoToPreviousState();  // nothing before A
    EXPECT_EQ(m->ActiveStateName(), "A");
    EXPECT_EQ(m->PreviousStateName(), "");
    m->SendEvent("NEXT");
    m->SendEvent("NEXT");
    Take();
    // One step is remembered, not a history: after A, B, C the first call returns to B and the
    // second goes to C again, not to A.
    m->GoToPreviousState();
    EXPECT_EQ(m->ActiveStateName(), "B");
    EXPECT_EQ(m->PreviousStateName(), "C");
    // A return is not caused by an event, so its change line has no "on" part.
    EXPECT_THAT(Take(), ElementsAre("exit c", "C -> B"));
    m->GoToPreviousState();
    EXPECT_EQ(m->ActiveStateName(), "C");
}

TEST_F(FsmTest, GlobalTransitionsApplyEverywhereButAStatesOwnTransitionWins) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "globalTransitions": {"TIMEOVER": "Result", "BACK": "A"},
        "states": {"A": {"transitions": {"NEXT": "B"}},
                   "B": {"transitions": {"BACK": "Menu"}},
                   "Menu": {}, "Result": {}}})");
    m->Start();
    // A has no BACK of its own, so the global one applies and re-enters A. In B the same event
    // goes to Menu, because the state's own transition is looked at first.
    m->SendEvent("BACK");
    EXPECT_EQ(m->ActiveStateName(), "A");
    EXPECT_EQ(m->PreviousStateName(), "A");
    m->SendEvent("NEXT");
    m->SendEvent("BACK");
    EXPECT_EQ(m->ActiveStateName(), "Menu");
    m->SendEvent("TIMEOVER");
    EXPECT_EQ(m->ActiveStateName(), "Result");
    // Global transitions also apply in their own target: Result is entered again and becomes its
    // own previous state.
    m->SendEvent("TIMEOVER");
    EXPECT_EQ(m->PreviousStateName(), "Result");
}

TEST_F(FsmTest, EventCycleIsCutWithAnErrorAndTheMachineStaysUsable) {
    auto m = Make(R"({
        "name": "loop", "start": "Ping",
        "states": {
            "Ping": {"actions": [{"type": "Probe", "params": {"id": "ping", "sendOnEnter": "PONG"}}],
                     "transitions": {"PONG": "Pong", "QUIT": "Off"}},
            "Pong": {"actions": [{"type": "Probe", "params": {"id": "pong", "sendOnEnter": "PING"}}],
                     "transitions": {"PING": "Ping", "QUIT": "Off"}},
            "Off": {}}})");
    // Ping and Pong raise each other's event on entry, so without a limit Start would not return.
    m->SetMaxTransitionsPerCall(10);
    int changes = 0;
    m->SetStateChangeListener([&](const StateChange&) { ++changes; });
    m->Start();
    // The entry into Ping by Start counts towards the limit, so the listener hears that one and
    // nine more.
    EXPECT_EQ(changes, 10);
    EXPECT_THAT(m->LastError(), HasSubstr("test.json: graph 'loop': stopped after 10 transitions"));
    // The error is both kept in LastError and written to the log, where it is the last line.
    EXPECT_THAT(journal.back(), HasSubstr("error: "));
    // The queue was dropped with the cycle; the next call starts afresh.
    m->SendEvent("QUIT");
    EXPECT_EQ(m->ActiveStateName(), "Off");
}

TEST_F(FsmTest, StopExitsTheStateAndStartBeginsAgainWithVariablesKept) {
    auto m = Make(R"({
        "name": "g", "start": "A", "variables": {"n": {"type": "int", "value": 1}},
        "states": {"A": {"actions": [{"type": "Probe", "params": {"id": "a"}}], "transitions": {"GO": "B"}},
                   "B": {"actions": [{"type": "Probe", "params": {"id": "b"}}]}}})");
    // Variables can be set before Start, and neither starting nor stopping puts back the declared
    // value of 1.
    ASSERT_TRUE(m->SetVariable("n", 7));
    m->Start();
    m->SendEvent("GO");
    Take();
    // Start on a running machine leaves the current state properly and reports the change from B,
    // yet the previous state is cleared as on a first start.
    m->Start();
    EXPECT_THAT(Take(), ElementsAre("exit b", "B -> A", "enter a"));
    EXPECT_EQ(m->PreviousStateName(), "");
    m->Stop();
    // Stopping is reported as a change to an empty name, so listeners must expect an empty target.
    EXPECT_THAT(Take(), ElementsAre("exit a", "A -> "));
    EXPECT_FALSE(m->IsRunning());
    m->SendEvent("GO");
    m->Update(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(m->GetVariable<int>("n"), 7);
}

TEST_F(FsmTest, VariablesAreTypedByTheirDeclaration) {
    auto m = Make(R"({
        "name": "g", "start": "A",
        "variables": {"score": {"type": "int", "value": 3}, "speed": {"type": "float", "value": 2},
                      "who": {"type": "string"}, "target": {"type": "object"}},
        "states": {"A": {}}})");
    // The declared type decides, not the JSON number: speed is written as 2 but read as a float.
    // Variables declared without a value start out empty or null.
    EXPECT_EQ(m->GetVariable<int>("score"), 3);
    EXPECT_EQ(m->GetVariable<float>("speed"), 2.f);
    EXPECT_EQ(m->GetVariable<std::string>("who"), "");
    EXPECT_EQ(m->GetVariable<engine::GameObject*>("target"), nullptr);
    // Reading does not convert. Asking for the wrong type gives nullopt, just as an unknown name
    // does.
    EXPECT_EQ(m->GetVariable<float>("score"), std::nullopt);
    EXPECT_EQ(m->GetVariable<int>("nothing"), std::nullopt);

    std::string error;
    // Writing does not convert either: even an int for a float is refused, and the old value
    // stays.
    EXPECT_FALSE(m->SetVariable("speed", 5, &error));
    EXPECT_EQ(error, "variable 'speed' of graph 'g' is float, not int");
    EXPECT_FALSE(m->SetVariable("nothing", 5, &error));
    EXPECT_EQ(error, "graph 'g' has no variable 'nothing'");
    EXPECT_EQ(m->GetVariable<float>("speed"), 2.f);

    EXPECT_TRUE(m->SetVariable("speed", 5.5f));
    EXPECT_TRUE(m->SetVariable("who", "keeper"));
    // A made-up address is enough, because the pointer is only stored and compared, not
    // dereferenced.
    auto* fake = reinterpret_cast<engine::GameObject*>(0x10);
    EXPECT_TRUE(m->SetVariable("target", fake));
    EXPECT_EQ(m->GetVariable<float>("speed"), 5.5f);
    EXPECT_EQ(m->GetVariable<std::string>("who"), "keeper");
    EXPECT_EQ(m->GetVariable<engine::GameObject*>("target"), fake);
}

TEST_F(FsmTest, MachinesSharingAGraphKeepTheirOwnVariablesAndTimers) {
    GraphLoadResult loaded = LoadGraphString(R"({
        "name": "card", "start": "Closed", "variables": {"open": {"type": "bool"}},
        "states": {"Closed": {"actions": [{"type": "Wait", "params": {"time": 1}}],
                              "transitions": {"FINISHED": "Open"}},
                   "Open": {"actions": [{"type": "SetVariable",
                                         "params": {"variable": {"var": "open"}, "value": true}}]}}})",
                                             registry);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    // Both machines run the same loaded graph, so whatever changes while running must live in the
    // machine and not in the graph.
    StateMachine first(loaded.graph), second(loaded.graph);
    first.Start();
    first.Update(0.5f);
    // Starting second halfway through first's one-second wait would reset a shared timer. With
    // separate timers first reaches 1 s and opens, while second has only 0.5 s.
    second.Start();
    first.Update(0.5f);
    second.Update(0.5f);
    EXPECT_EQ(first.ActiveStateName(), "Open");
    EXPECT_EQ(first.GetVariable<bool>("open"), true);
    EXPECT_EQ(second.ActiveStateName(), "Closed");
    EXPECT_EQ(second.GetVariable<bool>("open"), false);
}

}  // namespace
}  // namespace fsm::testing
