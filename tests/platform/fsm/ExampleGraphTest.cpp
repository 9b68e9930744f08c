/*
 * Loads the example graph from the content folder and drives it with the events of a match,
 * checking the sequence of states from start to end and the way out on TIMEOVER. `states` collects
 * each state entered, and the base class's journal the log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FsmFixture.h"

namespace fsm::testing {
namespace {

using ::testing::ElementsAre;

class FsmExampleTest : public FsmTest {
  protected:
    void SetUp() override {
        GraphLoadResult loaded = LoadGraphFile(KV_CONTENT_DIR "/graphs/example.json", registry);
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        machine = Wire(std::make_unique<StateMachine>(loaded.graph));
        // Replaces the listener that Wire installed, so state changes no longer go into the
        // journal.
        machine->SetStateChangeListener([this](const StateChange& c) { states.emplace_back(c.to); });
    }

    // What the game's shooting handler and ball do for one kick.
    void Kick(bool goal) {
        machine->SendEvent("SHOOT");
        // The count is raised before the outcome event, so the states that follow see the new
        // number.
        machine->SetVariable("shots", *machine->GetVariable<int>("shots") + 1);
        machine->SendEvent(goal ? "GOALIN" : "NOGOAL");
    }

    std::unique_ptr<StateMachine> machine;
    std::vector<std::string> states;
};

TEST_F(FsmExampleTest, ThreeKicksLeadToTheResultAndTheEnd) {
    machine->Start();
    machine->SendEvent("START");
    Kick(true);
    EXPECT_EQ(machine->ActiveStateName(), "Goal");  // the goal celebration waits half a second
    machine->Update(0.25f);
    machine->Update(0.25f);
    EXPECT_EQ(machine->ActiveStateName(), "Aim");
    Kick(false);
    EXPECT_EQ(machine->GetVariable<bool>("lastWasGoal"), false);
    Kick(true);
    machine->Update(0.5f);
    EXPECT_EQ(machine->ActiveStateName(), "Result");
    machine->Update(1);
    // Count leads back to Aim at 1 and 2 shots and on to Result at 3.
    EXPECT_THAT(states, ElementsAre("Ready", "Aim", "Flight", "Goal", "Count", "Aim", "Flight", "Miss",
                                    "Count", "Aim", "Flight", "Goal", "Count", "Result", "End"));
    EXPECT_THAT(journal, ElementsAre("tap to start", "3"));
}

TEST_F(FsmExampleTest, TimeOverEndsTheMatchFromAnyState) {
    machine->Start();
    machine->SendEvent("START");
    machine->SendEvent("SHOOT");
    machine->SendEvent("TIMEOVER");
    EXPECT_EQ(machine->ActiveStateName(), "Result");
    EXPECT_EQ(machine->PreviousStateName(), "Flight");
}

}  // namespace
}  // namespace fsm::testing
