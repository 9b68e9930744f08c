#pragma once
// Turns an object to face the ball in play, every frame while there is one.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LookAtBallObject : public engine::Component {
  public:
    engine::Handle<engine::GameObject> tf;  // this object when unset

    void Awake() override;
    void LateUpdate() override;
};
