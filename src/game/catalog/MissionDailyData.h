#pragma once
// The player's progress on the daily missions, kept in the profile. The states follow the
// manager's tables by position; each is linked to its definition by id when the profile is
// completed. Progress changes made through the operations below fire OnMissionDailyDataChange so
// the mission screens redraw; the daily reset does not (the screens are rebuilt after it).
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/MissionDailyEntity.h"
#include "game/core/GuardedNumber.h"
#include "game/core/KvAction.h"

namespace serial {
template <class T>
struct Describe;
}

class MissionDailyData {
  public:
    class MissionState {
      public:
        MissionState() = default;
        explicit MissionState(std::string id) : _id(std::move(id)) {}

        const std::string& Id() const { return _id; }
        int CurrentStep() const { return _currentStep; }
        void SetCurrentStep(int step) { _currentStep = step; }
        bool IsPaid() const { return _isPaid; }
        void SetPaid(bool paid) { _isPaid = paid; }

        // The definition of this mission; not stored, linked by DataInit().
        std::optional<MissionDailyEntity> target;

        // Links `target` to the current manager's definition of the id (none without one).
        void DataInit();
        // Step 0 and not paid; the definition stays.
        void Reset();
        // Never complete without a definition.
        bool IsComplete() const;

      private:
        friend struct serial::Describe<MissionState>;
        std::string _id;
        GuardedInt _currentStep;
        bool _isPaid = false;
    };

    KvAction<> OnMissionDailyDataChange;
    std::optional<std::vector<MissionState>> singleMissionState;
    std::optional<std::vector<MissionState>> chainedMissionState;
    GuardedInt chainedMissionStep;  // index of the playable chained mission; the ones before are won

    // Grows each state array to its table (stored states keep their place, new ones start at step
    // 0) and links every state to its definition. Without a manager the tables count as empty.
    void DataInit();
    // The daily reset: chain back to its start, every mission at step 0 and not paid.
    void ResetMission();
    // Completed missions whose reward waits: single ones, and chained ones that pay something.
    int GetNotPaidMissionCount() const;
    // The state with that id, single missions first; null if absent.
    MissionState* GetMissionState(const std::string& id);

    // These change the state of `id` (nothing when there is none) and fire the change event.
    void SetMissionStep(const std::string& id, int num);
    void IncreaseMissionStep(const std::string& id, int num);
    void SetMissionPaid(const std::string& id, bool isPaid);
    void SetChainedMissionStep(int num);
};
