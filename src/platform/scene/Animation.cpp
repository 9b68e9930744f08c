/*
 * Plays one clip at a time on its object. Play only picks the clip and resets the playhead; the
 * update hook calls Step, which advances the time, sends the events passed and then applies the
 * sampled pose. The clip list is rebuilt lazily by Load, which the lookups call first. _serial
 * ties these together: a change during an event tells Step that its playback is over.
 */
#include "platform/scene/Animation.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"

namespace engine {

Animation::~Animation() {
    StopHook();
}

void Animation::Load() const {
    if (_loaded && _loadedClip == clip && _loadedClips == clips) return;
    std::vector<std::shared_ptr<const AnimationClip>> loaded;
    if (!clip.empty()) loaded.push_back(AnimationClip::Load(clip));
    for (const std::string& p : clips)
        if (p != clip) loaded.push_back(AnimationClip::Load(p));
    // DefaultClip reads the front of the list, so added clips go there when the first of them is
    // the default, and behind the path clips otherwise.
    const bool addedFirst = clip.empty() && _addedIsDefault;
    loaded.insert(addedFirst ? loaded.begin() : loaded.end(), _added.begin(), _added.end());
    // The list is replaced only after every clip has loaded, so an exception on the way leaves the
    // former one in place.
    _clips = std::move(loaded);
    _hasDefault = !clip.empty() || addedFirst;
    _loaded = true;
    _loadedClip = clip;
    _loadedClips = clips;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c) {
    if (!c) return;
    Load();
    if (!_hasDefault && _added.empty()) _addedIsDefault = true;
    _added.push_back(c);
    _loaded = false;  // rebuild the list with it in its place
    Load();
}

const AnimationClip* Animation::DefaultClip() const {
    Load();
    return _hasDefault && !_clips.empty() ? _clips.front().get() : nullptr;
}

int Animation::Find(const std::string& name) const {
    Load();
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i]->name == name || _clips[i]->path == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    const int i = Find(name);
    return i < 0 ? nullptr : _clips[static_cast<size_t>(i)].get();
}

int Animation::ClipCount() const {
    Load();
    return static_cast<int>(_clips.size());
}

WrapMode Animation::ModeOf(const AnimationClip& c) const {
    return wrapMode == WrapMode::Default ? c.wrapMode : wrapMode;
}

bool Animation::Play() {
    // The default is at the front, so the search by name meets it before any other clip of the
    // same name.
    return DefaultClip() && Play(_clips.front()->name);
}

bool Animation::Play(const std::string& name) {
    const int i = Find(name);
    if (i < 0) return false;
    ++_serial;
    _playing = _last = _clips[static_cast<size_t>(i)];
    _time = 0;
    _fresh = true;
    return true;
}

void Animation::Stop() {
    ++_serial;
    _playing.reset();
    // _last is kept, so CurrentClipName still answers after a stop.
    _time = 0;
}

void Animation::Stop(const std::string& name) {
    if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying() const {
    return _playing != nullptr;
}

bool Animation::IsPlaying(const std::string& name) const {
    return _playing && (_playing->name == name || _playing->path == name);
}

std::string Animation::CurrentClipName() const {
    return _last ? _last->name : "";
}

void Animation::SetTime(float seconds) {
    _time = seconds;
    _fresh = true;
}

float Animation::CurrentBlendShape(const std::string& path, const std::string& name) const {
    auto it = _blendShapes.find({path, name});
    return it == _blendShapes.end() ? 0.f : it->second;
}

float Animation::GetBlendShapeWeight(const std::string& shape) const {
    // The map is ordered by path and then name, so a shape found on several paths gives the weight
    // of the lowest path.
    for (const auto& [key, w] : _blendShapes)
        if (key.second == shape) return w;
    return 0.f;
}

void Animation::Step(float seconds) {
    if (!_playing) return;
    const auto held = _playing;  // a receiver may play another clip
    const AnimationClip& c = *held;
    const WrapMode mode = ModeOf(c);
    const double from = _time, to = from + static_cast<double>(seconds) * speed;
    std::vector<EventHit> hits;
    c.CollectEvents(from, to, _fresh, mode, hits);
    // Set before the events go out, so a receiver reads the new time, and a SetTime it makes
    // decides the pose sampled below.
    _time = to;
    _fresh = false;
    const uint64_t serial = _serial;
    for (const EventHit& h : hits) {
        const AnimationEvent& e = c.events[static_cast<size_t>(h.index)];
        gameObject()->SendMessage(e.functionName, e.argument);
        // The receiver has played, stopped or disabled this animation, so the remaining events and
        // the pose of the old playback are dropped.
        if (_serial != serial) return;
    }
    AnimationPose pose;
    AddCurrentValues(c, *this, pose);
    SampleClip(c, c.LocalTime(_time, mode), pose);
    for (const auto& [key, v] : pose.blendShapes) _blendShapes[key] = v;
    ApplyTransforms(pose, gameObject());
    SendBlendShapes(pose, gameObject());
    // Both ends are tested because a negative speed runs towards 0. Without to != from, a step of
    // zero seconds at time 0 would end a clip that has just started. The pose is already applied,
    // so it stays.
    if (mode == WrapMode::Once && to != from && (_time >= c.length || _time <= 0)) _playing.reset();
}

void Animation::Awake() {
    try {
        Load();
    } catch (const ContentError& e) {
        throw ContentError("object '" + Name() + "': Animation: " + e.what());
    }
}

void Animation::OnEnable() {
    // Removing any earlier hook first keeps Step from running twice per update.
    StopHook();
    _engine = Engine::TryCurrent();
    if (_engine)
        _hook = _engine->AddHook(Phase::Update, [this] {
            const TimeState& t = _engine->time();
            Step(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
        });
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    // Ends a Step whose receiver disabled the component. _playing and _time stay, so without
    // playAutomatically the clip goes on from there when enabled again.
    ++_serial;
    StopHook();
}

void Animation::OnDestroy() {
    StopHook();
}

void Animation::StopHook() {
    // The hook captures this, so it must be gone before the object is. Clearing both fields makes
    // repeated calls harmless.
    if (_engine && _hook) _engine->RemoveHook(_hook);
    _hook = 0;
    _engine = nullptr;
}

}  // namespace engine
