/*
 * Turns controller JSON into a checked, read-only state graph in which name references have become
 * indexes. FromJson reads the parameters, then hands each layer to a Reader, which registers the
 * layer's state names before it resolves transitions, conditions and the default state. The first
 * error throws, so a caller gets a complete controller or none. Load sits on top and reuses the
 * result for as long as the resource layer returns the same JSON document.
 */
#include "platform/scene/AnimatorController.h"

#include <map>

#include "platform/engine/Resources.h"
#include "platform/scene/AnimationJson.h"
#include "platform/scene/AnimatorHash.h"

namespace engine {

namespace {

using animjson::Field;

// Matching is exact, so "Float" is rejected. ThrowContentError must not return, as no value
// follows it.
AnimatorParameterType ParseType(const std::string& s, const ContentWhere& where) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    ThrowContentError(where, "unknown parameter type '" + s + "' (float, int, bool or trigger)");
}

// The type decides which one of the three default fields is filled; the others keep their zero
// values. A trigger has no default to fill, so even "default": false is refused.
AnimatorParameter ReadParameter(const nlohmann::json& p, const ContentWhere& at) {
    animjson::RequireObject(p, at);
    animjson::AllowOnly(p, {"name", "type", "default"}, at);
    AnimatorParameter out;
    out.name = animjson::RequiredString(p, "name", at);
    out.hash = AnimatorStringToHash(out.name);
    out.type = ParseType(animjson::RequiredString(p, "type", at), Field(at, "type"));
    switch (out.type) {
        case AnimatorParameterType::Float:
            out.defaultFloat = animjson::Number(p, "default", 0, at);
            break;
        case AnimatorParameterType::Int:
            out.defaultInt = animjson::Integer(p, "default", 0, at);
            break;
        case AnimatorParameterType::Bool:
            out.defaultBool = animjson::Bool(p, "default", false, at);
            break;
        case AnimatorParameterType::Trigger:
            if (p.contains("default")) ThrowContentError(Field(at, "default"), "a trigger starts unset");
            break;
    }
    return out;
}

// Adds layers to one controller in place. It keeps a reference to the controller, so it must not
// outlive it, and it looks parameters up there, so their list must be complete before the first
// layer is read.
class Reader {
  public:
    Reader(AnimatorController& c, ContentWhere where) : _c(c), _where(std::move(where)) {}

    // Builds the layer in a local and appends it last, so a throw leaves the controller's list as
    // it was. With embedded set, the layer's keys sit at the top of the file and error locations
    // omit the "layers[i]" part.
    void Layer(const nlohmann::json& j, size_t index, bool embedded) {
        ContentWhere where = _where;
        if (!embedded) where = Field(where, "layers[" + std::to_string(index) + "]");
        AnimatorLayerDefinition layer;
        // Settled before the states, because the name goes into their full-path hashes: "idle" in
        // an unnamed first layer is hashed as "Base Layer.idle".
        layer.name =
            animjson::String(j, "name", index == 0 ? "Base Layer" : "Layer " + std::to_string(index), where);
        layer.weight = index == 0 ? 1.f : animjson::Number(j, "weight", 1, where);
        if (layer.weight < 0 || layer.weight > 1)
            ThrowContentError(Field(where, "weight"), "must lie within 0 to 1");
        layer.ikPass = animjson::Bool(j, "ikPass", true, where);
        const auto& states = animjson::List(j, "states", where);
        if (states.empty()) ThrowContentError(Field(where, "states"), "a layer needs at least one state");
        // Names first, so that transitions may point at states listed after them.
        for (size_t i = 0; i < states.size(); ++i) {
            const ContentWhere at = Field(where, "states[" + std::to_string(i) + "]");
            animjson::RequireObject(states[i], at);
            AnimatorState s;
            s.name = animjson::RequiredString(states[i], "name", at);
            if (layer.FindState(s.name) >= 0) ThrowContentError(at, "state '" + s.name + "' is given twice");
            s.nameHash = AnimatorStringToHash(s.name);
            s.fullPathHash = AnimatorStringToHash(layer.name + "." + s.name);
            layer.states.push_back(std::move(s));
        }
        // The list no longer grows, so the reference to each state stays valid while its
        // transitions search the whole layer. Errors from here on carry the state's name instead
        // of its index.
        for (size_t i = 0; i < states.size(); ++i) {
            ContentWhere at = where;
            at.object = layer.states[i].name;
            State(states[i], layer, layer.states[i], at);
        }
        const auto& any = animjson::List(j, "anyState", where);
        for (size_t i = 0; i < any.size(); ++i)
            layer.anyState.push_back(
                Transition(any[i], layer, true, Field(where, "anyState[" + std::to_string(i) + "]")));
        // Index 0 exists because an empty list was refused above. An unknown default name is an
        // error, not a fall back to the first state.
        layer.defaultState = 0;
        if (j.contains("defaultState")) {
            const std::string name = animjson::String(j, "defaultState", "", where);
            layer.defaultState = layer.FindState(name);
            if (layer.defaultState < 0)
                ThrowContentError(Field(where, "defaultState"), "no state '" + name + "'");
        }
        _c.layers.push_back(std::move(layer));
    }

