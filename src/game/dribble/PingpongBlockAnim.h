#pragma once
// A block that slides from side to side: its moving child is driven at `speed` along its right
// axis and turns round at ±maxRange from the block's centre.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"

class PingpongBlockAnim : public engine::Component {
  public:
    engine::Handle<physics::Rigidbody> rd;      // the moving child's body, taken when enabled
    engine::Handle<engine::GameObject> target;  // the moving child
    float speed = 0;
    float maxRange = 0.576f;
    bool isFirstRight = false;
    int dir = 1;

    void OnEnable() override;
    void FixedUpdate() override;
};
