#pragma once
// Pins a transform's local position. The runner's model is moved by its animations; pinning it in
// every frame, every physics step and once more after everything else ran keeps him exactly where
// the camera moves expect him, whatever ran in between.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class LocalPositionFix : public engine::Component {
  public:
    engine::Handle<engine::GameObject> trans;  // the pinned object; this object when unset
    engine::Vec3 pos{0};                       // its local position

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void Apply();

  private:
    engine::Routine PinAtEndOfFrames();
    engine::RoutineId _endOfFrame = 0;
};
