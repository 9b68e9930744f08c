#pragma once
// What plays sound: voices started from clips, each with its own settings, mixed by a backend.
// The game talks only to this interface; a device backend and the NullMixer (no sound, same
// timing) both implement it. Everything is called on the main thread.
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

struct VoiceSettings {
    float volume = 1;  // 0..1, mute already applied
    float pitch = 1;   // playback speed; negative plays backwards
    bool loop = false;
    float pan = 0;           // -1 (left) .. 1 (right), for the 2D part of the sound
    float spatialBlend = 0;  // 0: 2D, 1: fully placed in the world at `position`
    Vec3 position{0};
    float minDistance = 1;    // within it the sound is at full volume
    float maxDistance = 500;  // beyond it the sound gets no quieter
    float spread = 0;         // degrees of the speaker spread for 3D sounds
    int priority = 128;       // 0 most important .. 256 least, when voices run short
    float startTime = 0;      // seconds into the clip
};

class AudioMixer {
  public:
    virtual ~AudioMixer() = default;

    // Starts a voice; 0 when nothing can play (no clip, or a clip of no length).
    virtual VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // False once the voice is stopped, has ended, or while it is paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for voices that are gone.
    virtual float Time(VoiceId voice) const = 0;
    virtual void SetTime(VoiceId voice, float seconds) = 0;
    // New settings for a live voice (its start time is ignored).
    virtual void SetSettings(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    // Where the ears are, for 3D voices.
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;
    // Scales every voice; 0..1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    // Holds every voice (the application went to the background), or lets them go on.
    virtual void SetAllPaused(bool paused) = 0;
    virtual bool AllPaused() const = 0;

    // Once a frame with the real seconds since the last frame.
    virtual void Update(float realDelta) = 0;
};

// Loudness of a 3D voice at `distance` from the listener, with the usual inverse fall-off: full within
// minDistance, minDistance / distance beyond it, and no quieter past maxDistance.
float DistanceAttenuation(float distance, float minDistance, float maxDistance);
// Volume and pan the listener hears a voice at, blending its 2D and 3D parts by spatialBlend.
struct HeardAs {
    float volume;
    float pan;
};
HeardAs Hear(const VoiceSettings& s, const Vec3& listenerPosition, const Quat& listenerRotation);

}  // namespace engine
