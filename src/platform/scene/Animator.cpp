/*
 * Plays an animator controller on a game object. Bind turns the controller into per-object layers
 * and parameter values, and a hook in the Update phase calls Step each frame while the component
 * is enabled. Step advances the layers, which can fire events, then writes the pose and sends the
 * IK message. A lone layer goes through StepDirect or StepFade where possible, everything else
 * through EvaluateLayer and WritePose; these paths have to give the same writes, so a change to
 * one belongs in the others. `_runSerial` changes on disable, Rebind and SetController, which
 * tells a running step to stop.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/scene/AnimatorHash.h"

namespace engine {

Animator::~Animator() {
    // The hook's lambda captures `this`, so it must not outlive the object. After OnDestroy this
    // call finds nothing left to remove.
    StopHook();
}

int Animator::StringToHash(const std::string& name) {
    return AnimatorStringToHash(name);
}

// ---------------------------------------------------------------- binding

void Animator::Bind() const {
    // Returns at once while the path is unchanged, so accessors can call it freely, and a new path
    // in `controller` takes effect at the next call. The flag lets the first call through even for
    // an empty path, so BuildRuntime creates `_layers`.
    if (_bound && _boundPath == controller) return;
    _bound = true;
    _boundPath = controller;
    _controller = controller.empty() ? nullptr : AnimatorController::Load(controller);
    BuildRuntime();
}

void Animator::BuildRuntime() const {
    _clipTargets.clear();  // they point into the clips of the controller
    _fade.layer = nullptr;  // and the fade's into its layers
    // A new list is made instead of clearing the old one, because a Step under way holds the old
    // list and is still walking it.
    _layers = std::make_shared<Layers>();
    _params.clear();
    if (!_controller) return;
    for (const auto& def : _controller->layers) _layers->emplace_back(def);
    // Values are stored in the controller's parameter order, so one index serves both `_params`
    // and `_controller->parameters`.
    for (const auto& p : _controller->parameters)
        _params.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    _controller = std::move(c);
    // The path is copied to the field and to `_boundPath`, so the next Bind sees no difference and
    // does not load over the controller given here.
    controller = _controller ? _controller->path : "";
    _bound = true;
    _boundPath = controller;
    // Makes a step that is running while an event handler calls this stop before it writes a pose.
    ++_runSerial;
    BuildRuntime();
    _blendShapes.clear();
    _ik = {};
}

const AnimatorController* Animator::Controller() const {
    Bind();
    return _controller.get();
}

void Animator::Rebind() {
    // A changed `controller` path has to be picked up first, or the reset would work on the old
    // layers.
    Bind();
    ++_runSerial;
    for (auto& layer : *_layers) {
        layer.Reset();
        // Undoes earlier SetLayerWeight calls by going back to the weight in the controller.
        layer.weight = layer.Definition().weight;
    }
    if (_controller)
        for (size_t i = 0; i < _params.size(); ++i) {
            const auto& p = _controller->parameters[i];
            _params[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
        }
    _blendShapes.clear();
    _ik = {};
}

// ---------------------------------------------------------------- lifecycle

void Animator::Awake() {
    // Binding here reports a bad controller while the object wakes up, with the object's name
    // added to the message.
    try {
        Bind();
    } catch (const ContentError& e) {
        throw ContentError("object '" + Name() + "': Animator: " + e.what());
    }
}

void Animator::OnEnable() {
    // The first enable does not rebind, so parameters and states set before it survive. Later ones
    // start afresh unless keepStateOnDisable is set.
    if (_enabledBefore && !keepStateOnDisable) Rebind();
    _enabledBefore = true;
    // Removes a hook that is still there, so the animator cannot be stepped twice in a frame.
    StopHook();
    _engine = Engine::TryCurrent();
    if (!_engine) return;
    _hook = _engine->AddHook(Phase::Update, [this] {
        const TimeState& t = _engine->time();
        // The clock is chosen on each call, so a change of updateMode works from the next frame
        // on.
        Step(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    });
}

void Animator::OnDisable() {
    // If an event handler disables the animator in the middle of a step, this ends the step before
    // the pose is written.
    ++_runSerial;
    StopHook();
}

void Animator::OnDestroy() {
    StopHook();
}

void Animator::StopHook() {
    // The hook is removed from the engine that created it, not from whichever is current now.
    // Clearing both members makes further calls do nothing.
    if (_engine && _hook) _engine->RemoveHook(_hook);
    _hook = 0;
    _engine = nullptr;
}

// ---------------------------------------------------------------- states

AnimatorLayer* Animator::LayerAt(int layer) const {
    // Binding comes first, so the index is checked against the current controller. The pointer
    // leads into `_layers` and must not be kept past a change of controller.
    Bind();
    if (layer < 0 || static_cast<size_t>(layer) >= _layers->size()) return nullptr;
    return &(*_layers)[static_cast<size_t>(layer)];
}

// Common end of all Play and CrossFade calls. Both times are in seconds, and a negative state, the
// result of a failed lookup, gives false and changes nothing.
bool Animator::StartState(int layer, int state, bool fade, double duration, double time) {
    AnimatorLayer* l = LayerAt(layer);
    if (!l || state < 0) return false;
    if (!fade) {
        l->Play(state, time);
        return true;
    }
    // A fade already heading for this state goes on with its own duration and time, so calling
    // CrossFade every frame does not restart it.
    if (l->Transition() && l->Transition()->next.state == state) return true;
    l->CrossFade(state, duration, time);
    return true;
}

static int FindState(const AnimatorLayer* l, const std::string& name) {
    // A null layer gives -1, so callers can pass on the result of LayerAt unchecked and leave the
    // rejection to StartState.
    return l ? l->Definition().FindState(name) : -1;
}
static int FindState(const AnimatorLayer* l, int hash) {
    return l ? l->Definition().FindStateByHash(hash) : -1;
}
static double StateLength(const AnimatorLayer* l, int state) {
    // The 1.0 for a missing state only keeps the callers' multiplication valid.
    return (l && state >= 0) ? l->Definition().states[static_cast<size_t>(state)].length : 1.0;
}
// The state a fade starts from: the destination of a fade under way, else the playing one.
static double SourceLength(const AnimatorLayer* l) {
    if (!l) return 1.0;
    return StateLength(l, l->Transition() ? l->Transition()->next.state : l->Current().state);
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    const AnimatorLayer* l = LayerAt(layer);
    const int s = FindState(l, state);
    // For a state 2 s long, a normalized time of 0.25 starts it at 0.5 s.
    return StartState(layer, s, false, 0, normalizedTime * StateLength(l, s));
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    const AnimatorLayer* l = LayerAt(layer);
    const int s = FindState(l, stateHash);
    return StartState(layer, s, false, 0, normalizedTime * StateLength(l, s));
}

bool Animator::PlayInFixedTime(const std::string& state, int layer, float fixedTime) {
    // Takes seconds as they are, so no state length is needed.
    return StartState(layer, FindState(LayerAt(layer), state), false, 0, fixedTime);
}

bool Animator::CrossFade(const std::string& state, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    const AnimatorLayer* l = LayerAt(layer);
    const int s = FindState(l, state);
    // The two factors use different lengths. From a 2 s state to a 4 s state, a duration of 0.25
    // and an offset of 0.5 give a fade of 0.5 s that enters the new state at 2 s.
    return StartState(layer, s, true, normalizedDuration * SourceLength(l),
                      normalizedTimeOffset * StateLength(l, s));
}

bool Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    const AnimatorLayer* l = LayerAt(layer);
    const int s = FindState(l, stateHash);
    return StartState(layer, s, true, normalizedDuration * SourceLength(l),
                      normalizedTimeOffset * StateLength(l, s));
}

bool Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer,
                                    float fixedTimeOffset) {
    return StartState(layer, FindState(LayerAt(layer), state), true, seconds, fixedTimeOffset);
}

bool Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float fixedTimeOffset) {
    return StartState(layer, FindState(LayerAt(layer), stateHash), true, seconds, fixedTimeOffset);
}

AnimatorStateInfo Animator::Info(const AnimatorLayer& layer, const StatePlayback& p) const {
    AnimatorStateInfo info;
    // No state is playing, so the caller gets the default info.
    if (p.state < 0) return info;
    const AnimatorState& s = layer.Definition().states[static_cast<size_t>(p.state)];
    info.name = s.name;
    info.fullPath = layer.Definition().name + "." + s.name;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tag = s.tag;
    info.length = s.length;
    // Not wrapped here: a time of 3 s in a state 2 s long gives 1.5, whose whole part counts
    // finished loops.
    info.normalizedTime = static_cast<float>(p.time / s.length);
    // The effective speed, with the state's speed parameter multiplied in.
    info.speed = static_cast<float>(StateSpeed(s));
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    return l ? Info(*l, l->Current()) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    return (l && l->Transition()) ? Info(*l, l->Transition()->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    return l && l->Transition().has_value();
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    if (!l || !l->Transition()) return {};
    // The last value is true for a fade that has no transition definition from the controller
    // behind it.
    return {l->TransitionWeight(), static_cast<float>(l->Transition()->duration),
            l->Transition()->definition == nullptr};
}

bool Animator::HasState(int layer, int stateHash) const {
    return FindState(LayerAt(layer), stateHash) >= 0;
}

int Animator::LayerCount() const {
    Bind();
    return static_cast<int>(_layers->size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    return l ? l->Definition().name : "";
}

int Animator::GetLayerIndex(const std::string& name) const {
    Bind();
    for (size_t i = 0; i < _layers->size(); ++i)
        if ((*_layers)[i].Definition().name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    // Layer 0 reports 1 whatever is stored, because Step takes its pose as the base without using
    // a weight.
    return l ? (layer == 0 ? 1.f : l->weight) : 0.f;
}

void Animator::SetLayerWeight(int layer, float w) {
    if (AnimatorLayer* l = LayerAt(layer); l && layer > 0) l->weight = std::clamp(w, 0.f, 1.f);
}

// ---------------------------------------------------------------- parameters

int Animator::IndexOf(const std::string& name) const {
    Bind();
    return _controller ? _controller->FindParameter(name) : -1;
}

int Animator::IndexOf(int hash) const {
    Bind();
    return _controller ? _controller->FindParameterByHash(hash) : -1;
}

Animator::ParameterValue* Animator::Param(int index, AnimatorParameterType type) const {
    // The index comes from IndexOf, where -1 means not found. A parameter of another type also
    // gives null, so a setter of the wrong type does nothing and a getter returns its default.
    if (index < 0 || !_controller) return nullptr;
    if (_controller->parameters[static_cast<size_t>(index)].type != type) return nullptr;
    return &_params[static_cast<size_t>(index)];
}

void Animator::SetTrigger(const std::string& name) {
    // The overloads by name go through the hash, so both forms find the same parameter by the same
    // lookup.
    SetTrigger(StringToHash(name));
}
void Animator::SetTrigger(int hash) {
    // A trigger is stored in the same flag as a bool and stays set until it is reset or consumed.
    if (auto* p = Param(IndexOf(hash), AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int hash) {
    if (auto* p = Param(IndexOf(hash), AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::SetFloat(const std::string& name, float v) {
    SetFloat(StringToHash(name), v);
}
void Animator::SetFloat(int hash, float v) {
    if (auto* p = Param(IndexOf(hash), AnimatorParameterType::Float)) p->f = v;
}
float Animator::GetFloat(const std::string& name) const {
    return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int hash) const {
    const auto* p = Param(IndexOf(hash), AnimatorParameterType::Float);
    return p ? p->f : 0.f;
}
void Animator::SetInteger(const std::string& name, int v) {
    SetInteger(StringToHash(name), v);
}
void Animator::SetInteger(int hash, int v) {
    if (auto* p = Param(IndexOf(hash), AnimatorParameterType::Int)) p->i = v;
}
int Animator::GetInteger(const std::string& name) const {
    return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int hash) const {
    const auto* p = Param(IndexOf(hash), AnimatorParameterType::Int);
    return p ? p->i : 0;
}
void Animator::SetBool(const std::string& name, bool v) {
    SetBool(StringToHash(name), v);
}
void Animator::SetBool(int hash, bool v) {
    if (auto* p = Param(IndexOf(hash), AnimatorParameterType::Bool)) p->b = v;
}
bool Animator::GetBool(const std::string& name) const {
    return GetBool(StringToHash(name));
}
bool Animator::GetBool(int hash) const {
    const int i = IndexOf(hash);
    const auto* p = Param(i, AnimatorParameterType::Bool);
    // Triggers can be read as bools, although SetBool does not change them.
    if (!p) p = Param(i, AnimatorParameterType::Trigger);
    return p && p->b;
}
bool Animator::HasParameter(const std::string& name) const {
    return IndexOf(name) >= 0;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions have to hold, and a transition without conditions passes.
    for (const AnimatorCondition& c : t.conditions) {
        const auto type = _controller->parameters[static_cast<size_t>(c.parameter)].type;
        const ParameterValue& v = _params[static_cast<size_t>(c.parameter)];
        // Ints are compared as floats because thresholds are floats. For a Bool or Trigger
        // parameter the flag `v.b` matters, through If and IfNot.
        const float n = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                // Strict, as is Less: a value of 0.5 does not pass a threshold of 0.5 in either
                // direction.
                ok = n > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = n < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = n == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = n != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    // Only triggers are cleared; a Bool tested by the same transition keeps its value.
    for (const AnimatorCondition& c : t.conditions)
        if (_controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            _params[static_cast<size_t>(c.parameter)].b = false;
}

double Animator::StateSpeed(const AnimatorState& s) const {
    double v = s.speed;
    // The parameter scales the state's own speed: a speed of 2 with a parameter at 0.5 plays at 1.
    // A negative index means no parameter is used.
    if (s.speedParameter >= 0) v *= _params[static_cast<size_t>(s.speedParameter)].f;
    return v;
}

// ---------------------------------------------------------------- events and pose

bool Animator::FireEvent(const AnimationEvent& e) {
    // The handler may disable, rebind or give this animator another controller. Comparing the
    // serial before and after catches all three, and false tells the caller not to go on.
    const uint64_t serial = _runSerial;
    _messages.Send(gameObject(), e.functionName, e.argument);
    return _runSerial == serial;
}

bool Animator::CurrentFloat(const std::string& name, float& out) const {
    // Reads `_controller` without calling Bind, as this runs while a pose is built, where a rebind
    // could replace the layers being evaluated.
    const int i = _controller ? _controller->FindParameter(name) : -1;
    if (const auto* p = Param(i, AnimatorParameterType::Float)) {
        out = p->f;
        return true;
    }
    return false;
}

float Animator::CurrentBlendShape(const std::string& path, const std::string& name) const {
    // Gives the weight this animator last wrote, not one read back from a component, and 0 before
    // the first write.
    auto it = _blendShapes.find({path, name});
    return it == _blendShapes.end() ? 0.f : it->second;
}

float Animator::GetBlendShapeWeight(const std::string& shape) const {
    // Returns the first entry with this shape name, whatever its path.
    for (const auto& [key, w] : _blendShapes)
        if (key.second == shape) return w;
    return 0.f;
}

bool Animator::EvaluateLayer(AnimatorLayer& layer, AnimationPose& out) {
    const auto& states = layer.Definition().states;
    // A state left during this step is sampled first at the time it was left, so its properties
    // that the new state does not animate still get their last values.
    if (const auto& left = layer.LeftInStep())
        if (const AnimationClip* l = states[static_cast<size_t>(left->state)].clip.get()) {
            AddCurrentValues(*l, *this, out);
            SampleClip(*l, l->LocalTime(left->time), out);
        }
    const StatePlayback& cur = layer.Current();
    const AnimationClip* a = states[static_cast<size_t>(cur.state)].clip.get();
    const auto& fade = layer.Transition();
    if (!fade) {
        if (a) {
            AddCurrentValues(*a, *this, out);
            SampleClip(*a, a->LocalTime(cur.time), out);
        }
        // False tells Step that this layer has nothing to add.
        return !out.Empty();
    }
    const AnimationClip* b = states[static_cast<size_t>(fade->next.state)].clip.get();
    if (layer.snapshotPending) {
        // The pose of the moment the fade began: what the frame before wrote.
        AnimationPose snap = fade->frozenSource ? layer.snapshot : AnimationPose{};
        // Both clips add their properties, so each side of the fade has a value for everything the
        // other one animates.
        if (a) AddCurrentValues(*a, *this, snap);
        if (b) AddCurrentValues(*b, *this, snap);
        // Also refreshes what a frozen source brought along from the older snapshot, so the fade
        // starts from the values held now.
        ReadCurrentValues(*this, snap);
        layer.snapshot = std::move(snap);
        layer.snapshotPending = false;
        // Lets StepFade notice that its cached slots were built from an older snapshot.
        ++layer.snapshotSerial;
    }
    // Both sides start from the snapshot. If only the new clip moves x, to 10, and the snapshot
    // has 0, then at weight 0.3 x is 3.
    AnimationPose from = layer.snapshot, to = layer.snapshot;
    // With a frozen source the `from` side stays at the snapshot and the old clip no longer runs.
    if (a && !fade->frozenSource) SampleClip(*a, a->LocalTime(cur.time), from);
    if (b) SampleClip(*b, b->LocalTime(fade->next.time), to);
    // The outer blend at weight 1 lays the fade over the values of a state left in this step, and
    // keys found only there are kept.
    out = BlendPoses(out, BlendPoses(from, to, layer.TransitionWeight()), 1.f);
    return !out.Empty();
}

void Animator::WritePose(const AnimationPose& pose) {
    for (const auto& [name, v] : pose.floats)
        if (auto* p = Param(_controller->FindParameter(name), AnimatorParameterType::Float)) p->f = v;
    // Remembered so that CurrentBlendShape can supply them as starting values later.
    for (const auto& [key, v] : pose.blendShapes) _blendShapes[key] = v;
    // Transforms go before blend shapes, an order StepDirect and StepFade repeat.
    ApplyTransforms(pose, gameObject());
    SendBlendShapes(pose, gameObject());
}

namespace {

// Must treat axes without keys as the pose sampling does, keeping `v`, or the direct path would
// give other results than a pose.
Vec3 SampleAxes(const AnimationCurve (&c)[3], float t, Vec3 v) {
    for (int a = 0; a < 3; ++a)
        if (!c[a].Empty()) v[a] = c[a].Evaluate(t);
    return v;
}

// Whether `t` is still what `path` names below `root` (objects may be renamed without the
// structure changing).
bool StillAt(const Transform* t, const Transform* root, const std::string& path) {
    // Compares names from the last segment upwards. For "Hips/Leg" the object must be called Leg,
    // its parent Hips, and the parent of that must be `root`.
    size_t end = path.size();
    while (true) {
        // An empty first segment, as in "/x", leaves `end` at 0, where end - 1 would wrap around.
        // The search then covers the whole path, and the test below ignores a slash at or after
        // `end`.
        const size_t slash = path.rfind('/', end == 0 ? std::string::npos : end - 1);
        const size_t start = (slash == std::string::npos || slash >= end) ? 0 : slash + 1;
        // Reaching the root or running out of parents with segments left means the object sits
        // higher than the path says.
        if (!t || t == root) return false;
        if (std::string_view(t->gameObject()->Name()) != std::string_view(path).substr(start, end - start))
            return false;
        t = t->Parent();
        // The first segment has matched, so the next parent up has to be the root itself.
        if (start == 0) return t == root;
        end = start - 1;
    }
}

}  // namespace

Animator::ClipTargets& Animator::TargetsOf(const AnimationClip& clip) {
    ClipTargets* k = nullptr;
    for (ClipTargets& e : _clipTargets)
        if (e.clip == &clip) k = &e;
    // The structure version covers objects added, removed or moved; renames do not change it, so
    // names are checked separately.
    if (k && k->version == StructureVersion()) {
        bool same = true;
        // An entry with an empty path is the animator's own object, which no rename can move off
        // its path.
        for (size_t i = 0; same && i < k->transforms.size(); ++i)
            if (Transform* t = k->transforms[i]; t && !clip.transforms[i].path.empty())
                same = StillAt(t, transform(), clip.transforms[i].path);
        if (same) return *k;
    }
    if (!k) {
        _clipTargets.emplace_back();
        k = &_clipTargets.back();
        k->clip = &clip;
    }
    k->version = StructureVersion();
    // Stays true only if no two entries drive the same target. Otherwise values have to be merged
    // by key in a pose before they are written.
    k->direct = true;
    k->floats.clear();
    k->transforms.clear();
    k->shapes.clear();
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        const FloatCurveBinding& b = clip.curves[c];
        if (b.IsBlendShape()) {
            auto key = std::make_pair(b.path, b.BlendShapeName());
            for (const auto& other : k->shapes)
                if (other.second == key) k->direct = false;
            k->shapes.emplace_back(c, std::move(key));
            // The filler keeps `floats` in step with the clip's curves, so one index fits both.
            k->floats.push_back(-1);
            continue;
        }
        const int i = _controller->FindParameter(b.name);
        // A curve whose name is no Float parameter gets -1 and is skipped when stepping.
        k->floats.push_back(Param(i, AnimatorParameterType::Float) ? i : -1);
    }
    for (size_t i = 0; i < k->floats.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (k->floats[i] >= 0 && k->floats[i] == k->floats[j]) k->direct = false;
    for (const TransformCurves& tc : clip.transforms) {
        Transform* t = FindAnimatedTransform(gameObject(), tc.path);
        for (Transform* other : k->transforms)
            if (t && other == t) k->direct = false;
        // A missing object is stored as null to keep the indices equal to those of
        // clip.transforms.
        k->transforms.push_back(t);
    }
    // The remembered rotations belong to the old targets, so they are dropped along with them.
    k->rotations.assign(k->transforms.size(), {});
    return *k;
}

// One layer playing one clip, no fade, nothing left over from a state left in the step: the pose
// would hold the clip's values over the current ones, so they are written as they are sampled, in
// the pose's order of kinds (parameters, transforms, then blend shapes).
bool Animator::StepDirect(AnimatorLayer& layer) {
    // Every return of false comes before the first write, so the caller can fall back to another
    // path without a value being applied twice.
    if (layer.LeftInStep() || layer.Transition()) return false;
    const StatePlayback& cur = layer.Current();
    const AnimationClip* a = layer.Definition().states[static_cast<size_t>(cur.state)].clip.get();
    if (!a) return true;  // nothing animated, nothing to write
    ClipTargets& k = TargetsOf(*a);
    if (!k.direct) return false;
    const float time = a->LocalTime(cur.time);
    for (size_t i = 0; i < a->curves.size(); ++i)
        if (k.floats[i] >= 0) _params[static_cast<size_t>(k.floats[i])].f = a->curves[i].curve.Evaluate(time);
    for (size_t i = 0; i < a->transforms.size(); ++i) {
        Transform* t = k.transforms[i];
        if (!t) continue;
        const TransformCurves& tc = a->transforms[i];
        // Axes without curves are filled from the transform's present position, which leaves them
        // unchanged.
        if (tc.PositionAxes()) t->SetLocalPosition(SampleAxes(tc.position, time, t->LocalPosition()));
        if (tc.HasRotation()) {
            // With all three angles sampled, the present rotation has no influence and need not be
            // read.
            const bool all = !tc.rotation[0].Empty() && !tc.rotation[1].Empty() && !tc.rotation[2].Empty();
            if (all) {
                t->SetLocalRotation(EulerToQuat(SampleAxes(tc.rotation, time, Vec3(0))));
            } else {
                // The result depends only on the rotation read and the sampled angles: the same
                // pair gives back the rotation made last time.
                ClipTargets::RotationMemo& m = k.rotations[i];
                const Quat in = t->LocalRotation();
                const Vec3 sampled = SampleAxes(tc.rotation, time, Vec3(0));
                if (!m.valid || !SameBits(m.in, in) || !SameBits(m.sampled, sampled)) {
                    // Angles without a curve come from the rotation read: with (10, 20, 30) and a
                    // y curve at 50 the result is (10, 50, 30).
                    Vec3 e = QuatToEuler(in);
                    for (int ax = 0; ax < 3; ++ax)
                        if (!tc.rotation[ax].Empty()) e[ax] = sampled[ax];
                    m = {true, in, sampled, EulerToQuat(e)};
                }
                t->SetLocalRotation(m.out);
            }
        }
        if (tc.ScaleAxes()) t->SetLocalScale(SampleAxes(tc.scale, time, t->LocalScale()));
    }
    if (!k.shapes.empty()) {
        // Blend shapes go out after the transforms, through the same sender as a full pose, so
        // their receivers see the same calls in the same order.
        AnimationPose shapes;
        for (const auto& [curve, key] : k.shapes) {
            const float v = a->curves[curve].curve.Evaluate(time);
            // Kept up to date as in WritePose, since a later fade takes its starting weights from
            // here.
            _blendShapes[key] = v;
            shapes.blendShapes[key] = v;
        }
        SendBlendShapes(shapes, gameObject());
    }
    return true;
}

void Animator::BindFade(const AnimatorLayer& layer, const AnimationClip* from, const AnimationClip* to) {
    // Flattens the snapshot's maps into arrays with one slot per property, so that later frames of
    // the fade work by index instead of by string lookup. The first five members record what the
    // slots were built for, and StepFade compares them.
    FadeBinding& f = _fade;
    f.layer = &layer;
    f.controller = _controller.get();
    f.snapshot = layer.snapshotSerial;
    f.from = from;
    f.to = to;
    const AnimationPose& snap = layer.snapshot;
    f.params.clear();
    f.floats.clear();
    for (const auto& [name, v] : snap.floats) {
        const int i = _controller->FindParameter(name);
        // Pushed together with the value, so slot i means the same property in `params` and
        // `floats`.
        f.params.push_back(Param(i, AnimatorParameterType::Float) ? i : -1);
        f.floats.push_back(v);
    }
    f.shapeKeys.clear();
    f.shapes.clear();
    for (const auto& [key, v] : snap.blendShapes) {
        f.shapeKeys.push_back(key);
        f.shapes.push_back(v);
    }
    f.paths.clear();
    f.transforms.clear();
    for (const auto& [path, p] : snap.transforms) {
        f.paths.push_back(path);
        f.transforms.push_back(p);
    }
    f.targets.assign(f.paths.size(), nullptr);
    f.version = StructureVersion() - 1;  // found on first use
    // Walks the same map as the loop that filled `f.floats`, so a name's position here is its slot
    // there.
    std::vector<std::string> floatNames;
    for (const auto& [name, v] : snap.floats) floatNames.push_back(name);
    auto slots = [&](const AnimationClip* clip, FadeBinding::ClipSlots& out) {
        out.curveFloat.clear();
        out.curveShape.clear();
        out.transform.clear();
        if (!clip) return;
        // Gives the position of a key, or -1 if the snapshot lacks it. With the names "blink" and
        // "run", a curve for "run" gets slot 1.
        auto slotOf = [](const auto& keys, const auto& key) {
            auto it = std::find(keys.begin(), keys.end(), key);
            return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
        };
        for (const FloatCurveBinding& b : clip->curves) {
            if (b.IsBlendShape()) {
                // Each curve adds one entry to both lists, with -1 in the one that does not apply,
                // so both can be indexed by curve number.
                out.curveShape.push_back(slotOf(f.shapeKeys, std::make_pair(b.path, b.BlendShapeName())));
                out.curveFloat.push_back(-1);
            } else {
                out.curveShape.push_back(-1);
                out.curveFloat.push_back(slotOf(floatNames, b.name));
            }
        }
        for (const TransformCurves& tc : clip->transforms) out.transform.push_back(slotOf(f.paths, tc.path));
    };
    slots(from, f.fromSlots);
    slots(to, f.toSlots);
}

// What EvaluateLayer and WritePose do for a lone layer in a cross-fade whose snapshot is taken,
// with the properties in slots instead of poses: the same samples, blends and writes, in the
// same order.
bool Animator::StepFade(AnimatorLayer& layer) {
    const auto& fade = layer.Transition();
    // The frame that still has to take the snapshot goes through EvaluateLayer; this path takes
    // over once the snapshot exists.
    if (!fade || layer.snapshotPending || layer.LeftInStep()) return false;
    const auto& states = layer.Definition().states;
    const StatePlayback& cur = layer.Current();
    const AnimationClip* a = states[static_cast<size_t>(cur.state)].clip.get();
    const AnimationClip* b = states[static_cast<size_t>(fade->next.state)].clip.get();
    FadeBinding& f = _fade;
    // The snapshot serial catches a new fade between the same two clips, which the pointers alone
    // would not show.
    if (f.layer != &layer || f.controller != _controller.get() || f.snapshot != layer.snapshotSerial ||
        f.from != a || f.to != b)
        BindFade(layer, a, b);

    // Each frame starts again from the snapshot. Assigning to the members lets the vectors reuse
    // their storage.
    f.floatsA = f.floats;
    f.floatsB = f.floats;
    f.shapesA = f.shapes;
    f.shapesB = f.shapes;
    f.transformsA = f.transforms;
    f.transformsB = f.transforms;
    // Does the work of SampleClip through slots: a property with slot -1 is not in the snapshot
    // and is skipped.
    auto sample = [&](const AnimationClip& clip, const FadeBinding::ClipSlots& slots, float time,
                      std::vector<float>& floats, std::vector<float>& shapes,
                      std::vector<TransformPose>& transforms) {
        for (size_t i = 0; i < clip.curves.size(); ++i) {
            if (const int s = slots.curveShape[i]; s >= 0)
                shapes[static_cast<size_t>(s)] = clip.curves[i].curve.Evaluate(time);
            else if (const int v = slots.curveFloat[i]; v >= 0)
                floats[static_cast<size_t>(v)] = clip.curves[i].curve.Evaluate(time);
        }
        for (size_t i = 0; i < clip.transforms.size(); ++i)
            if (const int s = slots.transform[i]; s >= 0)
                SampleTransform(clip.transforms[i], time, transforms[static_cast<size_t>(s)]);
    };
    // A frozen source is not sampled, so side A keeps the snapshot's values.
    if (a && !fade->frozenSource)
        sample(*a, f.fromSlots, a->LocalTime(cur.time), f.floatsA, f.shapesA, f.transformsA);
    if (b) sample(*b, f.toSlots, b->LocalTime(fade->next.time), f.floatsB, f.shapesB, f.transformsB);
    const float w = layer.TransitionWeight();

    for (size_t i = 0; i < f.floatsA.size(); ++i) {
        // The same formula as in BlendPoses: from 2 to 6 at weight 0.25 gives 3.
        const float v = f.floatsA[i] + (f.floatsB[i] - f.floatsA[i]) * w;
        if (f.params[i] >= 0) _params[static_cast<size_t>(f.params[i])].f = v;
    }
    AnimationPose shapes;
    for (size_t i = 0; i < f.shapesA.size(); ++i) {
        const float v = f.shapesA[i] + (f.shapesB[i] - f.shapesA[i]) * w;
        _blendShapes[f.shapeKeys[i]] = v;
        shapes.blendShapes[f.shapeKeys[i]] = v;
    }
    // Compared before the version is stored. BindFade leaves the version one behind, so the first
    // pass after it looks up all targets.
    const bool moved = f.version != StructureVersion();
    f.version = StructureVersion();
    for (size_t i = 0; i < f.paths.size(); ++i) {
        // A reference to the cached pointer, so a target found again is kept for the next frame.
        Transform*& t = f.targets[i];
        // Found again after a structure change, while missing, or once renamed off the path.
        if (moved || !t || (!f.paths[i].empty() && !StillAt(t, transform(), f.paths[i])))
            t = FindAnimatedTransform(gameObject(), f.paths[i]);
        if (t) ApplyTransformPose(BlendTransformPose(f.transformsA[i], f.transformsB[i], w), *t);
    }
    SendBlendShapes(shapes, gameObject());
    return true;
}

void Animator::Step(float seconds) {
    Bind();
    if (!_controller) return;
    // Held for the step: an event handler may give this animator another controller.
    const auto controllerHeld = _controller;
    // Keeps the old layer list alive as well, since BuildRuntime swaps in a new one while this
    // loop may still be walking it.
    const auto layers = _layers;
    const uint64_t serial = _runSerial;
    // A negative speed counts as 0, so time never runs backwards: 0.02 s at speed 2 advances 0.04
    // s, and at speed -1 nothing.
    const double dt = std::max(0.0, static_cast<double>(seconds) * std::max(0.f, speed));
    for (auto& layer : *layers) {
        layer.Step(dt, *this);
        // An event fired by the layer changed the run, so neither the remaining layers nor a pose
        // may be processed.
        if (_runSerial != serial) return;
    }
    // With a single layer there is nothing to mix. StepDirect handles plain playback and StepFade
    // a running fade; if both decline, the general path below does the work.
    if (layers->size() == 1 && (StepDirect(layers->front()) || StepFade(layers->front()))) {
        SendIK(*layers, serial);
        return;
    }
    AnimationPose total;
    bool any = false;
    for (size_t i = 0; i < layers->size(); ++i) {
        AnimatorLayer& layer = (*layers)[i];
        AnimationPose pose;
        if (!EvaluateLayer(layer, pose)) continue;
        // The first layer is the base at full weight. If it had nothing to write, `total` is empty
        // and LayerPose blends the next layer against the scene's values.
        if (i == 0)
            total = std::move(pose);
        else
            LayerPose(total, pose, layer.weight, *this);
        any = true;
    }
    if (any) WritePose(total);
    SendIK(*layers, serial);
}

void Animator::SendIK(const std::vector<AnimatorLayer>& layers, uint64_t serial) {
    // Known not to be heard since the structure last changed: nothing to send on any layer.
    if (!_ikHeard && _ikCheckedAt == StructureVersion()) return;
    // Layers are visited in order, and only those with an IK pass in their definition get a
    // message.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].Definition().ikPass) {
            static const std::string kIK = "OnAnimatorIK";
            // Most animated objects have no IK rig: no message to make. Who listens changes only
            // with the structure.
            if (_ikCheckedAt != StructureVersion()) {
                _ikHeard = _messages.Listened(gameObject(), kIK);
                _ikCheckedAt = StructureVersion();
            }
            if (!_ikHeard) continue;
            // The layer's index is the argument, so one handler can tell several IK layers apart.
            _messages.Send(gameObject(), kIK, Value(static_cast<int>(i)));
            // The handler may have disabled or rebound the animator, in which case later layers
            // get no message.
            if (_runSerial != serial) return;
        }
}

// ---------------------------------------------------------------- IK

static size_t Goal(AvatarIKGoal g) {
    // Values past the last slot share slot 3, so the index used on `_ik` never exceeds 3, even for
    // a goal cast from a script's number.
    return std::min<size_t>(static_cast<size_t>(g), 3);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& p) {
    // Stored until it is set again, or until Rebind or SetController resets all goals.
    _ik[Goal(goal)].position = p;
}
Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return _ik[Goal(goal)].position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quat& q) {
    _ik[Goal(goal)].rotation = q;
}
Quat Animator::GetIKRotation(AvatarIKGoal goal) const {
    return _ik[Goal(goal)].rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
    // Out-of-range weights are limited, not rejected: 1.7 is stored as 1 and -0.5 as 0.
    _ik[Goal(goal)].positionWeight = std::clamp(w, 0.f, 1.f);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return _ik[Goal(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
    _ik[Goal(goal)].rotationWeight = std::clamp(w, 0.f, 1.f);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return _ik[Goal(goal)].rotationWeight;
}

}  // namespace engine