  private:
    // Fills in everything but the name and hashes, which the first pass has set. Timing comes from
    // one source only: the clip, or the length and loop given in the file.
    void State(const nlohmann::json& j, const AnimatorLayerDefinition& layer, AnimatorState& s,
               const ContentWhere& at) {
        animjson::AllowOnly(
            j, {"name", "clip", "length", "loop", "speed", "speedParameter", "tag", "transitions"}, at);
        if (j.contains("clip")) {
            if (j.contains("length") || j.contains("loop"))
                ThrowContentError(at, "a state with a clip takes its length and looping from the clip");
            const auto& clip = j["clip"];
            if (clip.is_string())
                s.clip = AnimationClip::Load(clip.get<std::string>());
            else if (clip.is_object())
                s.clip = AnimationClip::FromJson(clip, _where.file, s.name);
            else
                ThrowContentError(Field(at, "clip"), "expected a clip path or a clip object");
            s.length = s.clip->length;
            s.loop = s.clip->Loops();
        } else {
            s.length = animjson::Number(j, "length", 1, at);
            // AnimatorLayer divides by the length to find the next loop pass, so a given length of
            // zero must not get through. Written as a negation, the test refuses NaN too.
            if (!(s.length > 0)) ThrowContentError(Field(at, "length"), "must be above 0");
            s.loop = animjson::Bool(j, "loop", false, at);
        }
        s.speed = animjson::Number(j, "speed", 1, at);
        s.tag = animjson::String(j, "tag", "", at);
        if (j.contains("speedParameter")) {
            const std::string p = animjson::String(j, "speedParameter", "", at);
            s.speedParameter = _c.FindParameter(p);
            // The index is tested before it is used, so a missing name and a parameter of another
            // type, int included, end in the same error.
            if (s.speedParameter < 0 ||
                _c.parameters[static_cast<size_t>(s.speedParameter)].type != AnimatorParameterType::Float)
                ThrowContentError(Field(at, "speedParameter"), "no float parameter '" + p + "'");
        }
        const auto& ts = animjson::List(j, "transitions", at);
        for (size_t i = 0; i < ts.size(); ++i)
            s.transitions.push_back(
                Transition(ts[i], layer, false, Field(at, "transitions[" + std::to_string(i) + "]")));
    }

    // Resolves one transition to state and parameter indexes. fromAny marks an entry of
    // "anyState", which may carry canTransitionToSelf but no exit time; for a state's own
    // transitions it is the other way round.
    AnimatorTransition Transition(const nlohmann::json& j, const AnimatorLayerDefinition& layer, bool fromAny,
                                  const ContentWhere& at) {
        animjson::RequireObject(j, at);
        animjson::AllowOnly(j,
                            {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset",
                             "interruptible", "canTransitionToSelf"},
                            at);
        AnimatorTransition t;
        const std::string to = animjson::RequiredString(j, "to", at);
        t.to = layer.FindState(to);
        if (t.to < 0) ThrowContentError(Field(at, "to"), "no state '" + to + "'");
        // The key's presence, not its value, turns the exit time on: "exitTime": 0 counts as one,
        // while without the key the fallback of 1 goes unused.
        t.hasExitTime = j.contains("exitTime");
        t.exitTime = animjson::Number(j, "exitTime", 1, at);
        if (t.exitTime < 0) ThrowContentError(Field(at, "exitTime"), "must not be below 0");
        t.duration = animjson::Number(j, "duration", 0, at);
        if (t.duration < 0) ThrowContentError(Field(at, "duration"), "must not be below 0");
        t.fixedDuration = animjson::Bool(j, "fixedDuration", true, at);
        t.offset = animjson::Number(j, "offset", 0, at);
        t.interruptible = animjson::Bool(j, "interruptible", false, at);
        if (!fromAny && j.contains("canTransitionToSelf"))
            ThrowContentError(Field(at, "canTransitionToSelf"), "only any-state transitions take it");
        t.canTransitionToSelf = animjson::Bool(j, "canTransitionToSelf", false, at);
        if (fromAny && t.hasExitTime)
            ThrowContentError(Field(at, "exitTime"), "an any-state transition has no exit time");
        const auto& cs = animjson::List(j, "conditions", at);
        for (size_t i = 0; i < cs.size(); ++i)
            t.conditions.push_back(Condition(cs[i], Field(at, "conditions[" + std::to_string(i) + "]")));
        if (t.conditions.empty() && !t.hasExitTime)
            ThrowContentError(at, "a transition needs conditions or an exit time");
        return t;
    }

