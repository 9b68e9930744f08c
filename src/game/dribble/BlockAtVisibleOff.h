#pragma once
// Returns a block to its pool once the camera has passed it: seen (stage 1), then out of view
// (stage 2) for `despawnDelay` seconds. A block that is never seen stays where it was laid out.
#include <string>

#include "game/dribble/DribbleCameraView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene/Renderer.h"

class BlockAtVisibleOff : public engine::Component {
  public:
    engine::Handle<engine::Renderer> render;  // this object's renderer when unset
    engine::Handle<engine::GameObject> tf;    // own object, taken when created
    float despawnDelay = 0;
    std::string poolName = "block";
    int stage = 0;
    float lastInvisibleTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    DribbleCameraView::CachedBounds _bounds;
};
