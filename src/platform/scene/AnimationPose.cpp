/*
 * Turns animation clips into poses, mixes poses and writes the result to the scene. A pose's keys
 * decide what is animated: AddCurrentValues creates the keys with the values found in the scene,
 * and SampleClip then overwrites only keys that exist, so the first has to run before the second
 * for the same clip. BlendPoses mixes two poses, and LayerPose fills the gaps of the lower one
 * from the scene before it does the same. Transforms and blend shapes are written out here, while
 * the float parameters of a pose are left to its owner.
 */
#include "platform/scene/AnimationPose.h"

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {

// An axis without keys keeps its component of `v`, so the caller picks the fallback: with only a y
// curve that gives 2, (1, 5, 3) becomes (1, 2, 3).
Vec3 Sample3(const AnimationCurve (&c)[3], float t, Vec3 v) {
    for (int a = 0; a < 3; ++a)
        if (!c[a].Empty()) v[a] = c[a].Evaluate(t);
    return v;
}

bool AllAxes(const AnimationCurve (&c)[3]) {
    return !c[0].Empty() && !c[1].Empty() && !c[2].Empty();
}

// Position and scale are read whole even if one axis is animated; the masks stay as they are and
// still say which axes count.
void ReadTransform(const Transform& t, TransformPose& p) {
    if (p.HasPosition()) p.position = t.LocalPosition();
    if (p.hasRotation) p.rotation = t.LocalRotation();
    if (p.HasScale()) p.scale = t.LocalScale();
}

// Per axis: b over a where both have it, whichever has it otherwise.
Vec3 BlendAxes(const Vec3& a, uint8_t aAxes, const Vec3& b, uint8_t bAxes, float w) {
    // An axis that neither side holds keeps a's number, which carries no meaning because the
    // combined mask leaves it out.
    Vec3 out = a;
    for (int i = 0; i < 3; ++i) {
        const uint8_t bit = static_cast<uint8_t>(1 << i);
        if (!(bAxes & bit)) continue;
        // With a = 2, b = 6 and w = 0.25 the axis becomes 3. An axis only b holds is taken in
        // full, whatever the weight.
        out[i] = (aAxes & bit) ? a[i] + (b[i] - a[i]) * w : b[i];
    }
    return out;
}

// Bit i of `axes` picks component i: 5 (binary 101) takes x and z from `from` and keeps y of `v`.
Vec3 WriteAxes(Vec3 v, const Vec3& from, uint8_t axes) {
    for (int i = 0; i < 3; ++i)
        if (axes & (1 << i)) v[i] = from[i];
    return v;
}

// Depth first with the parent ahead of its children, which is also the order in which weights are
// sent.
void CollectTargets(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->Children()) CollectTargets(c->gameObject(), out);
}

void SendWeight(Component& c, const std::string& shape, float weight) {
    const auto& registry = TypeRegistry::Instance();
    const MethodInfo* set = registry.FindMethod(c, "SetBlendShapeWeight");
    if (!set || set->paramKinds.size() < 2) return;
    // The kind of the first declared parameter decides the calling form: a number means the shape
    // is addressed by index, anything else by name.
    const ValueKind first = set->paramKinds[0];
    if (first == ValueKind::Int || first == ValueKind::Double || first == ValueKind::Float) {
        const MethodInfo* index = registry.FindMethod(c, "GetBlendShapeIndex");
        if (!index) return;
        const int i = index->invoke(c, {Value(shape)}).AsInt();
        // A negative index means this component does not know the shape, so it is passed over.
        if (i >= 0) set->invoke(c, {Value(i), Value(weight)});
        return;
    }
    set->invoke(c, {Value(shape), Value(weight)});
}

}  // namespace

Transform* FindAnimatedTransform(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    return path.empty() ? root->transform() : root->transform()->Find(path);
}

