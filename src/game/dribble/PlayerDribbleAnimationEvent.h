#pragma once
// On the dribble runner: his run-up, the kick that launches the shot ball, and his fall.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

class PlayerDribbleAnimationEvent : public engine::Component {
  public:
    static constexpr float kShotSpeed = 30;  // km/h; the ball flight doubles it for a dribble kick
    static constexpr float kRangeOffset = 0.11f;

    PlayerDribbleAnimationEvent();

    engine::Handle<engine::Animator> charAnim;  // the runner's animator; his own or a child's when unset
    int shootingHash = 0;                       // of the state "kick-start"
    int kickEndHash = 0;                        // of the state "kick-end"

    void Awake() override;
    void ShootingAnim();
    // The moment of the kick: launches the ball in play with the swiped kick.
    void ShootingTime();
    void GameOver();
};
