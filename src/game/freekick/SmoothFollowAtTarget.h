#pragma once
// Keeps an object with another: either pinned to it after every frame, or drifting after it every
// physics step, with any axis marked fixed drifting back to 0 instead.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class SmoothFollowAtTarget : public engine::Component {
  public:
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> myTF;  // the follower; this object when unset
    float moveSpeed = 3;                      // share of the gap closed per second when smooth
    bool isSmooth = false;
    bool isFollow = true;
    bool fixX = false, fixY = false, fixZ = false;

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetPosition(const engine::Vec3& p);

  private:
    engine::Transform* Follower() const;
};
