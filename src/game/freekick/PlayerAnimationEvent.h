#pragma once
// On the kicker: starts the kick animation, and at the animation's foot-contact event launches the
// ball with the kick prepared in the match state.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

class PlayerAnimationEvent : public engine::Component {
  public:
    static constexpr float kRangeOffset = 0.11f;

    PlayerAnimationEvent();

    engine::Handle<engine::Animator> charAnim;  // the kicker's animator; its own object's when unset
    int shootingHash = 0;                       // of the trigger "Shooting"

    void Awake() override;
    void ShootingAnim();
    // The animation event at foot contact.
    void ShootingTime();
};

// Animation events reach only the components on the animator's own object. When the kicker's
// animator sits on a model child, this relay on that child passes the kick moment up.
class PlayerAnimationEventRelay : public engine::Component {
  public:
    engine::Handle<PlayerAnimationEvent> target;
    void ShootingTime();
};
