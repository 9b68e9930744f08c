#pragma once
// Runs an animator controller (AnimatorController.h) on a scene object: states by name, cross-fades,
// transitions on triggers, bools, ints and floats, events passed on to the object's components,
// curves that drive float parameters, blend shapes and transforms, and inverse-kinematics goals
// that the renderer may show.
//
// It steps once a frame after the components' Update (so a trigger set in Update is seen in the same
// frame), on game time or on real time (`updateMode`). Events reach every component of the same
// object that declares a method of the event's name to the type registry
// (GameObject::SendMessage). After each step, every layer with an IK pass sends "OnAnimatorIK" with
// the layer index, so a component can set the IK goals each frame.
//
// Deactivating and reactivating the object (or disabling and enabling the animator) starts it over
// from the default state with default parameters, unless `keepStateOnDisable` is set.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/scene/AnimationPose.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/AnimatorLayer.h"
#include "platform/scene/AnimatorTypes.h"
#include "platform/scene/MessageSender.h"

namespace engine {

class Animator : public Component, private AnimatorLayerHost, private PoseSource {
  public:
    std::string controller;  // content path of the controller
    float speed = 1;         // multiplies every layer's time; not below 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    Animator() = default;
    ~Animator() override;

    static int StringToHash(const std::string& name);

    // Uses a controller built in code (its path becomes `controller`) and starts it over.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* Controller() const;

    // Starts a state at `normalizedTime` (0 = its start) at once, dropping any cross-fade. False
    // when the layer has no such state.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    bool Play(int stateHash, int layer = 0, float normalizedTime = 0);
    bool PlayInFixedTime(const std::string& state, int layer = 0, float fixedTime = 0);
    // Fades into a state over `normalizedDuration` lengths of the current state; the destination
    // starts at `normalizedTimeOffset`. Asking again for the state already being faded to changes
    // nothing.
    bool CrossFade(const std::string& state, float normalizedDuration, int layer = 0,
                   float normalizedTimeOffset = 0);
    bool CrossFade(int stateHash, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0);
    // The same with the duration and the offset in seconds.
    bool CrossFadeInFixedTime(const std::string& state, float seconds, int layer = 0,
                              float fixedTimeOffset = 0);
    bool CrossFadeInFixedTime(int stateHash, float seconds, int layer = 0, float fixedTimeOffset = 0);
    // Back to the default state and the default parameters; IK goals and blend shapes cleared.
    void Rebind();

