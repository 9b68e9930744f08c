#pragma once
// Runs one playing sound on its object: starts and stops the object's audio source, fades it in and
// out with a count animation, and removes the object when the clip is over (sound pops are
// fire-and-forget, so nobody else would).
#include "game/core/KvObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class KvAudioControl : public KvObject {
  public:
    enum class Stat { ready = 0, fadein = 1, fadeout = 2, play = 3 };

    engine::Handle<engine::AudioSource> aSrc;
    float volume = 0;               // the full volume, taken from the source by init()
    bool isStart = false;           // init() has run since the object was last enabled
    float fadeTime = 0;             // seconds of fade-in and fade-out; 0 plays and stops at once
    bool endWithSoundOver = false;  // remove the object once the clip is over
    float soundEndTime = 0;         // game time at which the clip ends; 0 when not timing
    Stat stat = Stat::ready;

    // Once per enabling: finds the source, keeps its volume as the full volume and disables it
    // until Startup. The pops set the source up first and call this themselves; otherwise the first
    // Start does.
    void init();

    // Plays the sound (fading in over fadeTime) and activates the object. Does nothing while the
    // sound is already fading in or playing.
    void Startup() override;
    // Stops the sound (fading out over fadeTime first) and deactivates the object. Does nothing when
    // the sound is not playing or already fading out.
    void Quit() override;
    // Removes the finished sound's object: destroys it here, pooled kinds return it to their pool.
    virtual void WaitAndSoundEnd();

    // Wait one clip length, then mark the sound ready, or remove its object.
    engine::Routine waitForSoundStop();
    engine::Routine waitForSoundEnd();

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    // Silences and disables the source; removes the object when it was to end with the sound.
    void EndStep();
    // Steps of a fade: one per frame at the settings' frame rate.
    int64_t FadeSteps() const;
    void Fade(int64_t from, int64_t to, void (*done)(KvAudioControl&));
    float ClipLength() const;
    void SetSourceVolume(float v);
};

// A sound pop's control: the same, but the finished object goes back to the "audio" pool.
class KvAudioControlPoolSpawner : public KvAudioControl {
  public:
    static constexpr const char* kPoolName = "audio";
    void WaitAndSoundEnd() override;
};
