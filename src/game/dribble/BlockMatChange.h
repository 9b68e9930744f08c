#pragma once
// A block's looks: the material of the current field skin, and a short flash when the ball hits it.
// While flashing, the flash material shows whenever the authored curve is above 0.5; after the
// curve's last key the skin material comes back.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"

class BlockMatChange : public engine::Component {
  public:
    static constexpr float kFlashThreshold = 0.5f;

    engine::Handle<engine::Renderer> render;  // this object's renderer when unset
    std::vector<engine::MaterialPtr> mat;     // one per field skin
    engine::AnimationCurve matAnimCurve;
    engine::MaterialPtr animMat;  // the flash
    float _animStartTime = 0;     // 0: not flashing
    float _animlength = 0;        // time of the curve's last key

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void StartMatAnim();
    bool IsFlashing() const { return _animStartTime > 0; }

  private:
    void Show(const engine::MaterialPtr& m);

    engine::MaterialPtr _normal;  // the skin material chosen when enabled
};
