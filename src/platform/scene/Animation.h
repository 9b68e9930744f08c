#pragma once
// The single-clip legacy animation: a list of clips, one of them the default, played one at a time
// with no state graph. Pop-ups and effects use it to play their opening animation each time they
// are shown. Events and curves behave as on the animator (Animator.h): events reach the components
// of the same object, curves set transforms and blend shapes (float-parameter curves have nothing to
// drive here and are ignored).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimationPose.h"
#include "platform/scene/AnimatorTypes.h"

namespace engine {

template <>
struct EnumNames<WrapMode> {
    static const std::vector<std::pair<std::string, WrapMode>>* Get() {
        static const std::vector<std::pair<std::string, WrapMode>> names = {
            {"Default", WrapMode::Default},
            {"Once", WrapMode::Once},
            {"Loop", WrapMode::Loop},
            {"PingPong", WrapMode::PingPong},
            {"ClampForever", WrapMode::ClampForever},
            {"default", WrapMode::Default},
            {"once", WrapMode::Once},
            {"loop", WrapMode::Loop},
            {"pingPong", WrapMode::PingPong},
            {"clampForever", WrapMode::ClampForever}};
        return &names;
    }
};

class Animation : public Component, private PoseSource {
  public:
    std::string clip;                // content path of the default clip
    std::vector<std::string> clips;  // content paths of the other clips
    bool playAutomatically = true;   // play the default clip whenever the component is enabled
    // Overrides the clips' own wrapping unless Default. Once stops at the end (holding the last
    // pose); ClampForever holds the last pose and counts as playing until stopped.
    WrapMode wrapMode = WrapMode::Default;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;

    Animation() = default;
    ~Animation() override;

    // Plays the default clip from its start; false when there is none.
    bool Play();
    // Plays the clip of that name (or content path) from its start; false when there is none.
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // Adds a clip built in code; the first clip added to an animation without a default becomes it.
    void AddClip(std::shared_ptr<const AnimationClip> c);
    const AnimationClip* DefaultClip() const;
    const AnimationClip* GetClip(const std::string& name) const;
    int ClipCount() const;

    // The clip playing or last played ("" before any), and its playhead in seconds.
    std::string CurrentClipName() const;
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);
    float GetBlendShapeWeight(const std::string& shape) const;

    void Step(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Load() const;
    int Find(const std::string& name) const;
    WrapMode ModeOf(const AnimationClip& c) const;
    void StopHook();

    bool CurrentFloat(const std::string&, float&) const override { return false; }
    float CurrentBlendShape(const std::string& path, const std::string& name) const override;
    GameObject* PoseRoot() const override { return gameObject(); }

    // Loaded on first use (also from const getters) and again when the paths change.
    mutable bool _loaded = false;
    mutable std::string _loadedClip;
    mutable std::vector<std::string> _loadedClips;
    mutable std::vector<std::shared_ptr<const AnimationClip>> _clips;  // the default first, when there is one
    mutable bool _hasDefault = false;
    std::vector<std::shared_ptr<const AnimationClip>> _added;  // by AddClip
    bool _addedIsDefault = false;  // the first added clip came to an animation with no default

    std::shared_ptr<const AnimationClip> _playing;  // null when stopped
    std::shared_ptr<const AnimationClip> _last;     // playing or last played
    double _time = 0;
    bool _fresh = true;
    uint64_t _serial = 0;  // changes when playback is restarted, stopped or disabled
    std::map<std::pair<std::string, std::string>, float> _blendShapes;
    Engine* _engine = nullptr;
    HookId _hook = 0;
};

}  // namespace engine
