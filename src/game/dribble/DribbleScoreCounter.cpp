/*
 * Turns the ball's entry into a trigger line into either a SHOOT event for the match's state graph
 * or one more point on the stage and match scores, with mission progress stored from the new
 * total.
 */
#include "game/dribble/DribbleScoreCounter.h"

#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/persistence/UserData.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The tag may sit on the collider or on the body it belongs to, so either one identifies the ball.
bool ScoreCounterIsBall(const physics::Collider& other) {
    if (other.CompareTag("Player")) return true;
    const physics::Rigidbody* body = other.AttachedRigidbody();
    return body && body->CompareTag("Player");
}

}  // namespace

void DribbleScoreCounter::OnTriggerEnter(physics::Collider& other) {
    if (!ScoreCounterIsBall(other)) return;
    fsm::StateGraphRunner* machine = bridge::SubMachine();
    if (!machine || machine->ActiveStateName() != kRunState) return;

    if (type == kShootLine) {
        machine->SendEvent("SHOOT");
        return;
    }
    GameData::SetCurrentStageScore(GameData::CurrentStageScore() + 1);
    // Must come before the mission step: a score of 4 becomes 5 here, and SetMissionStep then
    // receives 5.
    GameData::SetCurrentScore(GameData::CurrentScore() + 1);
    if (GameData::currentGameStyle == KvGameStyle::Mission && GameData::currentMissionState)
        if (UserData* profile = DataClass::Profile(); profile && profile->missionDailyData)
            profile->missionDailyData->SetMissionStep(GameData::currentMissionState->id,
                                                      GameData::CurrentScore());
}
