/*
 * Runs voices purely as clocks: Play files a voice under a fresh id, Update moves the time of
 * unpaused voices on, and the lookups and setters act on whatever is still in the map. A voice
 * that has ended is simply gone, so an unknown id is a no-op for the setters and answers false,
 * zero or null elsewhere. Ids start at 1, which leaves 0 free to mean that nothing was started.
 */
#include "platform/audio/NullMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId NullMixer::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    // Refusing clips without length keeps the divisor of the fmod in Update above zero.
    if (!clip || clip->Length() <= 0) return 0;
    const VoiceId id = _next++;
    Voice v{clip, settings, std::clamp(settings.startTime, 0.f, clip->Length()), false};
    _voices.emplace(id, std::move(v));
    _history.push_back({clip->Name(), settings});
    return id;
}

void NullMixer::SetPaused(VoiceId voice, bool paused) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && !it->second.paused;
}

bool NullMixer::IsPaused(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.paused;
}

float NullMixer::Time(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.f : it->second.time;
}

void NullMixer::SetTime(VoiceId voice, float seconds) {
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.time = std::clamp(seconds, 0.f, it->second.clip->Length());
}

void NullMixer::SetSettings(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.settings = settings;
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.settings.volume = volume;
}

void NullMixer::SetListener(const Vec3& position, const Quat& rotation) {
    _listenerPosition = position;
    _listenerRotation = rotation;
}

const NullMixer::Voice* NullMixer::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

void NullMixer::Update(float realDelta) {
    if (_allPaused || realDelta <= 0) return;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        const float length = v.clip->Length();
        // The absolute pitch makes a backwards voice last as long as a forward one.
        if (!v.paused) v.time += realDelta * std::abs(v.settings.pitch);
        if (v.time >= length) {
            if (!v.settings.loop) {
                it = _voices.erase(it);
                continue;
            }
            // Carrying the excess over keeps loops in step: a 2 s clip that reaches 2.25 s goes on
            // from 0.25 s.
            v.time = std::fmod(v.time, length);
        }
        ++it;
    }
}

}  // namespace engine
