#pragma once
// The kick input: one swipe across the screen. The finger (or the mouse) is followed on a plane
// held in front of the camera and a trail is drawn along the path; when the swipe ends, the point
// on the goal under the finger becomes the target, the bow of the path the side spin, and the
// player's and the ball's stats the speed. The kick goes into the match state and "SHOOT" to the
// match's state machine.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"
#include "platform/scene/Plane.h"

class SwipeTrail : public engine::Component {
  public:
    static constexpr float kPlaneDistance = 10;     // swipe plane in front of the camera
    static constexpr float kMinSwipeLength = 0.1f;  // on the swipe plane
    static constexpr float kTargetRayLength = 100;
    static constexpr float kLowestTarget = 0.1f;

    static SwipeTrail* Instance() { return _instance.Get(); }

    engine::TemplateRef trailPrefab;  // the visible trail; one copy per swipe
    float limitTime = 1.5f;           // a swipe still held this long is ended
    engine::Handle<engine::GameObject> thisTrail;
    engine::Vec3 startPos{0};
    engine::Plane objPlane;
    engine::Handle<engine::GameObject> myTF;
    float rayDistance = 0;
    std::vector<engine::Vec3> vectorList;  // the path on the swipe plane, from startPos
    int layerMask = 256;                   // what the target ray may hit: layer 8, the goal's surface

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ActiveSwipeTrail();
    void DeactiveSwipeTrail();
    // Puts the swipe plane in front of the main camera where it now stands.
    void SetPosition();
    // Turns a target point into a kick and sends "SHOOT".
    void BallShoot(const engine::Vec3& endPoint);
    // The side spin of the path drawn so far, in degrees within +-maxSpin.
    float GetSpin(int maxSpin) const;
    void EndTouchEvent();

    bool IsActive() const { return _isActive; }
    bool IsTouched() const { return _isTouched; }

  private:
    friend void RegisterKickTypes();
    // The pointer this frame: the first touch, or the mouse as a single touch.
    enum class Pointer { None, Began, Moved, Ended };
    Pointer ReadPointer(engine::Vec2& pos) const;
    bool RayToPlane(const engine::Vec2& screen, engine::Vec3& hit);
    void BeginSwipe(const engine::Vec2& screen);
    void RemoveTrail();
    engine::Routine SwipeLimit();

    bool _isActive = false;
    bool _isTouched = false;
    engine::Vec2 _lastPointer{0};
    engine::RoutineId _limit = 0;
    static inline engine::Handle<SwipeTrail> _instance;
};

// A companion of the trail template: whenever the trail is enabled or reset, it draws nothing for
// one frame, so a reused trail does not streak from where it was last.
class TrailRenderOpt : public engine::Component {
  public:
    float trailTime = -1;  // the fade time to restore; below 0: the trail's own at creation

    void Awake() override;
    void OnEnable() override;
    void TrailReset();

  private:
    engine::Routine RestoreAtEndOfFrame();
    engine::RoutineId _restore = 0;
};
