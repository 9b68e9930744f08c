#pragma once
// The values animation writes in one frame: animator parameters driven by curves, blend-shape
// weights and local transforms, keyed by what they drive. Blending works on poses, so a cross-fade,
// a layer and a plain playback all end in the same writes.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/scene/AnimationClip.h"

namespace engine {

class GameObject;
class Transform;

struct TransformPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    // Which axes of position and scale are animated (bit 0 = x): a layer that moves only x leaves
    // y and z to the layers below. A rotation counts as a whole.
    uint8_t positionAxes = 0, scaleAxes = 0;
    bool hasRotation = false;
    bool HasPosition() const { return positionAxes != 0; }
    bool HasScale() const { return scaleAxes != 0; }
};

struct AnimationPose {
    std::map<std::string, float> floats;                               // parameter curves by name
    std::map<std::pair<std::string, std::string>, float> blendShapes;  // (path, shape name)
    std::map<std::string, TransformPose> transforms;                   // by path, "" = the object
    bool Empty() const { return floats.empty() && blendShapes.empty() && transforms.empty(); }
};

// What a property holds before animation writes over it.
class PoseSource {
  public:
    virtual ~PoseSource() = default;
    // False when the name drives nothing here (no float parameter of that name).
    virtual bool CurrentFloat(const std::string& name, float& out) const = 0;
    virtual float CurrentBlendShape(const std::string& path, const std::string& name) const = 0;
    virtual GameObject* PoseRoot() const = 0;
};

// The object at `path` below `root` ("" is root itself); null when there is none.
Transform* FindAnimatedTransform(GameObject* root, const std::string& path);
// Adds the properties `clip` animates that `pose` does not hold yet, at their current values.
void AddCurrentValues(const AnimationClip& clip, const PoseSource& source, AnimationPose& pose);
// Reads every property of `pose` afresh from the scene (those whose object is gone are dropped).
void ReadCurrentValues(const PoseSource& source, AnimationPose& pose);
// Writes the clip's values at `localTime` over the properties of `pose` it animates. A rotation with
// curves on only some axes keeps the other Euler angles of the pose.
void SampleClip(const AnimationClip& clip, float localTime, AnimationPose& pose);
// Per property: `a` at weight 0, `b` at 1 (rotations along the shorter arc). A property held by
// only one of them keeps that value.
AnimationPose BlendPoses(const AnimationPose& a, const AnimationPose& b, float weight);
// Lays `top` over `base` at `weight`; where `base` lacks a property its current value is used.
void LayerPose(AnimationPose& base, const AnimationPose& top, float weight, const PoseSource& source);
// Sets the local transforms the pose holds.
void ApplyTransforms(const AnimationPose& pose, GameObject* root);
// One transform's share of BlendPoses and of ApplyTransforms.
TransformPose BlendTransformPose(const TransformPose& a, const TransformPose& b, float weight);
void ApplyTransformPose(const TransformPose& p, Transform& t);
// One clip's transform entry written over a pose's transform, as SampleClip does.
void SampleTransform(const TransformCurves& tc, float localTime, TransformPose& p);
// Hands blend-shape weights to every component (on the child at the path, or on the root and all
// its descendants for an empty path) that declares a `SetBlendShapeWeight` method to the type
// registry, by shape name, or by index through its `GetBlendShapeIndex` when it takes an index.
void SendBlendShapes(const AnimationPose& pose, GameObject* root);

}  // namespace engine
