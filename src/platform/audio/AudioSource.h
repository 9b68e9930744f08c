#pragma once
// Plays clips from a scene object: one main voice (Play, Stop, Pause) plus any number of
// fire-and-forget one-shots. Changes to the fields reach the playing voices by the end of the frame.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time the source becomes enabled
    bool mute = false;        // silent but still playing
    float spatialBlend = 0;   // 0: 2D, 1: 3D at this object's position
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0;
    int priority = 128;
    float panStereo = 0;

    // Plays `clip` from the start (or from the time set while stopped). Nothing happens without a
    // clip or while the source is disabled.
    void Play();
    // Plays `oneShot` once at volume × volumeScale beside whatever else plays; Stop ends it too.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The main voice or a one-shot is playing (paused does not count).
    bool IsPlaying() const;
    // Seconds into the clip of the main voice.
    float Time() const;
    void SetTime(float seconds);

    // The mixer's voice of the main clip; 0 when none plays.
    VoiceId Voice() const { return _voice; }
    // The settings the mixer gets from the fields and the object's position.
    VoiceSettings CurrentSettings() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
    float _pendingTime = 0;  // start time of the next Play
};

}  // namespace engine
