#pragma once
// A number over time, drawn by the designer as keys: straight lines between the keys, or a smooth
// path that eases in at the first key, out at the last and passes through the keys between without
// overshooting them (a key may name its own slopes instead).
//
// In content a curve is either a plain list of [time, value] pairs or an object:
//   {"interpolation": "linear" | "smooth",
//    "keys": [[0, 0], {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0}, [1, 0]]}
// Keys are kept in time order; two keys at the same time make a step.
#include <optional>
#include <vector>

#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodecFwd.h"

namespace engine {

enum class CurveInterpolation { Linear, Smooth };

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key; smooth curves only.
    std::optional<float> inTangent, outTangent;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);
    // A straight line from (t0, v0) to (t1, v1), flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // The value at `time` seconds; outside the keys the first or last value holds. 0 without keys.
    float Evaluate(float time) const;

    void AddKey(float time, float value);
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    CurveInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(CurveInterpolation i) { _interpolation = i; }
    float StartTime() const { return _keys.empty() ? 0.f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.f : _keys.back().time; }

    // Reads the content form above; throws ContentError naming `where`.
    static AnimationCurve FromJson(const nlohmann::json& j, const ContentWhere& where);
    nlohmann::json ToJson() const;

  private:
    void Sort();
    float AutoTangent(size_t i) const;
    void FindAutoTangents();

    std::vector<CurveKey> _keys;
    // AutoTangent of every key, worked out when the keys change rather than per evaluation.
    std::vector<float> _autoTangents;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};

// Curves as component fields.
template <>
struct FieldCodec<AnimationCurve> {
    static const char* Name() { return "curve"; }
    static void Read(AnimationCurve& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const AnimationCurve& c, SaveContext& ctx);
};

}  // namespace engine
