#pragma once
// The dribble camera. The rig follows the rolling ball down the course, staying centred across it;
// its anchor child carries the camera pose, which tweens between the authored poses of the intro,
// the run and the final free kick; a further child traces the final shot; a shake child shakes.
// ResetCam puts everything back as it was when the scene started, for a new run.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

class SmoothFollowCamAtTarget : public engine::Component {
  public:
    static SmoothFollowCamAtTarget* Instance() { return _instance.Get(); }

    static constexpr float kIntroTime = 3;
    static constexpr float kToDribbleTime = 1.5f;
    static constexpr float kToFreekickTime = 0.5f;
    static constexpr float kTraceDistance = 5;
    static constexpr float kTraceTime = 1;

    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> anchor;         // the camera pose the tweens move
    engine::Handle<engine::GameObject> camShakeAnchor;
    engine::Handle<engine::GameObject> animAnchor;     // moved by the shot trace
    engine::Vec3 backupPositoin{0};                    // the rig's start position
    engine::Handle<engine::GameObject> myTF;           // the rig; this object when unset
    float moveSpeed = 3;
    engine::Quat backupRotation{1, 0, 0, 0};           // the anchor's start rotation
    std::vector<engine::Handle<engine::GameObject>> introAnchor;    // two poses
    std::vector<engine::Handle<engine::GameObject>> dribbleAnchor;  // two poses
    engine::Handle<engine::GameObject> freekickAnchor;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void SetCamToIntro();
    void SetCamIntroToDribble();
    void SetCamToDribble();
    void SetCamToFreekick();
    void ShakeCamera(float strength);
    void ShootTraceCam();
    void ResetCam();

  private:
    engine::Transform* Rig() const;
    // Stops the shot trace and puts its child back at its local origin.
    void ResetTrace();
    void KillAnchorTweens();
    // Moves and turns the anchor to a pose's local position and rotation.
    void ToPose(engine::GameObject* pose, float duration, tween::Tween* move, tween::Tween* turn);
    tween::Tween PinStep(float duration);

    tween::Tween _trace;
    tween::Tween _shake;
    tween::Sequence _introToDribble;
    engine::Vec3 _backupAnchorPosition{0};
    static inline engine::Handle<SmoothFollowCamAtTarget> _instance;
};
