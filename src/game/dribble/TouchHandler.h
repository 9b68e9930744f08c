#pragma once
// One source of touch events for the dribble scenes' listeners: begin, move and end of the first
// touch, in the UI camera's world coordinates. A touch that starts on a UI element is not tracked.
// Without touches the primary mouse button stands in for the finger.
#include "game/core/KvAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
}

class TouchHandler : public engine::Component {
  public:
    static constexpr const char* kUICameraTag = "UICamera";

    static TouchHandler* Instance() { return _instance.Get(); }

    KvAction<engine::Vec2> OnTouchBegin;
    KvAction<engine::Vec2> OnTouchMove;
    KvAction<engine::Vec2> OnTouchEnd;
    bool touchStart = false;  // a touch is being tracked
    engine::Handle<engine::Camera> camUI;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // A screen point in the UI camera's world (x, y); the point itself without a camera.
    engine::Vec2 ToWorld(const engine::Vec2& screen) const;

  private:
    void FollowTouch();
    void FollowMouse();

    bool _byMouse = false;  // the tracked press is the mouse's
    engine::Vec2 _lastMouse{0};
    static inline engine::Handle<TouchHandler> _instance;
};