    // Parameters by name or by StringToHash. A name that is not a parameter of that type is ignored
    // (getters give 0 / false).
    void SetTrigger(const std::string& name);
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int hash);
    void SetFloat(const std::string& name, float v);
    void SetFloat(int hash, float v);
    float GetFloat(const std::string& name) const;
    float GetFloat(int hash) const;
    void SetInteger(const std::string& name, int v);
    void SetInteger(int hash, int v);
    int GetInteger(const std::string& name) const;
    int GetInteger(int hash) const;
    void SetBool(const std::string& name, bool v);
    void SetBool(int hash, bool v);
    bool GetBool(const std::string& name) const;  // also whether a trigger is set
    bool GetBool(int hash) const;
    bool HasParameter(const std::string& name) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The destination of the running cross-fade (empty name outside one).
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer = 0) const;
    bool HasState(int layer, int stateHash) const;

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when there is none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float w);  // the first layer always counts fully

    // Blend-shape weights the clips last set (0 for a shape they never touched).
    float GetBlendShapeWeight(const std::string& shape) const;

    // Inverse-kinematics goals: positions and rotations in world space, weights 0 to 1. Kept until
    // changed; a renderer or a rig may pull the limb towards them.
    void SetIKPosition(AvatarIKGoal goal, const Vec3& p);
    Vec3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quat& q);
    Quat GetIKRotation(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float w);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float w);
    float GetIKRotationWeight(AvatarIKGoal goal) const;

    // One step of `seconds` of animator time before `speed` (what the frame does; tests may call it).
    void Step(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct IKGoal {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
    };
    using Layers = std::vector<AnimatorLayer>;

    // Loads the controller named by `controller` if that has not happened yet.
    void Bind() const;
    void BuildRuntime() const;
    AnimatorLayer* LayerAt(int layer) const;
    ParameterValue* Param(int index, AnimatorParameterType type) const;
    int IndexOf(const std::string& name) const;
    int IndexOf(int hash) const;
    bool StartState(int layer, int state, bool fade, double duration, double time);
    AnimatorStateInfo Info(const AnimatorLayer& layer, const StatePlayback& p) const;
    bool EvaluateLayer(AnimatorLayer& layer, AnimationPose& out);
    // Where a clip's curves go on this object, found once per clip and object structure.
    struct ClipTargets {
        const AnimationClip* clip = nullptr;
        uint64_t version = 0;  // StructureVersion when found
        // Every property driven once: the sampled values can go straight to their targets, with no
        // pose in between.
        bool direct = false;
        std::vector<int> floats;             // per curve: the float parameter it drives, or -1
        std::vector<Transform*> transforms;  // per transform entry: its object, or null
        // Per transform entry with curves on only some rotation axes: the last local rotation read,
        // the sampled angles laid over it and the rotation made of them. Going through Euler angles
        // is the dear part of a step, and a clip holding its last frame asks the same every frame.
        struct RotationMemo {
            bool valid = false;
            Quat in{1, 0, 0, 0};
            Vec3 sampled{0};
            Quat out{1, 0, 0, 0};
        };
        std::vector<RotationMemo> rotations;
        // The blend-shape curves: index into the clip's curves, and the (path, shape) they drive.
        std::vector<std::pair<size_t, std::pair<std::string, std::string>>> shapes;
    };
    ClipTargets& TargetsOf(const AnimationClip& clip);
    bool StepDirect(AnimatorLayer& layer);
    // A lone layer's cross-fade with its snapshot taken: the snapshot's properties laid out in
    // slots once per snapshot (in the pose's order), each clip's curves pointed at their slots,
    // so a frame of the fade samples, blends and writes without building string-keyed poses.
    struct FadeBinding {
        const AnimatorLayer* layer = nullptr;
        const AnimatorController* controller = nullptr;
        uint64_t snapshot = 0;
        const AnimationClip* from = nullptr;
        const AnimationClip* to = nullptr;
        std::vector<int> params;  // per float slot: the float parameter, or -1
        std::vector<float> floats;
        std::vector<std::pair<std::string, std::string>> shapeKeys;
        std::vector<float> shapes;
        std::vector<std::string> paths;
        std::vector<TransformPose> transforms;
        std::vector<Transform*> targets;  // per path, found at `version`
        uint64_t version = 0;
        struct ClipSlots {
            std::vector<int> curveFloat, curveShape, transform;  // slot per curve / entry, or -1
        } fromSlots, toSlots;
        // Scratch for the two sides of a frame.
        std::vector<float> floatsA, floatsB, shapesA, shapesB;
        std::vector<TransformPose> transformsA, transformsB;
    };
    bool StepFade(AnimatorLayer& layer);
    void BindFade(const AnimatorLayer& layer, const AnimationClip* from, const AnimationClip* to);
    void SendIK(const std::vector<AnimatorLayer>& layers, uint64_t serial);
    void WritePose(const AnimationPose& pose);
    void StopHook();

    // AnimatorLayerHost
    bool ConditionsHold(const AnimatorTransition& t) const override;
    void ConsumeTriggers(const AnimatorTransition& t) override;
    double StateSpeed(const AnimatorState& s) const override;
    bool FireEvent(const AnimationEvent& e) override;
    // PoseSource
    bool CurrentFloat(const std::string& name, float& out) const override;
    float CurrentBlendShape(const std::string& path, const std::string& name) const override;
    GameObject* PoseRoot() const override { return gameObject(); }

    // Loaded on first use, also from const getters (another component may ask in its Awake, before
    // this one has had its own).
    mutable bool _bound = false;
    mutable std::string _boundPath;
    mutable std::shared_ptr<const AnimatorController> _controller;
    mutable std::shared_ptr<Layers> _layers;
    mutable std::vector<ParameterValue> _params;

    std::map<std::pair<std::string, std::string>, float> _blendShapes;
    std::array<IKGoal, 4> _ik{};
    uint64_t _runSerial = 0;  // changes when the animator is disabled or started over
    bool _enabledBefore = false;
    Engine* _engine = nullptr;
    HookId _hook = 0;
    MessageSender _messages;
    mutable std::vector<ClipTargets> _clipTargets;  // of the clips of _controller
    mutable FadeBinding _fade;  // points into _layers, so dropped with them
    uint64_t _ikCheckedAt = 0;  // StructureVersion when _ikHeard was read
    bool _ikHeard = false;  // events and the IK callback go to the same few receivers every frame
};

}  // namespace engine
