/*
 * Parses authored clips from JSON, keeps one parsed clip per content path, and answers two
 * playback questions: where a playhead falls inside a clip and which events it passed. Load
 * fetches the JSON document and hands it to FromJson, which validates it through the animjson
 * readers and AnimationCurve::FromJson. LocalTime and CollectEvents then work on the finished
 * clip; both take an unwrapped playhead time in seconds and settle the wrap mode through Resolve.
 * CollectEvents reports indices into the time-ordered list that AddEvent maintains.
 */
#include "platform/scene/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Resources.h"
#include "platform/scene/AnimationJson.h"

namespace engine {

namespace {

// A caller's explicit mode wins; Default falls back to the clip's own, which FromJson sets to a
// concrete mode.
WrapMode Resolve(const AnimationClip& clip, WrapMode mode) {
    return mode == WrapMode::Default ? clip.wrapMode : mode;
}

WrapMode ParseWrapMode(const std::string& s, const ContentWhere& where) {
    if (s == "once") return WrapMode::Once;
    if (s == "loop") return WrapMode::Loop;
    if (s == "pingPong") return WrapMode::PingPong;
    if (s == "clampForever") return WrapMode::ClampForever;
    ThrowContentError(where, "unknown wrap mode '" + s + "' (once, loop, pingPong or clampForever)");
}

// Curves of one transform property: {"x": curve, "y": curve, "z": curve}, any of them.
void ReadAxes(const nlohmann::json& j, AnimationCurve (&out)[3], const ContentWhere& where) {
    animjson::RequireObject(j, where);
    animjson::AllowOnly(j, {"x", "y", "z"}, where);
    static const char* axes[3] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a)
        if (j.contains(axes[a])) {
            // An axis missing from the JSON keeps its empty curve, which means the axis is not
            // driven. A curve given without keys would look the same, so it is refused.
            out[a] = AnimationCurve::FromJson(j[axes[a]], animjson::Field(where, axes[a]));
            if (out[a].Empty())
                ThrowContentError(animjson::Field(where, axes[a]), "a curve needs at least one key");
        }
}

// Holding the source document keeps its address from being reused, so Load can tell a changed
// document by comparing pointers.
struct CachedClip {
    std::shared_ptr<const nlohmann::json> source;
    std::shared_ptr<const AnimationClip> clip;
};
std::map<std::string, CachedClip>& Cache() {
    static std::map<std::string, CachedClip> cache;
    return cache;
}

}  // namespace

// Searching backwards from position 0 can match only at the very start, so a prefix further inside
// the name does not count.
bool FloatCurveBinding::IsBlendShape() const {
    return name.rfind(AnimationClip::kBlendShapePrefix, 0) == 0;
}

// "blendShape.smile" gives "smile"; a name without the prefix gives an empty string, as does the
// bare prefix, which FromJson refuses.
std::string FloatCurveBinding::BlendShapeName() const {
    return IsBlendShape() ? name.substr(std::char_traits<char>::length(AnimationClip::kBlendShapePrefix))
                          : "";
}

static bool AnyCurve(const AnimationCurve (&c)[3]) {
    return !c[0].Empty() || !c[1].Empty() || !c[2].Empty();
}
bool TransformCurves::HasPosition() const {
    return AnyCurve(position);
}
bool TransformCurves::HasRotation() const {
    return AnyCurve(rotation);
}
bool TransformCurves::HasScale() const {
    return AnyCurve(scale);
}
// Packs the axes that have keys into a mask: curves on x and z give 1 | 4 = 5.
static uint8_t Axes(const AnimationCurve (&c)[3]) {
    return static_cast<uint8_t>((c[0].Empty() ? 0 : 1) | (c[1].Empty() ? 0 : 2) | (c[2].Empty() ? 0 : 4));
}
uint8_t TransformCurves::PositionAxes() const {
    return Axes(position);
}
uint8_t TransformCurves::ScaleAxes() const {
    return Axes(scale);
}

