#pragma once
// The table of named sounds, and the throttle that keeps a burst of the same kind of sound (a
// dozen coins landing, a row of cards turning) from stacking into one loud blare.
#include <map>
#include <string>
#include <vector>

#include "game/audio/KvAudioData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AudioProvider : public engine::Component {
  public:
    // The live provider, or null.
    static AudioProvider* Instance() { return _instance.Get(); }

    // Per sound group, the real time (seconds since start) of its last permitted play.
    std::map<std::string, float> audioGroupCount;
    float repeatTimeWindow = 0.5f;       // seconds: no repeat of a group is let through later than this
    float repeatMinimumInterval = 0.1f;  // seconds: nor earlier than this
    std::vector<KvAudioData> audioData;

    // A second provider, or one in a scene opened without the start scene, removes its object.
    void Awake() override;
    void OnDestroy() override;

    // The first entry of that name, or null.
    const KvAudioData* GetAudioData(const std::string& name) const;
    engine::AudioClipPtr GetAudioClip(const std::string& name) const;
    // Gives `audio` the entry's clip, pitch and volume and plays it; false when no entry has that name.
    bool PlayAudioSource(engine::AudioSource* audio, const std::string& name) const;
    // Whether a sound of the entry's group may play now. A permitted play starts the group's wait
    // again; a refused one does not, so a steady stream still gets through now and then. The wait is
    // drawn anew at each request, between repeatMinimumInterval and repeatTimeWindow, so that
    // repeats do not fall into an audible beat.
    bool GetSoundIsAvailable(const KvAudioData& data);

  private:
    static inline engine::Handle<AudioProvider> _instance;
};
