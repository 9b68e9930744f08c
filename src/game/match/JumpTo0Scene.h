#pragma once
// Placed in every scene but the start scene: a scene opened on its own goes back to the start scene,
// which brings up the profile, the settings and the catalogs first.
#include "platform/engine/Component.h"

class JumpTo0Scene : public engine::Component {
  public:
    void Awake() override;
};
