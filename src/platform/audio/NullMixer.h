#pragma once
// A mixer without a device: nothing is heard, but every voice runs its clip's length at its pitch,
// so that the game behaves as with sound (sounds end, loops go on). It also keeps a log of what was
// played, for tests.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace engine {

class NullMixer : public AudioMixer {
  public:
    struct Voice {
        AudioClipPtr clip;
        VoiceSettings settings;
        float time = 0;
        bool paused = false;
    };
    struct Played {
        std::string clip;  // the clip's name
        VoiceSettings settings;
    };

    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Time(VoiceId voice) const override;
    void SetTime(VoiceId voice, float seconds) override;
    void SetSettings(VoiceId voice, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListener(const Vec3& position, const Quat& rotation) override;
    void SetMasterVolume(float volume) override { _master = volume; }
    float MasterVolume() const override { return _master; }
    void SetAllPaused(bool paused) override { _allPaused = paused; }
    bool AllPaused() const override { return _allPaused; }
    void Update(float realDelta) override;

    // The live voice, or null.
    const Voice* Find(VoiceId voice) const;
    int VoiceCount() const { return static_cast<int>(_voices.size()); }
    // Every Play call that started a voice, oldest first.
    const std::vector<Played>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }
    const Vec3& ListenerPosition() const { return _listenerPosition; }
    const Quat& ListenerRotation() const { return _listenerRotation; }

  private:
    std::map<VoiceId, Voice> _voices;
    std::vector<Played> _history;
    VoiceId _next = 1;
    float _master = 1;
    bool _allPaused = false;
    Vec3 _listenerPosition{0};
    Quat _listenerRotation{1, 0, 0, 0};
};

}  // namespace engine
