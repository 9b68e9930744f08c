#pragma once
// Keeps a defender's colliders at the height of his jump, so a jumping defender blocks higher
// balls. The jump animation drives the float parameter "height"; the defender model's local z axis
// points up, so the height moves the colliders' centres along z.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Animator.h"

class PlayerDefenseHeight : public engine::Component {
  public:
    int heightHash = engine::Animator::StringToHash("height");
    engine::Handle<engine::Animator> animator;  // the own object's (or a child's) when unset
    engine::Handle<physics::CapsuleCollider> capsuleCollider;
    engine::Vec3 centerOffset{0};
    engine::Handle<physics::BoxCollider> bodyCollider;
    engine::Vec3 bodyCenterOffset{0};
    float heightScale = 1;

    void Awake() override;
    // After the animator's step, so the colliders match the pose drawn this frame.
    void LateUpdate() override;
};
