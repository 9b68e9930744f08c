// The trigger lines across the tiles: a row line scores, the shoot line starts the final shot.
#include "game/dribble/FieldFixture.h"
#include "game/persistence/UserData.h"
#include "platform/physics/Collider.h"

namespace fieldtest {
namespace {

// Checks what a trigger line does when something enters it, by calling OnTriggerEnter by hand
// instead of stepping physics. The line looks at the tag of the collider and at the state of the
// match machine; a row line then raises both scores in GameData, and a shoot line sends SHOOT,
// which shows up in events. The machine must be open before a line is touched, so the fixture
// opens it first.
class FieldScoreLineTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        machine = OpenMatchMachine();
        auto* go = engine::GameObject::Create("line");
        go->AddComponent<physics::BoxCollider>()->isTrigger = true;
        line = go->AddComponent<DribbleScoreCounter>();
    }
    // Makes a new ball for each touch; its size and place don't matter, as the contact is handed
    // over directly.
    physics::Collider* Touching(const std::string& tag) {
        engine::GameObject* ball = engine::GameObject::Create("ball");
        ball->SetTag(tag);
        return ball->AddComponent<physics::SphereCollider>();
    }
    fsm::StateGraphRunner* machine = nullptr;
    DribbleScoreCounter* line = nullptr;
};

TEST_F(FieldScoreLineTest, LinesCountOnlyForTheBallDuringTheRun) {
    struct Case {
        bool running;
        const char* tag;
        int type;
        int scored;
        bool shoot;
    };
    // The first two cases are the ones that may act. Each of the others changes the state or the
    // tag, so one failing condition is enough to stop the line.
    const Case cases[] = {
        {true, "Player", DribbleScoreCounter::kRowLine, 1, false},
        {true, "Player", DribbleScoreCounter::kShootLine, 0, true},
        {false, "Player", DribbleScoreCounter::kRowLine, 0, false},
        {false, "Player", DribbleScoreCounter::kShootLine, 0, false},
        {true, "Block", DribbleScoreCounter::kRowLine, 0, false},
        {true, "Untagged", DribbleScoreCounter::kShootLine, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.running ? " running" : " stopped") + " type " +
                     std::to_string(c.type));
        // The machine carries its state from case to case, so each one moves it where it needs it
        // and checks that it got there.
        machine->SendEvent(c.running ? "BACK" : "LEAVE");
        ASSERT_EQ(machine->ActiveStateName(), c.running ? "dribble-idle" : "other");
        events.clear();
        // Different starting values, 3 and 10, show whether each score was raised from its own
        // value.
        GameData::SetCurrentStageScore(3);
        GameData::SetCurrentScore(10);
        line->type = c.type;
        line->OnTriggerEnter(*Touching(c.tag));
        EXPECT_EQ(GameData::CurrentStageScore(), 3 + c.scored);
        EXPECT_EQ(GameData::CurrentScore(), 10 + c.scored);
        EXPECT_EQ(events == std::vector<std::string>{"SHOOT"}, c.shoot);
        if (!c.shoot) {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(FieldScoreLineTest, AMissionRowCopiesTheScoreIntoTheMissionStep) {
    DataClass* owner = StartedOwner();
    auto* state = owner->userData->missionDailyData->GetMissionState("chainDribble1");
    ASSERT_NE(state, nullptr);
    GameData::currentGameStyle = KvGameStyle::Mission;
    GameData::currentMissionState = MatchMission{"chainDribble1", 30};
    // The step takes over the score itself: from 11 it becomes 12, where counting rows would give
    // 1. The goal of 30 stays out of reach.
    GameData::SetCurrentScore(11);
    line->OnTriggerEnter(*Touching("Player"));
    EXPECT_EQ(GameData::CurrentScore(), 12);
    EXPECT_EQ(state->CurrentStep(), 12);

    // Other styles leave the mission alone.
    GameData::currentGameStyle = KvGameStyle::Single;
    // The score does go on to 13 here, so a step still at 12 shows that the copy depends on the
    // style.
    line->OnTriggerEnter(*Touching("Player"));
    EXPECT_EQ(state->CurrentStep(), 12);
}

TEST_F(FieldScoreLineTest, WithoutAMatchMachineLinesDoNothing) {
    bridge::ClearTargets();
    line->type = DribbleScoreCounter::kRowLine;
    line->OnTriggerEnter(*Touching("Player"));
    EXPECT_EQ(GameData::CurrentStageScore(), 0);
}

}  // namespace
}  // namespace fieldtest
