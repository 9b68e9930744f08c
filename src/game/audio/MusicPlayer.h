#pragma once
// The music emitter's player: one looping track at a time, changed by fading the old one out and
// the new one in, and volume changes glided so that switching music on in the options does not
// jump. Fades and glides ease in and out (cubic), which sounds smoother than a straight ramp.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

class MusicPlayer : public engine::Component {
  public:
    enum class MusicPlayerStatus { Playing = 0, FadingOut = 1, FadingIn = 2 };  // Playing: also idle

    static inline float highVolume = 1;

    MusicPlayerStatus status = MusicPlayerStatus::Playing;
    engine::AudioClipPtr nextclip;  // the track to start once the fade-out is over
    float fadeOut = 0;              // seconds
    float fadeIn = 0;               // seconds
    float fadeStart = 0;            // game time the running fade began
    float volume = 1;               // the target volume, 0..1
    bool smoothVolume = false;      // a volume glide is running
    float smoothVolumeBeginValue = 0;
    float smoothVolumeDuration = 0;
    float smoothVolumeStart = 0;

    // Starts `clip`: at once (fading in) when nothing plays, else after fading the current track
    // out. Asking for the track already loaded does nothing unless MusicManager says to restart it.
    void playMusic(const engine::AudioClipPtr& clip, float fadeOutSeconds, float fadeInSeconds);
    // A new target volume (clamped to 0..1), reached over `duration` seconds of game time, or at
    // once with 0. During a fade the fade ends at the new target instead.
    void setMusicVolume(float targetVolume, float duration);

    // b + the cubic in-out change `c` over `d` seconds at `t` seconds.
    static float cubicInOut(float t, float b, float c, float d);

    void Update() override;

    engine::AudioSource* Source() const;

  private:
    void SetSourceVolume(float v);
};