void AddCurrentValues(const AnimationClip& clip, const PoseSource& source, AnimationPose& pose) {
    for (const FloatCurveBinding& b : clip.curves) {
        if (b.IsBlendShape()) {
            const auto key = std::make_pair(b.path, b.BlendShapeName());
            if (!pose.blendShapes.count(key))
                pose.blendShapes[key] = source.CurrentBlendShape(b.path, key.second);
        } else if (!pose.floats.count(b.name)) {
            // Unlike a blend shape, a float may have no current value. It then gets no key, and
            // SampleClip skips its curve.
            float v = 0;
            if (source.CurrentFloat(b.name, v)) pose.floats[b.name] = v;
        }
    }
    for (const TransformCurves& tc : clip.transforms) {
        Transform* t = FindAnimatedTransform(source.PoseRoot(), tc.path);
        if (!t) continue;
        // If the pose holds x (mask 1) and the clip moves x and y (mask 3), 3 & ~1 = 2, so only y
        // is read from the scene.
        TransformPose& p = pose.transforms[tc.path];
        // Axes already held keep their values; the vector read here only fills the new ones.
        p.position = WriteAxes(p.position, t->LocalPosition(),
                               static_cast<uint8_t>(tc.PositionAxes() & ~p.positionAxes));
        p.scale = WriteAxes(p.scale, t->LocalScale(), static_cast<uint8_t>(tc.ScaleAxes() & ~p.scaleAxes));
        // The masks are widened after the reads above; done earlier, no axis would count as new
        // and the scene values would be missed.
        p.positionAxes |= tc.PositionAxes();
        p.scaleAxes |= tc.ScaleAxes();
        if (tc.HasRotation() && !p.hasRotation) {
            p.hasRotation = true;
            p.rotation = t->LocalRotation();
        }
    }
}

void ReadCurrentValues(const PoseSource& source, AnimationPose& pose) {
    // CurrentFloat writes straight into the map's value, and erase hands back the next element, so
    // the loop goes on correctly after a drop.
    for (auto it = pose.floats.begin(); it != pose.floats.end();)
        it = source.CurrentFloat(it->first, it->second) ? std::next(it) : pose.floats.erase(it);
    for (auto& [key, v] : pose.blendShapes) v = source.CurrentBlendShape(key.first, key.second);
    for (auto it = pose.transforms.begin(); it != pose.transforms.end();) {
        Transform* t = FindAnimatedTransform(source.PoseRoot(), it->first);
        if (!t) {
            it = pose.transforms.erase(it);
            continue;
        }
        ReadTransform(*t, it->second);
        ++it;
    }
}

void SampleClip(const AnimationClip& clip, float localTime, AnimationPose& pose) {
    for (const FloatCurveBinding& b : clip.curves) {
        if (b.IsBlendShape()) {
            // Looked up with find and not with [], so a property the pose does not hold is never
            // added here.
            auto it = pose.blendShapes.find({b.path, b.BlendShapeName()});
            if (it != pose.blendShapes.end()) it->second = b.curve.Evaluate(localTime);
        } else if (auto it = pose.floats.find(b.name); it != pose.floats.end()) {
            it->second = b.curve.Evaluate(localTime);
        }
    }
    for (const TransformCurves& tc : clip.transforms) {
        auto it = pose.transforms.find(tc.path);
        if (it == pose.transforms.end()) continue;
        SampleTransform(tc, localTime, it->second);
    }
}

void SampleTransform(const TransformCurves& tc, float localTime, TransformPose& p) {
    p.position = Sample3(tc.position, localTime, p.position);
    p.scale = Sample3(tc.scale, localTime, p.scale);
    if (p.hasRotation && tc.HasRotation()) {
        // With curves on all three axes the old angles would be replaced anyway, so the conversion
        // from the quaternion is skipped.
        const Vec3 base = AllAxes(tc.rotation) ? Vec3(0) : QuatToEuler(p.rotation);
        p.rotation = EulerToQuat(Sample3(tc.rotation, localTime, base));
    }
}

TransformPose BlendTransformPose(const TransformPose& a, const TransformPose& b, float w) {
    TransformPose out = a;
    out.position = BlendAxes(a.position, a.positionAxes, b.position, b.positionAxes, w);
    out.scale = BlendAxes(a.scale, a.scaleAxes, b.scale, b.scaleAxes, w);
    // Slerp needs a rotation on both sides. If only b has one it is taken whole, and if only a has
    // one it is already in `out`.
    if (b.hasRotation) out.rotation = a.hasRotation ? Slerp(a.rotation, b.rotation, w) : b.rotation;
    out.positionAxes = a.positionAxes | b.positionAxes;
    out.scaleAxes = a.scaleAxes | b.scaleAxes;
    out.hasRotation = a.hasRotation || b.hasRotation;
    return out;
}

