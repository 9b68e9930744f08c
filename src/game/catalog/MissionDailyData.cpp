/*
 * Keeps daily mission progress lined up with the mission tables and applies changes to it.
 * DataInit() first brings both arrays up to table size, then links the states to their
 * definitions; completion and the count of waiting rewards depend on that link. The changes made
 * by id find their state through GetMissionState() and fire the event after the new value is in
 * place.
 */
#include "game/catalog/MissionDailyData.h"

#include "game/catalog/MissionDailyManager.h"

void MissionDailyData::MissionState::DataInit() {
    const MissionDailyManager* manager = MissionDailyManager::Instance();
    const MissionDailyEntity* definition = manager ? manager->GetMission(_id) : nullptr;
    // This is a copy, so it does not dangle when the manager's tables are replaced, but it shows a
    // newly loaded table only after DataInit() runs again.
    target = definition ? std::optional<MissionDailyEntity>(*definition) : std::nullopt;
}

void MissionDailyData::MissionState::Reset() {
    _currentStep = 0;
    _isPaid = false;
}

bool MissionDailyData::MissionState::IsComplete() const {
    // Steps beyond the goal still count: with a goal of 3, steps 3 and 4 are both complete. A goal
    // of 0 is complete at step 0.
    return target && CurrentStep() >= target->goal;
}

namespace {

using MissionState = MissionDailyData::MissionState;

// Stored states are matched to the table by position: a table that grew keeps the progress of the
// missions it already had, and an array longer than its table is left as it is.
void Complete(std::optional<std::vector<MissionState>>& states,
              const std::vector<MissionDailyEntity>& table) {
    // An absent array passes this test even when the table is empty, so `states` always holds a
    // vector afterwards.
    if (states && states->size() >= table.size()) return;
    std::vector<MissionState> grown;
    grown.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        // With two stored states and a table of three, states 0 and 1 move over with their stored
        // ids, and state 2 starts fresh from table[2].id.
        if (states && i < states->size())
            grown.push_back(std::move((*states)[i]));
        else
            grown.emplace_back(table[i].id);
    }
    states = std::move(grown);
}

}  // namespace

void MissionDailyData::DataInit() {
    static const std::vector<MissionDailyEntity> kNoMissions;
    const MissionDailyManager* manager = MissionDailyManager::Instance();
    Complete(singleMissionState, manager ? manager->singleMission : kNoMissions);
    Complete(chainedMissionState, manager ? manager->chainedMission : kNoMissions);
    // Complete() has left a vector in both members, so they are dereferenced here without the
    // check the other methods make.
    for (auto* states : {&singleMissionState, &chainedMissionState})
        for (MissionState& s : **states) s.DataInit();
}

void MissionDailyData::ResetMission() {
    chainedMissionStep = 0;
    for (auto* states : {&singleMissionState, &chainedMissionState})
        if (*states)
            for (MissionState& s : **states) s.Reset();
}

int MissionDailyData::GetNotPaidMissionCount() const {
    int count = 0;
    if (singleMissionState)
        for (const MissionState& s : *singleMissionState)
            if (!s.IsPaid() && s.IsComplete()) ++count;
    // A chained mission with a free reward has nothing to collect and is left out. IsComplete()
    // must be tested before the reward, since it is what proves that `target` is set.
    if (chainedMissionState)
        for (const MissionState& s : *chainedMissionState)
            if (!s.IsPaid() && s.IsComplete() && s.target->reward.type != KvCostType::free) ++count;
    return count;
}

// The pointer leads into one of the state arrays; do not keep it across DataInit(), which may move
// the states into a new vector.
MissionDailyData::MissionState* MissionDailyData::GetMissionState(const std::string& id) {
    for (auto* states : {&singleMissionState, &chainedMissionState})
        if (*states)
            for (MissionState& s : **states)
                if (s.Id() == id) return &s;
    return nullptr;
}

void MissionDailyData::SetMissionStep(const std::string& id, int num) {
    MissionState* s = GetMissionState(id);
    if (!s) return;
    s->SetCurrentStep(num);
    OnMissionDailyDataChange.doAction();
}

void MissionDailyData::IncreaseMissionStep(const std::string& id, int num) {
    MissionState* s = GetMissionState(id);
    if (!s) return;
    GuardedInt step = s->CurrentStep();
    step += num;  // wraps like the counter it is, never traps
    s->SetCurrentStep(step);
    OnMissionDailyDataChange.doAction();
}

void MissionDailyData::SetMissionPaid(const std::string& id, bool isPaid) {
    MissionState* s = GetMissionState(id);
    if (!s) return;
    s->SetPaid(isPaid);
    OnMissionDailyDataChange.doAction();
}

void MissionDailyData::SetChainedMissionStep(int num) {
    chainedMissionStep = num;
    OnMissionDailyDataChange.doAction();
}
