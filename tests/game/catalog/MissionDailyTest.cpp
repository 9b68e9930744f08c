/*
 * Follows daily missions from the table of definitions to a player's progress. The manager loads
 * and checks the table, and a record's DataInit then creates one state per definition and links
 * each state to it. Progress changes go through the record, which announces them to its listeners.
 * The manager must therefore exist and have its table before a record is completed, and DataInit
 * has to run again after the table changes.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "CatalogFixture.h"
#include "game/catalog/MissionDailyData.h"
#include "platform/engine/ContentError.h"

using json = nlohmann::json;

namespace {

// A small table in the shipped form: two single missions, three chained ones, one paying nothing.
const char* kTable = R"({
  "singleMission": [
    {"id": "freekickSingleScore", "goal": 100, "reward": {"type": "coin", "amount": 300}},
    {"id": "freekickVsWins", "goal": 3, "reward": {"type": "bucks", "amount": 5}}
  ],
  "chainedMission": [
    {"id": "chain1", "goal": 10, "reward": {"type": "coin", "amount": 100}, "gameMode": "Freekick"},
    {"id": "chain2", "goal": 5, "reward": {"type": "free", "amount": 0}, "gameMode": "Dribble"},
    {"id": "chain3", "goal": 20, "reward": {"type": "deckNor", "amount": 1}, "gameMode": 1}
  ]
})";

// Builds on the plain engine fixture, since missions need neither items nor the start flag. Each
// test chooses its own table or goes without a manager.
class MissionTest : public testsupport::EngineTest {
  protected:
    // Loads the table directly from text. The path passed along is not opened and serves to name
    // the source in error messages.
    MissionDailyManager* MakeManager(const std::string& table = kTable) {
        auto* m = engine::GameObject::Create("MissionDailyManager")->AddComponent<MissionDailyManager>();
        m->LoadTable(json::parse(table), "catalog/test-missions.json");
        return m;
    }
    // A completed record against the current manager.
    MissionDailyData Completed() {
        // DataInit reads the definitions from the current manager, so calling this before
        // MakeManager gives a record without missions.
        MissionDailyData d;
        d.DataInit();
        return d;
    }
    int fired = 0;

  public:
    // Public because the tests are derived classes that take its address as &MissionTest::Count,
    // which C++ does not allow for a protected member.
    void Count() { ++fired; }
};

// Covers the single instance first and then lookup, where chain3 is found only after the single
// missions have been searched.
TEST_F(MissionTest, TheFirstManagerIsTheOneAndLooksMissionsUpSingleFirst) {
    MissionDailyManager* first = MakeManager();
    EXPECT_EQ(MissionDailyManager::Instance(), first);
    engine::GameObject::Create("Second")->AddComponent<MissionDailyManager>();
    // The extra manager's object is gone after a frame has run, so the check for it has to wait
    // until then.
    Frames(1);
    EXPECT_EQ(MissionDailyManager::Instance(), first);
    EXPECT_EQ(engine->Find("Second"), nullptr) << "a second manager removes its own object";

    ASSERT_NE(first->GetMission("freekickVsWins"), nullptr);
    EXPECT_EQ(first->GetMission("freekickVsWins")->GetGoal(), 3);
    EXPECT_EQ(first->GetMission("chain3")->GetReward(), KvCost(KvCostType::deckNor, 1));
    // The table gives this mode as the number 1, while the other chained missions use names. Both
    // spellings are accepted.
    EXPECT_EQ(first->GetMission("chain3")->gameMode, KvGameMode::Dribble);
    EXPECT_EQ(first->GetMission("nope"), nullptr);
}

// Each faulty table must raise a content error whose text holds both the file name and the detail
// that is wrong, so that whoever edits the table can find the entry.
TEST_F(MissionTest, BrokenTablesNameTheFileAndTheFault) {
    struct Case {
        const char* table;
        const char* fault;
    };
    // In order: an id shared by a single and a chained mission, a missing reward, a fractional
    // goal, an unknown reward type, a misspelt key and an empty id.
    const Case cases[] = {
        {R"({"singleMission": [{"id": "a", "goal": 1, "reward": {"type": "coin", "amount": 1}}],
             "chainedMission": [{"id": "a", "goal": 2, "reward": {"type": "coin", "amount": 1}}]})",
         "mission id 'a' is used twice"},
        {R"({"singleMission": [{"id": "a", "goal": 1}]})", "needs \"reward\""},
        {R"({"singleMission": [{"id": "a", "goal": 1.5, "reward": {"type": "coin", "amount": 1}}]})",
         "whole number"},
        {R"({"singleMission": [{"id": "a", "goal": 1, "reward": {"type": "gold", "amount": 1}}]})", "gold"},
        {R"({"singleMision": []})", "unknown key 'singleMision'"},
        {R"({"chainedMission": [{"id": "", "goal": 1, "reward": {"type": "free", "amount": 0}}]})", "empty"},
    };
    auto* m = engine::GameObject::Create("MissionDailyManager")->AddComponent<MissionDailyManager>();
    for (const auto& c : cases) {
        try {
            m->LoadTable(json::parse(c.table), "catalog/test-missions.json");
            // Reached only when LoadTable did not throw. The loop goes on, so one accepted table
            // does not hide the results of the others.
            ADD_FAILURE() << "accepted: " << c.table;
        } catch (const engine::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("catalog/test-missions.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

// Follows one mission below, at and past its goal of 3, and counts the announcements along the
// way.
TEST_F(MissionTest, StatesFollowTheTableAndCompleteAtTheirGoal) {
    MakeManager();
    MissionDailyData d = Completed();
    ASSERT_EQ(d.singleMissionState->size(), 2u);
    ASSERT_EQ(d.chainedMissionState->size(), 3u);
    EXPECT_EQ((*d.chainedMissionState)[2].Id(), "chain3");

    d.OnMissionDailyDataChange.OnAction(this, &MissionTest::Count);
    d.IncreaseMissionStep("freekickVsWins", 2);
    EXPECT_FALSE(d.GetMissionState("freekickVsWins")->IsComplete());
    d.IncreaseMissionStep("freekickVsWins", 1);
    EXPECT_TRUE(d.GetMissionState("freekickVsWins")->IsComplete());
    d.IncreaseMissionStep("freekickVsWins", 4);  // past the goal: keeps counting, stays complete
    // 2 + 1 + 4 = 7: the step is not capped at the goal.
    EXPECT_EQ(d.GetMissionState("freekickVsWins")->CurrentStep(), 7);
    EXPECT_TRUE(d.GetMissionState("freekickVsWins")->IsComplete());
    d.SetMissionStep("chain1", 10);
    d.SetMissionPaid("chain1", true);
    d.SetChainedMissionStep(1);
    // One announcement per change: three increases, one step set, one payment and one chain step
    // make six.
    EXPECT_EQ(fired, 6);

    d.IncreaseMissionStep("no-such-mission", 1);  // nothing to change, nothing to announce
    d.SetMissionPaid("no-such-mission", true);
    EXPECT_EQ(fired, 6);
}

// Models stored progress for a mission that has left the table. Without a definition there is no
// goal to reach, so even a million steps do not complete it.
TEST_F(MissionTest, AStateWithoutDefinitionIsNeverComplete) {
    MakeManager();
    MissionDailyData::MissionState orphan("retired");
    orphan.DataInit();
    orphan.SetCurrentStep(1000000);
    EXPECT_FALSE(orphan.target);
    EXPECT_FALSE(orphan.IsComplete());
}

// A reward is waiting when its mission is complete, unpaid and worth something. Each mission below
// passes or misses that test for a different reason.
TEST_F(MissionTest, WaitingRewardsLeaveOutPaidAndFreeOnes) {
    MakeManager();
    MissionDailyData d = Completed();
    EXPECT_EQ(d.GetNotPaidMissionCount(), 0);
    d.SetMissionStep("freekickSingleScore", 150);  // complete, waiting
    d.SetMissionStep("freekickVsWins", 3);         // complete, then claimed
    d.SetMissionPaid("freekickVsWins", true);
    d.SetMissionStep("chain1", 10);  // won, pays coins
    d.SetMissionStep("chain2", 5);   // won, pays nothing
    d.SetMissionStep("chain3", 19);  // one short
    // The score mission (150 of 100) and chain1 (10 of 10) count. The paid one, the free one and
    // chain3 at 19 of 20 do not.
    EXPECT_EQ(d.GetNotPaidMissionCount(), 2);
}

TEST_F(MissionTest, DailyResetStartsEveryMissionAgainSilently) {
    MakeManager();
    MissionDailyData d = Completed();
    d.SetMissionStep("freekickVsWins", 3);
    d.SetMissionPaid("freekickVsWins", true);
    d.SetMissionStep("chain1", 12);
    d.SetMissionPaid("chain1", true);
    d.SetChainedMissionStep(2);
    // Subscribes after the preparation, so the counter sees nothing but the reset and has to stay
    // at zero.
    d.OnMissionDailyDataChange.OnAction(this, &MissionTest::Count);

    d.ResetMission();
    EXPECT_EQ(d.chainedMissionStep, 0);
    // Goes over pointers to the two lists, which avoids copying them and applies the same checks
    // to single and chained states.
    for (const auto* states : {&d.singleMissionState, &d.chainedMissionState})
        for (const auto& s : **states) {
            EXPECT_EQ(s.CurrentStep(), 0) << s.Id();
            EXPECT_FALSE(s.IsPaid()) << s.Id();
            EXPECT_TRUE(s.target) << "the definition stays linked: " << s.Id();
        }
    EXPECT_EQ(fired, 0);
}

// Runs DataInit again on a record with progress, first against a longer table and then against an
// empty one. Existing states must survive both.
TEST_F(MissionTest, AGrownTableKeepsStoredProgressByPosition) {
    // Yesterday's table had one single and one chained mission.
    MissionDailyManager* m = MakeManager(R"({
      "singleMission": [{"id": "freekickSingleScore", "goal": 100, "reward": {"type": "coin", "amount": 300}}],
      "chainedMission": [{"id": "chain1", "goal": 10, "reward": {"type": "coin", "amount": 100}}]})");
    MissionDailyData d = Completed();
    d.SetMissionStep("freekickSingleScore", 40);
    d.SetMissionStep("chain1", 10);
    d.SetMissionPaid("chain1", true);

    m->LoadTable(json::parse(kTable), "catalog/test-missions.json");
    // Adds states only for the places the record lacks, growing it from 1 + 1 to 2 + 3. The stored
    // ones keep their step and paid mark and are linked to the newly loaded definitions.
    d.DataInit();
    ASSERT_EQ(d.singleMissionState->size(), 2u);
    ASSERT_EQ(d.chainedMissionState->size(), 3u);
    EXPECT_EQ(d.GetMissionState("freekickSingleScore")->CurrentStep(), 40);
    EXPECT_EQ(d.GetMissionState("freekickSingleScore")->target->goal, 100);
    EXPECT_EQ(d.GetMissionState("freekickVsWins")->CurrentStep(), 0);
    EXPECT_TRUE(d.GetMissionState("freekickVsWins")->target);
    EXPECT_TRUE(d.GetMissionState("chain1")->IsPaid());
    EXPECT_EQ(d.GetMissionState("chain3")->target->goal, 20);

    // A table that shrank leaves the longer stored arrays alone.
    m->LoadTable(json::parse(R"({"singleMission": [], "chainedMission": []})"), "catalog/test-missions.json");
    d.DataInit();
    EXPECT_EQ(d.singleMissionState->size(), 2u);
    EXPECT_EQ(d.GetMissionState("freekickSingleScore")->CurrentStep(), 40);
    // The step of 40 is kept, but the link is cleared because the definition no longer exists.
    // Keeping the old link would point into a table that has been replaced.
    EXPECT_FALSE(d.GetMissionState("freekickSingleScore")->target);
}

// With no manager the lists still have to be created, only empty, so that code reading them needs
// no special case.
TEST_F(MissionTest, WithoutAManagerTheRecordCompletesEmpty) {
    MissionDailyData d = Completed();
    ASSERT_TRUE(d.singleMissionState);
    EXPECT_TRUE(d.singleMissionState->empty());
    EXPECT_EQ(d.GetNotPaidMissionCount(), 0);
}

// Reads the real table file, unlike the other tests, which pass their tables in as text.
TEST_F(MissionTest, TheManagerReadsItsTableFileWhenCreated) {
    auto* go = engine::GameObject::Create("MissionDailyManager");
    // The object is switched off before the component is added, so the manager does not start
    // until the path below is set. Switching it on again is what triggers the loading.
    go->SetActive(false);
    auto* m = go->AddComponent<MissionDailyManager>();
    m->tablePath = "catalog/missions";
    go->SetActive(true);
    EXPECT_EQ(m->singleMission.size(), 4u);
    EXPECT_FALSE(m->chainedMission.empty());
}

}  // namespace
