/*
 * Describes Animator and Animation to the type registry: their fields, and wrappers that unpack a
 * list of script values and call the matching C++ method. Where a state or parameter may be given
 * by name or by hash, the kind of the first argument picks the overload. Once a component's fields
 * are registered, LoadWhenRead wraps the reader of each field that holds a content path, so the
 * asset is loaded along with the field. That order matters, since the wrapper looks the field up
 * among those already registered.
 */
#include "platform/scene/AnimationTypes.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Animator.h"

namespace engine {

namespace {

using Args = std::vector<Value>;
using K = ValueKind;

// An argument the script left out reads as a none value, so the wrappers convert by position
// without checking the count. The static keeps the returned reference valid after the call.
const Value& Arg(const Args& a, size_t i) {
    static const Value none;
    return i < a.size() ? a[i] : none;
}

// Scripts name states and parameters by string or by StringToHash.
bool ByHash(const Value& v) {
    // Every numeric kind counts as a hash, because a script's number need not arrive as an Int.
    return v.Kind() == K::Int || v.Kind() == K::Double || v.Kind() == K::Float;
}
int Hash(const Value& v) {
    // A double holds each 32-bit integer exactly, so a hash that travelled as a Double, say
    // 1234567891.0, casts back to the same 1234567891.
    return v.Kind() == K::Int ? v.Get<int>() : static_cast<int>(v.AsDouble());
}

AvatarIKGoal GoalOf(const Value& v) {
    // The number is not checked here; Animator limits the goal to its last slot, so 7 ends up in
    // slot 3.
    return static_cast<AvatarIKGoal>(v.AsInt());
}

// Content paths in fields are loaded while the scene is read, so that a missing or broken file
// stops the load with the scene, the object and the field named, before anything wakes up.
template <class T>
void LoadWhenRead(const char* type, const char* field, std::function<void(const std::string&)> load) {
    TypeInfo& info = TypeRegistry::Instance().Entry(type, typeid(T));
    for (FieldInfo& f : info.fields) {
        // A name that matches no registered field wraps nothing and reports nothing, so the
        // spelling has to follow the Field call.
        if (f.name != field) continue;
        // The old reader is copied before the field is overwritten; otherwise the wrapper would
        // end up calling itself. Both captures are by value because the wrapper outlives this
        // function.
        auto plain = f.read;
        f.read = [plain, load](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            // The field is filled by its usual reader first, and the paths are then taken from the
            // same JSON.
            plain(c, j, ctx);
            // Covers both shapes of field: a single string such as `clip`, and an array such as
            // `clips`, whose entries that are not strings are passed over.
            std::vector<std::string> paths;
            if (j.is_string())
                paths.push_back(j.get<std::string>());
            else if (j.is_array())
                for (const auto& p : j)
                    if (p.is_string()) paths.push_back(p.get<std::string>());
            for (const std::string& p : paths) {
                // An empty path means no asset was chosen, which is not an error.
                if (p.empty()) continue;
                try {
                    // Only a ContentError is turned into a load failure with the context's
                    // details; any other exception passes through unchanged.
                    load(p);
                } catch (const ContentError& e) {
                    ctx.Fail(e.what());
                }
            }
        };
    }
}

void RegisterAnimator() {
    TypeRegistry::Instance()
        .Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .MethodCustom("Play", {K::String, K::Int, K::Float}, K::Bool,
                      [](Animator& a, const Args& x) {
                          // The start time is a fraction of the state's length here, and seconds
                          // in PlayInFixedTime.
                          const int layer = Arg(x, 1).AsInt();
                          const float t = Arg(x, 2).AsFloat();
                          return Value(ByHash(Arg(x, 0)) ? a.Play(Hash(Arg(x, 0)), layer, t)
                                                         : a.Play(Arg(x, 0).AsString(), layer, t));
                      })
        .MethodCustom(
            "PlayInFixedTime", {K::String, K::Int, K::Float}, K::Bool,
            [](Animator& a, const Args& x) {
                return Value(a.PlayInFixedTime(Arg(x, 0).AsString(), Arg(x, 1).AsInt(), Arg(x, 2).AsFloat()));
            })
        .MethodCustom("CrossFade", {K::String, K::Float, K::Int, K::Float}, K::Bool,
                      [](Animator& a, const Args& x) {
                          // The layer sits between the two times. The duration is a fraction of
                          // the state being left, the offset a fraction of the state being
                          // entered.
                          const float d = Arg(x, 1).AsFloat(), off = Arg(x, 3).AsFloat();
                          const int layer = Arg(x, 2).AsInt();
                          return Value(ByHash(Arg(x, 0)) ? a.CrossFade(Hash(Arg(x, 0)), d, layer, off)
                                                         : a.CrossFade(Arg(x, 0).AsString(), d, layer, off));
                      })
        .MethodCustom("CrossFadeInFixedTime", {K::String, K::Float, K::Int, K::Float}, K::Bool,
                      [](Animator& a, const Args& x) {
                          // Same argument order as CrossFade, but both times are in seconds.
                          const float d = Arg(x, 1).AsFloat(), off = Arg(x, 3).AsFloat();
                          const int layer = Arg(x, 2).AsInt();
                          return Value(ByHash(Arg(x, 0))
                                           ? a.CrossFadeInFixedTime(Hash(Arg(x, 0)), d, layer, off)
                                           : a.CrossFadeInFixedTime(Arg(x, 0).AsString(), d, layer, off));
                      })
        .MethodCustom("SetTrigger", {K::String}, K::None,
                      [](Animator& a, const Args& x) {
                          // Used as a statement: the conditional only picks between the hash and
                          // the string overload.
                          ByHash(Arg(x, 0)) ? a.SetTrigger(Hash(Arg(x, 0)))
                                            : a.SetTrigger(Arg(x, 0).AsString());
                          return Value();
                      })
        .MethodCustom("ResetTrigger", {K::String}, K::None,
                      [](Animator& a, const Args& x) {
                          ByHash(Arg(x, 0)) ? a.ResetTrigger(Hash(Arg(x, 0)))
                                            : a.ResetTrigger(Arg(x, 0).AsString());
                          return Value();
                      })
        .MethodCustom("SetFloat", {K::String, K::Float}, K::None,
                      [](Animator& a, const Args& x) {
                          // Converted once ahead of the choice, so both overloads receive the same
                          // value.
                          const float v = Arg(x, 1).AsFloat();
                          ByHash(Arg(x, 0)) ? a.SetFloat(Hash(Arg(x, 0)), v)
                                            : a.SetFloat(Arg(x, 0).AsString(), v);
                          return Value();
                      })
        .MethodCustom("SetInteger", {K::String, K::Int}, K::None,
                      [](Animator& a, const Args& x) {
                          const int v = Arg(x, 1).AsInt();
                          ByHash(Arg(x, 0)) ? a.SetInteger(Hash(Arg(x, 0)), v)
                                            : a.SetInteger(Arg(x, 0).AsString(), v);
                          return Value();
                      })
        .MethodCustom("SetBool", {K::String, K::Bool}, K::None,
                      [](Animator& a, const Args& x) {
                          const bool v = Arg(x, 1).AsBool();
                          ByHash(Arg(x, 0)) ? a.SetBool(Hash(Arg(x, 0)), v)
                                            : a.SetBool(Arg(x, 0).AsString(), v);
                          return Value();
                      })
        .MethodCustom("GetFloat", {K::String}, K::Float,
                      [](Animator& a, const Args& x) {
                          return Value(ByHash(Arg(x, 0)) ? a.GetFloat(Hash(Arg(x, 0)))
                                                         : a.GetFloat(Arg(x, 0).AsString()));
                      })
        .MethodCustom("GetInteger", {K::String}, K::Int,
                      [](Animator& a, const Args& x) {
                          return Value(ByHash(Arg(x, 0)) ? a.GetInteger(Hash(Arg(x, 0)))
                                                         : a.GetInteger(Arg(x, 0).AsString()));
                      })
        .MethodCustom("GetBool", {K::String}, K::Bool,
                      [](Animator& a, const Args& x) {
                          // Also answers for a trigger, since Animator::GetBool falls back to that
                          // type.
                          return Value(ByHash(Arg(x, 0)) ? a.GetBool(Hash(Arg(x, 0)))
                                                         : a.GetBool(Arg(x, 0).AsString()));
                      })
        .MethodCustom("IsInTransition", {K::Int}, K::Bool,
                      [](Animator& a, const Args& x) { return Value(a.IsInTransition(Arg(x, 0).AsInt())); })
        .MethodCustom("SetLayerWeight", {K::Int, K::Float}, K::None,
                      [](Animator& a, const Args& x) {
                          // Layer 0 is always at full weight, so the Animator ignores a call for
                          // it, and it limits other weights to 0..1.
                          a.SetLayerWeight(Arg(x, 0).AsInt(), Arg(x, 1).AsFloat());
                          return Value();
                      })
        .MethodCustom("SetIKPosition", {K::Int, K::Vec3}, K::None,
                      [](Animator& a, const Args& x) {
                          // A value of another kind leaves the goal as it was instead of moving it
                          // to a default position.
                          if (Arg(x, 1).Is<Vec3>()) a.SetIKPosition(GoalOf(Arg(x, 0)), Arg(x, 1).Get<Vec3>());
                          return Value();
                      })
        .MethodCustom("SetIKRotation", {K::Int, K::Vec3}, K::None,
                      [](Animator& a, const Args& x) {
                          // Scripts give the rotation as Euler angles in a Vec3, while the
                          // Animator stores a quaternion.
                          if (Arg(x, 1).Is<Vec3>())
                              a.SetIKRotation(GoalOf(Arg(x, 0)), EulerToQuat(Arg(x, 1).Get<Vec3>()));
                          return Value();
                      })
        .MethodCustom("SetIKPositionWeight", {K::Int, K::Float}, K::None,
                      [](Animator& a, const Args& x) {
                          // The weight needs no check here, as the Animator clamps it to 0..1.
                          a.SetIKPositionWeight(GoalOf(Arg(x, 0)), Arg(x, 1).AsFloat());
                          return Value();
                      })
        .MethodCustom("SetIKRotationWeight", {K::Int, K::Float}, K::None,
                      [](Animator& a, const Args& x) {
                          a.SetIKRotationWeight(GoalOf(Arg(x, 0)), Arg(x, 1).AsFloat());
                          return Value();
                      })
        .Method("Rebind", &Animator::Rebind);
    // The loaded controller is not kept by this callback. The call is there for the exception a
    // bad file raises; Animator::Bind asks for the controller by path again.
    LoadWhenRead<Animator>("Animator", "controller",
                           [](const std::string& p) { AnimatorController::Load(p); });
}

void RegisterAnimation() {
    TypeRegistry::Instance()
        .Register<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("updateMode", &Animation::updateMode)
        .Field("speed", &Animation::speed)
        .MethodCustom("Play", {K::String}, K::Bool,
                      [](Animation& a, const Args& x) {
                          // A missing name and an empty one both mean the overload without a name.
                          // IsNone is tested first, so a none value is not converted to a string.
                          return Value(Arg(x, 0).IsNone() || Arg(x, 0).AsString().empty()
                                           ? a.Play()
                                           : a.Play(Arg(x, 0).AsString()));
                      })
        .MethodCustom("Stop", {K::String}, K::None,
                      [](Animation& a, const Args& x) {
                          // Without a name this calls the Stop overload that takes none, by the
                          // same rule as Play.
                          Arg(x, 0).IsNone() || Arg(x, 0).AsString().empty() ? a.Stop()
                                                                             : a.Stop(Arg(x, 0).AsString());
                          return Value();
                      })
        .MethodCustom("IsPlaying", {K::String}, K::Bool, [](Animation& a, const Args& x) {
            // Without a name the question is put to the component as a whole, not to one clip.
            return Value(Arg(x, 0).IsNone() || Arg(x, 0).AsString().empty()
                             ? a.IsPlaying()
                             : a.IsPlaying(Arg(x, 0).AsString()));
        });
    LoadWhenRead<Animation>("Animation", "clip", [](const std::string& p) { AnimationClip::Load(p); });
    // Each path in the array is loaded in turn, and the error of a failing one is reported through
    // the field's load context.
    LoadWhenRead<Animation>("Animation", "clips", [](const std::string& p) { AnimationClip::Load(p); });
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterAnimator();
    RegisterAnimation();
}

}  // namespace engine
