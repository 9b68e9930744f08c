#pragma once
// Gauges that glide to a new value instead of jumping: by fill amount, or by scale along chosen
// axes. The first value after enabling shows at once.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class KvGaugeLerpAnim : public engine::Component {
  public:
    float val = 0;  // target fill, 0 to 1
    float speed = 0.5f;
    engine::Handle<engine::GameObject> effectObject;  // replayed when a later value arrives
    engine::Handle<engine::ui::Image> gaugeImage;     // the image on this object when not set
    bool isStarted = false;

    float Val() const { return val; }
    void SetVal(float v);
    float FillAmount() const;
    void SetFillAmount(float amount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class KvGaugeLerpScaleAnim : public engine::Component {
  public:
    float val = 0;
    float speed = 0.5f;
    engine::Handle<engine::GameObject> effectObject;
    bool x = true, y = false, z = false;           // the axes that take the value; the others stay 1
    engine::Handle<engine::ui::Image> gaugeImage;  // the image on this object when not set
    float currentVal = 0;
    bool isStarted = false;

    float Val() const { return val; }
    void SetVal(float v);
    float FillAmount() const { return currentVal; }
    void SetFillAmount(float amount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// Below this distance a gliding gauge snaps to its target.
inline constexpr float kGaugeSnap = 0.01f;
