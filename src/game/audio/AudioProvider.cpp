/*
 * Looks up sounds by name, plays them on a given source, and limits how often sounds of one group
 * repeat. One instance registers itself in Awake and clears that in OnDestroy.
 */
#include "game/audio/AudioProvider.h"

#include "game/persistence/StartFlag.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

void AudioProvider::Awake() {
    if (_instance || !StartFlag::isStart()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
}

void AudioProvider::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must not clear the real instance.
    if (_instance.Get() == this) _instance.Reset();
}

const KvAudioData* AudioProvider::GetAudioData(const std::string& name) const {
    for (const KvAudioData& d : audioData)
        if (d.name == name) return &d;
    return nullptr;
}

engine::AudioClipPtr AudioProvider::GetAudioClip(const std::string& name) const {
    const KvAudioData* d = GetAudioData(name);
    return d ? d->clip : nullptr;
}

bool AudioProvider::PlayAudioSource(engine::AudioSource* audio, const std::string& name) const {
    const KvAudioData* d = GetAudioData(name);
    if (!d || !audio) return false;
    audio->clip = d->clip;
    audio->pitch = d->pitch;
    audio->volume = d->volume;
    audio->Play();
    return true;
}

bool AudioProvider::GetSoundIsAvailable(const KvAudioData& data) {
    if (data.groupName.empty()) return true;
    // Real time: a paused game still throttles its menu sounds.
    const float now = engine::Time::RealtimeSinceStartup();
    if (auto it = audioGroupCount.find(data.groupName); it != audioGroupCount.end()) {
        // Gaps under the minimum are refused and gaps of a full window pass; between them chance
        // decides. With a window of 0.5 and a minimum of 0.1, a gap of 0.3 passes when r reaches
        // 0.2.
        const float r = engine::Random::Range(0.f, repeatTimeWindow - repeatMinimumInterval);
        if (now - it->second + r < repeatTimeWindow) return false;
    }
    // Refused requests don't move the time, so they can't prolong the silence.
    audioGroupCount[data.groupName] = now;
    return true;
}