// The folder is cut first, so a dot in a folder name has no effect. Only the last extension goes
// ("pop.exit.json" gives "pop.exit"), and a leading dot is kept as part of the name.
std::string ClipNameFromPath(const std::string& path) {
    std::string s = path;
    if (auto slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    if (auto dot = s.find_last_of('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// Inserts after events of equal time, so those keep the order they were added in. Later events
// move up by one, which makes indices from earlier EventHits stale.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

// The looping modes take a remainder by the length, so it must be above 0, as FromJson enforces.
float AnimationClip::LocalTime(double time, WrapMode mode) const {
    const double len = length;
    switch (Resolve(*this, mode)) {
        case WrapMode::Loop: {
            double r = std::fmod(time, len);
            // fmod keeps the sign of the time: with a length of 2, -0.5 stays -0.5 and is shifted
            // to 1.5. A time of exactly 2 gives 0, the start of the next run.
            if (r < 0) r += len;
            return static_cast<float>(r);
        }
        case WrapMode::PingPong: {
            double r = std::fmod(time, 2 * len);
            if (r < 0) r += 2 * len;
            // The second half of the double-length cycle runs backwards: with a length of 2, time
            // 3 gives 4 - 3 = 1.
            return static_cast<float>(r <= len ? r : 2 * len - r);
        }
        default:
            return static_cast<float>(std::clamp(time, 0.0, len));
    }
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                                  std::vector<EventHit>& out) const {
    if (events.empty() || length <= 0) return;
    mode = Resolve(*this, mode);
    const bool forward = to >= from;
    const double len = length;
    const bool loops = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (loops) {
        // Only the last runs of a long stall count (see kMaxPassesPerStep).
        const double span = kMaxPassesPerStep * len;
        if (std::fabs(to - from) > span) {
            // With a length of 0.5 the span is 32 seconds, so a step from 0 to 100 shrinks to 68
            // to 100. The moved start is not where the playhead really began, so events exactly on
            // it must not count.
            from = forward ? to - span : to + span;
            includeFrom = false;
        }
    }
    // The run a start at `from` belongs to: at a boundary between two runs, the one the playhead
    // enters (so a looping clip's end event does not fire when it starts).
    const double startPass = forward ? std::floor(from / len) : std::ceil(from / len) - 1;
    // Keeps a candidate occurrence only if this step passes it. The range leaves out `from` and
    // takes in `to`, so consecutive steps that share a boundary report an event there once.
    auto take = [&](double t, double pass, int index) {
        const bool atFrom = t == from;
        bool in;
        if (from == to)
            in = false;
        else if (forward)
            in = t > from && t <= to;
        else
            in = t < from && t >= to;
        // An event on the start itself counts only on request, even when the step has no width.
        // When looping it must also belong to the run being entered: starting forward at 0, an
        // event at the clip's end also lands on 0, but as pass -1, while startPass is 0.
        if (atFrom && includeFrom) in = !loops || pass == startPass;
        if (in) out.push_back({t, pass, index});
    };
    const size_t first = out.size();
    const double lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const double e = events[static_cast<size_t>(i)].time;
        if (!loops) {
            take(e, 0, i);
            continue;
        }
        // Occurrences form arithmetic runs: every `period` seconds from `offset`.
        auto run = [&](double offset, double period, double passScale, double passOffset) {
            // Rounding outwards may propose occurrences outside the step, which `take` drops. With
            // length 2, an event at 0.5 and a step from 1 to 5, n runs from 0 to 3, giving 0.5,
            // 2.5, 4.5 and 6.5; 2.5 and 4.5 are kept, as passes 1 and 2.
            const double nLo = std::floor((lo - offset) / period), nHi = std::ceil((hi - offset) / period);
            // Counted, not stepped: far from zero a tiny period lies below the precision of n.
            const int count = static_cast<int>(std::clamp(nHi - nLo, 0.0, kMaxPassesPerStep + 2.0));
            for (int k = 0; k <= count; ++k) {
                const double n = nLo + k;
                take(offset + n * period, n * passScale + passOffset, i);
            }
        };
        if (mode == WrapMode::Loop) {
            run(e, len, 1, 0);
        } else {
            // Forward runs (even passes) meet the event at e, backward runs (odd) at 2L - e; at the
            // turning points the two coincide and the event counts once.
            run(e, 2 * len, 2, 0);
            if (e > 0 && e < len) run(2 * len - e, 2 * len, 2, 1);
        }
    }
    // Ties arise where two runs meet: in a loop of length 1, the event at 1 in pass 0 and the
    // event at 0 in pass 1 both fall at time 1. Moving forward the lower pass comes first; moving
    // backward the whole order is mirrored.
    auto by = [forward](const EventHit& a, const EventHit& b) {
        if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
        if (a.pass != b.pass) return forward ? a.pass < b.pass : a.pass > b.pass;
        return forward ? a.index < b.index : a.index > b.index;
    };
    // Hits already in `out` before this call keep their place.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), by);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& file,
                                                       const std::string& defaultName) {
    ContentWhere where;
    where.file = file;
    animjson::RequireObject(j, where);
    animjson::AllowOnly(j, {"name", "length", "wrapMode", "loop", "events", "curves", "transforms"}, where);
    auto clip = std::make_shared<AnimationClip>();
    clip->path = file;
    // The name is read before the rest because it becomes where.object, which labels the errors
    // that follow.
    clip->name =
        animjson::String(j, "name", defaultName.empty() ? ClipNameFromPath(file) : defaultName, where);
    if (clip->name.empty()) ThrowContentError(animjson::Field(where, "name"), "must not be empty");
    where.object = clip->name;
    clip->length = animjson::RequiredNumber(j, "length", where);
    // Must precede the events, whose times are checked against this length.
    if (!(clip->length > 0)) ThrowContentError(animjson::Field(where, "length"), "must be above 0");
    if (j.contains("wrapMode") && j.contains("loop"))
        ThrowContentError(where, "give either 'wrapMode' or 'loop', not both");
    if (j.contains("wrapMode"))
        clip->wrapMode =
            ParseWrapMode(animjson::String(j, "wrapMode", "", where), animjson::Field(where, "wrapMode"));
    else
        clip->wrapMode = animjson::Bool(j, "loop", false, where) ? WrapMode::Loop : WrapMode::Once;

    const auto& events = animjson::List(j, "events", where);
    for (size_t i = 0; i < events.size(); ++i) {
        const ContentWhere at = animjson::Field(where, "events[" + std::to_string(i) + "]");
        const auto& e = animjson::RequireObject(events[i], at);
        animjson::AllowOnly(e, {"time", "function", "argument"}, at);
        AnimationEvent ev;
        ev.time = animjson::RequiredNumber(e, "time", at);
        if (ev.time < 0 || ev.time > clip->length) ThrowContentError(at, "the time lies outside the clip");
        ev.functionName = animjson::RequiredString(e, "function", at);
        if (e.contains("argument"))
            ev.argument = animjson::Scalar(e["argument"], animjson::Field(at, "argument"));
        clip->AddEvent(std::move(ev));
    }

    const auto& curves = animjson::List(j, "curves", where);
    for (size_t i = 0; i < curves.size(); ++i) {
        const ContentWhere at = animjson::Field(where, "curves[" + std::to_string(i) + "]");
        const auto& c = animjson::RequireObject(curves[i], at);
        animjson::AllowOnly(c, {"name", "path", "keys", "interpolation"}, at);
        FloatCurveBinding b;
        b.name = animjson::RequiredString(c, "name", at);
        b.path = animjson::String(c, "path", "", at);
        if (!b.path.empty() && !b.IsBlendShape())
            ThrowContentError(at, "only blend-shape curves take a path");
        if (b.IsBlendShape() && b.BlendShapeName().empty())
            ThrowContentError(at, "the blend shape has no name");
        // The curve reader refuses keys it does not know, so only its own two are passed on,
        // without "name" and "path". If "keys" is absent, that reader reports it.
        nlohmann::json body = nlohmann::json::object();
        if (c.contains("keys")) body["keys"] = c["keys"];
        if (c.contains("interpolation")) body["interpolation"] = c["interpolation"];
        b.curve = AnimationCurve::FromJson(body, at);
        if (b.curve.Empty()) ThrowContentError(at, "a curve needs at least one key");
        // Name and path together identify a curve, so the same blend shape may be driven on two
        // different children.
        for (const auto& other : clip->curves)
            if (other.name == b.name && other.path == b.path)
                ThrowContentError(at, "curve '" + b.name + "' is given twice");
        clip->curves.push_back(std::move(b));
    }

    const auto& transforms = animjson::List(j, "transforms", where);
    for (size_t i = 0; i < transforms.size(); ++i) {
        const ContentWhere at = animjson::Field(where, "transforms[" + std::to_string(i) + "]");
        const auto& t = animjson::RequireObject(transforms[i], at);
        animjson::AllowOnly(t, {"path", "position", "rotation", "scale"}, at);
        TransformCurves tc;
        tc.path = animjson::String(t, "path", "", at);
        if (t.contains("position")) ReadAxes(t["position"], tc.position, animjson::Field(at, "position"));
        if (t.contains("rotation")) ReadAxes(t["rotation"], tc.rotation, animjson::Field(at, "rotation"));
        if (t.contains("scale")) ReadAxes(t["scale"], tc.scale, animjson::Field(at, "scale"));
        // The empty path is compared too, so the animated object itself gets at most one entry.
        for (const auto& other : clip->transforms)
            if (other.path == tc.path) ThrowContentError(at, "path '" + tc.path + "' is given twice");
        clip->transforms.push_back(std::move(tc));
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& contentPath) {
    auto json = Resources::LoadJson(contentPath);
    // A new path creates an empty entry, which fails the test below and is parsed. The clip is
    // replaced before the source is recorded: if FromJson throws, the entry stays as it was and
    // the next call parses again. Holders of a replaced clip keep it alive through their
    // shared_ptr.
    auto& entry = Cache()[contentPath];
    if (entry.source != json || !entry.clip) {
        entry.clip = FromJson(*json, contentPath);
        entry.source = json;
    }
    return entry.clip;
}

}  // namespace engine
