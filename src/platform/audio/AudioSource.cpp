/*
 * Turns the component's fields into mixer voices and keeps only their ids, plus a scale for each
 * one-shot. Play and PlayOneShot start voices, LateUpdate forgets those that have ended and sends
 * fresh settings to the rest, and disabling or destroying the source stops them all.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace engine {

VoiceSettings AudioSource::CurrentSettings() const {
    VoiceSettings s;
    s.volume = mute ? 0.f : std::clamp(volume, 0.f, 1.f);
    s.pitch = pitch;
    s.loop = loop;
    s.pan = std::clamp(panStereo, -1.f, 1.f);
    s.spatialBlend = std::clamp(spatialBlend, 0.f, 1.f);
    s.position = transform()->Position();
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    s.spread = spread;
    s.priority = priority;
    return s;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip) return;
    AudioMixer& mixer = Audio::Mixer();
    // The old voice must be stopped before its id is overwritten, or nothing here could reach it
    // any more.
    if (_voice) mixer.Stop(_voice);
    VoiceSettings s = CurrentSettings();
    s.startTime = _pendingTime;
    // The start time serves one Play; the next one begins at 0 again.
    _pendingTime = 0;
    _voice = mixer.Play(clip, s);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot) return;
    VoiceSettings s = CurrentSettings();
    s.loop = false;
    s.volume *= std::max(0.f, volumeScale);
    // Id 0 means nothing started, so there is no voice to track.
    if (const VoiceId id = Audio::Mixer().Play(oneShot, s))
        _oneShots.push_back({id, std::max(0.f, volumeScale)});
}

void AudioSource::Stop() {
    AudioMixer& mixer = Audio::Mixer();
    if (_voice) mixer.Stop(_voice);
    for (const OneShot& o : _oneShots) mixer.Stop(o.voice);
    _voice = 0;
    _oneShots.clear();
    // A time set earlier is dropped as well, so Play after Stop starts at the beginning.
    _pendingTime = 0;
}

void AudioSource::Pause() {
    AudioMixer& mixer = Audio::Mixer();
    if (_voice) mixer.SetPaused(_voice, true);
    for (const OneShot& o : _oneShots) mixer.SetPaused(o.voice, true);
}

void AudioSource::UnPause() {
    AudioMixer& mixer = Audio::Mixer();
    if (_voice) mixer.SetPaused(_voice, false);
    for (const OneShot& o : _oneShots) mixer.SetPaused(o.voice, false);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer& mixer = Audio::Mixer();
    if (_voice && mixer.IsPlaying(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& o) { return mixer.IsPlaying(o.voice); });
}

float AudioSource::Time() const {
    // A paused voice reports IsPlaying as false, so both checks are needed to read its position.
    if (_voice && (Audio::Mixer().IsPlaying(_voice) || Audio::Mixer().IsPaused(_voice)))
        return Audio::Mixer().Time(_voice);
    return _pendingTime;
}

void AudioSource::SetTime(float seconds) {
    AudioMixer& mixer = Audio::Mixer();
    if (_voice && (mixer.IsPlaying(_voice) || mixer.IsPaused(_voice)))
        mixer.SetTime(_voice, seconds);
    else
        _pendingTime = std::max(0.f, seconds);
}

void AudioSource::Awake() {
    Audio::EnsureEveryFrame();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A disabled source falls silent, as a deactivated object does in the scene.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::LateUpdate() {
    AudioMixer& mixer = Audio::Mixer();
    // Paused voices must survive this test, otherwise UnPause would have no id left to resume.
    auto gone = [&](VoiceId id) { return !mixer.IsPlaying(id) && !mixer.IsPaused(id); };
    std::erase_if(_oneShots, [&](const OneShot& o) { return gone(o.voice); });
    if (_voice && gone(_voice)) _voice = 0;
    if (!_voice && _oneShots.empty()) return;
    const VoiceSettings s = CurrentSettings();
    if (_voice) mixer.SetSettings(_voice, s);
    for (const OneShot& o : _oneShots) {
        VoiceSettings shot = s;
        shot.loop = false;
        // The scale is applied to a fresh copy each frame and so does not build up: source volume
        // 0.5 with scale 0.5 stays at 0.25.
        shot.volume *= o.volumeScale;
        mixer.SetSettings(o.voice, shot);
    }
}

}  // namespace engine
