#pragma once
// The free-kick camera rig. It plays the rig's authored camera moves by state name, follows the
// flying ball from behind, lets the camera glide on with decaying speed once the ball reaches the
// goal, and shakes the view on target hits and bonuses.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene/Animator.h"
#include "platform/tween/Tween.h"

enum class TrailBallState { DontTrail = 0, Trail = 1, InertiaMove = 2 };

namespace engine {
template <>
struct EnumNames<TrailBallState> {
    static const std::vector<std::pair<std::string, TrailBallState>>* Get() {
        static const std::vector<std::pair<std::string, TrailBallState>> names = {
            {"DontTrail", TrailBallState::DontTrail},
            {"Trail", TrailBallState::Trail},
            {"InertiaMove", TrailBallState::InertiaMove}};
        return &names;
    }
};
}  // namespace engine

class CameraControl : public engine::Component {
  public:
    static CameraControl* Instance() { return _instance.Get(); }

    static constexpr float kGlideFromZ = 50;     // past this the ball is at the goal
    static constexpr float kNearGoal = 2;        // ... and so is a ball this near the middle or a post
    static constexpr float kTrailDistance = 2;   // behind the ball
    static constexpr float kTrailHeight = 0.5f;  // above it
    static constexpr float kTrailRate = 2;       // share of the gap closed per second
    static constexpr float kGlideDecay = 5;      // share of the glide speed lost per second

    engine::Handle<engine::GameObject> myTrans;  // the rig; this object when unset
    TrailBallState _isTrailBall = TrailBallState::DontTrail;
    engine::Vec3 _intertiaSpeed{0};
    engine::Vec3 _ballTrailVector{0};
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> camShakeAnchor;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void PlayAnim(const std::string& animName);
    void ActiveBallTrail();
    void DeactiveBallTrail();
    // One second, 10 vibrations, randomness 90, fading out. A shake still running is finished first,
    // so shakes close together never leave the view off its rest position.
    void ShakeCamera(float strength);

  private:
    engine::Transform* Rig() const;

    tween::Tween _shake;
    static inline engine::Handle<CameraControl> _instance;
};

namespace CameraShake {
// The shake every match camera uses, on `anchor`'s local position; finishes `running` first.
tween::Tween Start(engine::GameObject* anchor, float strength, tween::Tween& running);
}  // namespace CameraShake