AnimationPose BlendPoses(const AnimationPose& a, const AnimationPose& b, float weight) {
    AnimationPose out = a;
    for (const auto& [k, v] : b.floats) {
        auto it = out.floats.find(k);
        // A key missing from `a` takes b's value at full strength even at a small weight.
        // LayerPose fills such gaps beforehand for that reason.
        out.floats[k] = it == out.floats.end() ? v : it->second + (v - it->second) * weight;
    }
    for (const auto& [k, v] : b.blendShapes) {
        auto it = out.blendShapes.find(k);
        out.blendShapes[k] = it == out.blendShapes.end() ? v : it->second + (v - it->second) * weight;
    }
    for (const auto& [k, v] : b.transforms) {
        auto it = out.transforms.find(k);
        out.transforms[k] = it == out.transforms.end() ? v : BlendTransformPose(it->second, v, weight);
    }
    return out;
}

void LayerPose(AnimationPose& base, const AnimationPose& top, float weight, const PoseSource& source) {
    // What the layer below leaves alone still has its value in the scene.
    AnimationPose below = base;
    // With a scene value of 10, a top value of 20 and weight 0.5 the result is 15; without this
    // fill it would jump to 20.
    for (const auto& [k, v] : top.floats)
        if (!below.floats.count(k)) {
            // Starts as the top value, so if no current value is reported the blend mixes the
            // value with itself and leaves it unchanged.
            float cur = v;
            source.CurrentFloat(k, cur);
            below.floats[k] = cur;
        }
    for (const auto& [k, v] : top.blendShapes)
        if (!below.blendShapes.count(k)) below.blendShapes[k] = source.CurrentBlendShape(k.first, k.second);
    for (const auto& [k, v] : top.transforms) {
        Transform* t = FindAnimatedTransform(source.PoseRoot(), k);
        // An unknown path gets no entry below, so the blend copies the top's entry, which
        // ApplyTransforms skips when it cannot find the object.
        if (!t) continue;
        TransformPose& p = below.transforms[k];
        p.position =
            WriteAxes(p.position, t->LocalPosition(), static_cast<uint8_t>(v.positionAxes & ~p.positionAxes));
        p.scale = WriteAxes(p.scale, t->LocalScale(), static_cast<uint8_t>(v.scaleAxes & ~p.scaleAxes));
        if (v.hasRotation && !p.hasRotation) p.rotation = t->LocalRotation();
        p.positionAxes |= v.positionAxes;
        p.scaleAxes |= v.scaleAxes;
        p.hasRotation = p.hasRotation || v.hasRotation;
    }
    base = BlendPoses(below, top, weight);
}

void ApplyTransforms(const AnimationPose& pose, GameObject* root) {
    for (const auto& [path, p] : pose.transforms)
        if (Transform* t = FindAnimatedTransform(root, path)) ApplyTransformPose(p, *t);
}

void ApplyTransformPose(const TransformPose& p, Transform& t) {
    // Axes outside the mask are read from the live transform and set back, since the setter takes
    // a whole vector.
    if (p.HasPosition()) t.SetLocalPosition(WriteAxes(t.LocalPosition(), p.position, p.positionAxes));
    if (p.hasRotation) t.SetLocalRotation(p.rotation);
    if (p.HasScale()) t.SetLocalScale(WriteAxes(t.LocalScale(), p.scale, p.scaleAxes));
}

void SendBlendShapes(const AnimationPose& pose, GameObject* root) {
    if (!root || pose.blendShapes.empty()) return;
    std::vector<GameObject*> everyone;
    for (const auto& [key, weight] : pose.blendShapes) {
        std::vector<GameObject*> one;
        const std::vector<GameObject*>* targets = &one;
        if (key.first.empty()) {
            // The hierarchy is walked at most once per call, and only if some key has an empty
            // path. The list then contains at least the root, so an empty list means it was not
            // collected yet.
            if (everyone.empty()) CollectTargets(root, everyone);
            targets = &everyone;
        } else if (Transform* t = FindAnimatedTransform(root, key.first)) {
            one.push_back(t->gameObject());
        }
        for (GameObject* go : *targets) {
            // The components are gathered before any is called, because a called method could
            // change the object's component list while it is being walked.
            std::vector<Component*> comps;
            for (const auto& c : go->Components())
                if (c->Alive()) comps.push_back(c.get());
            for (Component* c : comps) SendWeight(*c, key.second, weight);
        }
    }
}

}  // namespace engine
