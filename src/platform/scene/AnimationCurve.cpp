/*
 * Stores keys in time order and evaluates them as straight segments or cubic Hermite segments. The
 * constructor and AddKey both restore the order and then refresh the cached automatic slopes,
 * which Evaluate reads by key index, so keys and slopes must change together. FromJson builds a
 * curve through that constructor, ToJson writes the matching content form, and the FieldCodec
 * functions pass component fields to these two.
 */
#include "platform/scene/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldCodec.h"
#include "platform/scene/AnimationJson.h"

namespace engine {

// Keys may come in any order; Sort arranges them and fills the slope cache.
AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveInterpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, {}, {}}, {t1, v1, {}, {}}});
}

void AnimationCurve::Sort() {
    // The sort must be stable: of two keys at one time, the one listed later stays later and gives
    // the value after the step.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    FindAutoTangents();
}

void AnimationCurve::AddKey(float time, float value) {
    // Goes behind keys of equal time, the same tie rule as Sort.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    _keys.insert(at, CurveKey{time, value, {}, {}});
    // A new key changes the slopes of its neighbours and shifts the indices after it, so the whole
    // cache is rebuilt.
    FindAutoTangents();
}

void AnimationCurve::FindAutoTangents() {
    _autoTangents.resize(_keys.size());
    for (size_t i = 0; i < _keys.size(); ++i) _autoTangents[i] = AutoTangent(i);
}

// Flat at both ends so that a two-key curve eases in and out; between keys the mean of the two
// neighbouring slopes, held to three times the smaller one (and flat at a peak or a valley) so the
// path never swings past a key.
float AnimationCurve::AutoTangent(size_t i) const {
    if (i == 0 || i + 1 >= _keys.size()) return 0.f;
    const CurveKey &a = _keys[i - 1], &k = _keys[i], &b = _keys[i + 1];
    const float dtIn = k.time - a.time, dtOut = b.time - k.time;
    // A neighbour at the same time forms a step, where the slope would divide by zero.
    if (dtIn <= 0 || dtOut <= 0) return 0.f;
    const float sIn = (k.value - a.value) / dtIn, sOut = (b.value - k.value) / dtOut;
    if (sIn * sOut <= 0) return 0.f;
    const float mean = 0.5f * (sIn + sOut);
    // With slopes 1 and 4 the mean 2.5 is under the limit of 3 and is kept; with 1 and 8 the mean
    // 4.5 is held to 3. Both slopes have the same sign here, so copysign restores their direction.
    const float limit = 3.f * std::min(std::fabs(sIn), std::fabs(sOut));
    return std::copysign(std::min(std::fabs(mean), limit), mean);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The last key at or before `time`: with two keys at one time the later one wins from then on.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    // The early returns leave times strictly between the first and last key, so `next` is neither
    // the beginning nor the end and both indices are valid.
    const size_t i1 = static_cast<size_t>(next - _keys.begin());
    const size_t i0 = i1 - 1;
    const CurveKey &a = _keys[i0], &b = _keys[i1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;
    if (_interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * u;
    // Tangents are slopes per second, but u runs from 0 to 1 across the segment, so they are
    // scaled by its duration. A slope set on the key overrides the automatic one.
    const float m0 = a.outTangent.value_or(_autoTangents[i0]) * span;
    const float m1 = b.inTangent.value_or(_autoTangents[i1]) * span;
    const float u2 = u * u, u3 = u2 * u;
    // The weights are the cubic Hermite basis. For keys (0, 0) and (2, 10) with flat ends, time
    // 0.5 gives u = 0.25 and a weight of 0.15625 on the second value, so 1.5625 where a straight
    // line gives 2.5.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

// The plain list form is linear; smooth needs the object form. An empty key list is accepted here,
// and the clip reader refuses it for its own curves.
AnimationCurve AnimationCurve::FromJson(const nlohmann::json& j, const ContentWhere& where) {
    const nlohmann::json* keys = &j;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    if (j.is_object()) {
        animjson::AllowOnly(j, {"interpolation", "keys"}, where);
        const std::string mode = animjson::String(j, "interpolation", "linear", where);
        if (mode == "smooth")
            interpolation = CurveInterpolation::Smooth;
        else if (mode != "linear")
            ThrowContentError(where, "unknown interpolation '" + mode + "' (linear or smooth)");
        if (!j.contains("keys")) ThrowContentError(where, "a curve needs 'keys'");
        keys = &j["keys"];
    }
    if (!keys->is_array()) ThrowContentError(where, "a curve is a list of keys or an object with 'keys'");
    std::vector<CurveKey> out;
    out.reserve(keys->size());
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& k = (*keys)[i];
        ContentWhere at = where;
        at.field += "[key " + std::to_string(i) + "]";
        CurveKey key;
        if (k.is_array()) {
            if (k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                ThrowContentError(at, "a key is [time, value]");
            key.time = k[0].get<float>();
            key.value = k[1].get<float>();
        } else if (k.is_object()) {
            animjson::AllowOnly(k, {"time", "value", "inTangent", "outTangent"}, at);
            key.time = animjson::RequiredNumber(k, "time", at);
            key.value = animjson::RequiredNumber(k, "value", at);
            if (k.contains("inTangent")) key.inTangent = animjson::RequiredNumber(k, "inTangent", at);
            if (k.contains("outTangent")) key.outTangent = animjson::RequiredNumber(k, "outTangent", at);
        } else {
            ThrowContentError(at, "a key is [time, value] or {\"time\", \"value\"}");
        }
        // The pair form is read without RequiredNumber, so its finite check happens here.
        if (!std::isfinite(key.time) || !std::isfinite(key.value))
            ThrowContentError(at, "a key must be finite");
        out.push_back(key);
    }
    return AnimationCurve(std::move(out), interpolation);
}

// Only slopes set on a key are written; automatic ones are worked out again on reading. A linear
// curve becomes the plain list, which FromJson reads back as linear.
nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const CurveKey& k : _keys) {
        if (!k.inTangent && !k.outTangent) {
            keys.push_back({k.time, k.value});
            continue;
        }
        nlohmann::json o = {{"time", k.time}, {"value", k.value}};
        if (k.inTangent) o["inTangent"] = *k.inTangent;
        if (k.outTangent) o["outTangent"] = *k.outTangent;
        keys.push_back(o);
    }
    if (_interpolation == CurveInterpolation::Linear) return keys;
    return {{"interpolation", "smooth"}, {"keys", keys}};
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& out, const nlohmann::json& j, LoadContext& ctx) {
    // The assignment happens after parsing succeeds, so a throw leaves the old curve in place.
    out = AnimationCurve::FromJson(j, ctx.where);
}

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& c, SaveContext&) {
    return c.ToJson();
}

}  // namespace engine