    // Binds a condition to a parameter by index and checks the mode against the parameter's type,
    // so a mismatch shows up at load time and not during play.
    AnimatorCondition Condition(const nlohmann::json& j, const ContentWhere& at) {
        animjson::RequireObject(j, at);
        animjson::AllowOnly(j, {"parameter", "mode", "threshold"}, at);
        AnimatorCondition c;
        const std::string name = animjson::RequiredString(j, "parameter", at);
        c.parameter = _c.FindParameter(name);
        if (c.parameter < 0) ThrowContentError(Field(at, "parameter"), "no parameter '" + name + "'");
        const auto type = _c.parameters[static_cast<size_t>(c.parameter)].type;
        static const std::map<std::string, AnimatorConditionMode> modes = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        const std::string mode = animjson::String(j, "mode", "if", at);
        auto it = modes.find(mode);
        if (it == modes.end()) ThrowContentError(Field(at, "mode"), "unknown mode '" + mode + "'");
        c.mode = it->second;
        const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        // Numbers take the four comparisons, bools take if and ifNot, triggers take only if. As
        // the mode falls back to "if", {"parameter": "height"} on a float is refused until it
        // names a comparison.
        const bool fits =
            numeric ? c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot
                    : c.mode == AnimatorConditionMode::If ||
                          (c.mode == AnimatorConditionMode::IfNot && type == AnimatorParameterType::Bool);
        if (!fits)
            ThrowContentError(Field(at, "mode"), "'" + mode + "' does not apply to parameter '" + name + "'");
        // A comparison must state its limit, since a silent 0 would pass for a real one.
        if (numeric) {
            c.threshold = animjson::RequiredNumber(j, "threshold", at);
        } else if (j.contains("threshold")) {
            ThrowContentError(Field(at, "threshold"), "only number conditions take a threshold");
        }
        return c;
    }

    AnimatorController& _c;
    ContentWhere _where;
};

// Holding the source document keeps its address from being reused, which makes comparing pointers
// a reliable test for a changed document.
struct CachedController {
    std::shared_ptr<const nlohmann::json> source;
    std::shared_ptr<const AnimatorController> controller;
};

}  // namespace

// Returns an index into states, or -1. During loading it sees only the states added so far, which
// is how duplicates are found.
int AnimatorLayerDefinition::FindState(const std::string& n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// A state answers to its short and its full-path hash alike. If two states share a hash, the one
// listed first wins.
int AnimatorLayerDefinition::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// Searches the vector and not the hash map, so it works while the parameters are still being read.
int AnimatorController::FindParameter(const std::string& n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
    auto it = _parameterByHash.find(hash);
    return it == _parameterByHash.end() ? -1 : it->second;
}

// Must run again after a change to the parameters' order or hashes, since the map stores
// positions. emplace leaves an existing key alone, so of two parameters with equal hashes the
// first is found.
void AnimatorController::Index() {
    _parameterByHash.clear();
    for (size_t i = 0; i < parameters.size(); ++i)
        _parameterByHash.emplace(parameters[i].hash, static_cast<int>(i));
}

// Parameters come before layers, because speed parameters and conditions are turned into parameter
// positions while the layers are read.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                       const std::string& file) {
    ContentWhere where;
    where.file = file;
    animjson::RequireObject(j, where);
    auto c = std::make_shared<AnimatorController>();
    c->path = file;
    // The two file forms exclude each other: once "layers" is present, a top-level "states" is
    // refused.
    const bool layered = j.contains("layers");
    if (layered)
        animjson::AllowOnly(j, {"parameters", "layers"}, where);
    else
        animjson::AllowOnly(j, {"parameters", "name", "ikPass", "defaultState", "states", "anyState"}, where);
    const auto& params = animjson::List(j, "parameters", where);
    for (size_t i = 0; i < params.size(); ++i) {
        AnimatorParameter p = ReadParameter(params[i], Field(where, "parameters[" + std::to_string(i) + "]"));
        if (c->FindParameter(p.name) >= 0)
            ThrowContentError(Field(where, "parameters[" + std::to_string(i) + "]"),
                              "parameter '" + p.name + "' is given twice");
        c->parameters.push_back(std::move(p));
    }
    c->Index();
    Reader reader(*c, where);
    if (layered) {
        const auto& layers = animjson::List(j, "layers", where);
        if (layers.empty())
            ThrowContentError(Field(where, "layers"), "a controller needs at least one layer");
        for (size_t i = 0; i < layers.size(); ++i) {
            const ContentWhere at = Field(where, "layers[" + std::to_string(i) + "]");
            animjson::RequireObject(layers[i], at);
            animjson::AllowOnly(layers[i], {"name", "weight", "ikPass", "defaultState", "states", "anyState"},
                                at);
            reader.Layer(layers[i], i, false);
        }
    } else {
        reader.Layer(j, 0, true);
    }
    return c;
}

// Calls for an unchanged document share one controller. After a replacement, holders of the old
// pointer keep the old controller alive.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& contentPath) {
    static std::map<std::string, CachedController> cache;
    auto json = Resources::LoadJson(contentPath);
    auto& entry = cache[contentPath];
    // FromJson runs before either field is assigned, so if it throws, the entry keeps its earlier
    // contents and the next call tries again.
    if (entry.source != json || !entry.controller) {
        entry.controller = FromJson(*json, contentPath);
        entry.source = json;
    }
    return entry.controller;
}

}  // namespace engine
