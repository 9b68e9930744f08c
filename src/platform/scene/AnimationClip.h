#pragma once
// One authored animation: a length, how it wraps, events at times and curves.
//
// Clip file (content JSON; "name" defaults to the file name):
//   {"name": "exit", "length": 0.5,
//    "wrapMode": "once" | "loop" | "pingPong" | "clampForever",       (or "loop": true; default once)
//    "events": [{"time": 0.5, "function": "OnActionEnd"},
//               {"time": 0.2, "function": "SoundPop", "argument": "kick"}],  (string, number or bool)
//    "curves": [{"name": "height", "keys": [[0, 0], [0.3, 1.2], [0.6, 0]], "interpolation": "smooth"},
//               {"name": "blendShape.smile", "path": "Head", "keys": [[0, 0], [0.5, 100]]}],
//    "transforms": [{"path": "", "position": {"y": <curve>}, "rotation": {"z": <curve>},
//                    "scale": {"x": <curve>, "y": <curve>, "z": <curve>}}]}
// A curve named like a float parameter of the animator drives that parameter; "blendShape.<name>"
// drives a blend-shape weight of the object (or of the child at "path", else every descendant that
// takes one). Transform curves set the local position, rotation (Euler degrees) and scale of the
// object ("path": "") or of a child by its '/'-separated path. Curves are written as AnimationCurve
// reads them (AnimationCurve.h). Event times lie within [0, length].
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Value.h"
#include "platform/scene/AnimationCurve.h"

namespace engine {

// How a playhead past the clip's end maps back into it. Default (on a legacy animation) means
// "whatever the clip says"; a clip itself never holds Default.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // the method called on the components of the animated object
    Value argument;            // none, or a string, int, float or bool passed along
};

// A float curve: an animator parameter or a blend shape ("blendShape." prefix).
struct FloatCurveBinding {
    std::string name;
    std::string path;  // blend shapes: the child that takes it; "" for the object and its descendants
    AnimationCurve curve;
    bool IsBlendShape() const;
    std::string BlendShapeName() const;  // the name after the prefix
};

struct TransformCurves {
    std::string path;  // "" for the animated object itself
    // Per component x, y, z; an empty curve leaves that component alone.
    AnimationCurve position[3], rotation[3], scale[3];
    bool HasPosition() const;
    bool HasRotation() const;
    bool HasScale() const;
    // Bit 0 = x, 1 = y, 2 = z: the axes with a curve.
    uint8_t PositionAxes() const;
    uint8_t ScaleAxes() const;
};

// One time the playhead passes an event.
struct EventHit {
    double at = 0;    // playhead time of the pass
    double pass = 0;  // which run through the clip (loops and ping-pong turns count up)
    int index = 0;    // into events
};

class AnimationClip {
  public:
    static constexpr const char* kBlendShapePrefix = "blendShape.";
    // A frame never reports more runs through a clip than this; a long stall (a game paused for a
    // minute while the clip runs on real time) must not flood the receivers with events.
    static constexpr int kMaxPassesPerStep = 64;

    std::string name;
    std::string path;  // content path it was loaded from ("" for clips built in code)
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;  // in time order
    std::vector<FloatCurveBinding> curves;
    std::vector<TransformCurves> transforms;

    bool Loops() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void AddEvent(AnimationEvent e);

    // Time inside the clip of a playhead `time` seconds after its start, under `mode` (Default: the
    // clip's own mode).
    float LocalTime(double time, WrapMode mode = WrapMode::Default) const;
    // Every event the playhead passes moving from `from` to `to` (either direction), in the order it
    // passes them. `includeFrom` also counts events exactly at `from` (the first step after a start).
    void CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                       std::vector<EventHit>& out) const;

    // Loads (and keeps) the clip file at a content path; throws ContentError.
    static std::shared_ptr<const AnimationClip> Load(const std::string& contentPath);
    // Parses a clip from JSON; `file` names it in messages and, unless `defaultName` is given, gives
    // the name a clip without "name" takes.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& file,
                                                   const std::string& defaultName = "");
};

// The stem of a content path ("anim/clips/pop-exit" -> "pop-exit").
std::string ClipNameFromPath(const std::string& path);

}  // namespace engine
