/*
 * Drives one audio source through fades and volume glides. playMusic picks the state and stamps
 * fadeStart, setMusicVolume stores the target and the start of a glide, and Update works out the
 * source's volume from the game time elapsed since then. `volume` never includes the master
 * volume, which is multiplied in when the source is written. A glide runs only in the Playing
 * state, since a fade writes the same source volume.
 */
#include "game/audio/MusicPlayer.h"

#include <algorithm>

#include "game/audio/MusicManager.h"
#include "platform/engine/Time.h"

namespace {

// The eased part of a change `c` over `d` seconds at `t` seconds.
float Ease(float t, float c, float d) {
    // Rescales t to 0..2, so that 1 is the midpoint where the two cubic halves meet. With c = 1
    // and d = 2, t = 0.5 gives 0.0625, t = 1 gives 0.5 and t = 1.5 gives 0.9375.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t;
    t -= 2;
    return c / 2 * (t * t * t + 2);
}

}  // namespace

float MusicPlayer::cubicInOut(float t, float b, float c, float d) {
    return b + Ease(t, c, d);
}

engine::AudioSource* MusicPlayer::Source() const {
    return GetComponent<engine::AudioSource>();
}

void MusicPlayer::SetSourceVolume(float v) {
    if (auto* s = Source()) s->volume = v;
}

void MusicPlayer::playMusic(const engine::AudioClipPtr& clip, float fadeOutSeconds, float fadeInSeconds) {
    engine::AudioSource* src = Source();
    if (!clip || !src) return;
    if (clip == src->clip && !MusicManager::sameMusicRepeatStart) return;
    gameObject()->SetName(std::string(MusicManager::kEmitterName) + " - " + clip->Name());
    if (src->IsPlaying()) {
        fadeOut = fadeOutSeconds;
        fadeIn = fadeInSeconds;
        nextclip = clip;
        status = MusicPlayerStatus::FadingOut;
    } else {
        fadeIn = fadeInSeconds;
        // Silenced before Play, or the new track would be heard at the source's old volume until
        // the next Update.
        src->volume = 0;
        src->clip = clip;
        src->Play();
        status = MusicPlayerStatus::FadingIn;
    }
    fadeStart = engine::Time::GameTime();
}

void MusicPlayer::setMusicVolume(float targetVolume, float duration) {
    volume = std::clamp(targetVolume, 0.f, 1.f);
    const float master = MusicManager::masterVolume;
    engine::AudioSource* src = Source();
    // The glide runs in the target's scale; the source carries the master volume on top.
    const float current = src ? src->volume : 0.f;
    // Dividing undoes the master volume: a source at 0.4 under a master of 0.5 begins its glide at
    // 0.8. A master of 0 cannot be divided out, so the raw value is taken.
    smoothVolumeBeginValue = master > 0 ? current / master : current;
    smoothVolumeDuration = duration;
    smoothVolumeStart = engine::Time::GameTime();
    if (duration > 0) smoothVolume = true;
    if (duration <= 0 && status == MusicPlayerStatus::Playing) SetSourceVolume(volume * master);
}

void MusicPlayer::Update() {
    engine::AudioSource* src = Source();
    if (!src) return;
    const float now = engine::Time::GameTime();
    const float master = MusicManager::masterVolume;

    // setMusicVolume raises the flag even during a fade. Dropping it here leaves one writer of the
    // source volume, and the fade still reaches the new target because it reads `volume` at each
    // step.
    if (smoothVolume && status != MusicPlayerStatus::Playing) smoothVolume = false;
    if (smoothVolume) {
        const float elapsed = now - smoothVolumeStart;
        const float begin = smoothVolumeBeginValue;
        if (elapsed > smoothVolumeDuration) {
            src->volume = volume * master;
            smoothVolume = false;
        } else if (begin < volume) {
            // From 0.2 to 0.8, the halfway point is 0.2 + 0.3 = 0.5, then times master. When begin
            // equals `volume` neither branch writes, and the flag drops once the time is up.
            src->volume = (begin + Ease(elapsed, volume - begin, smoothVolumeDuration)) * master;
        } else if (begin > volume) {
            src->volume = (begin - Ease(elapsed, begin - volume, smoothVolumeDuration)) * master;
        }
    }

    const float elapsed = now - fadeStart;
    if (status == MusicPlayerStatus::FadingIn) {
        // Tested before Ease is called, so a fade of 0 seconds ends at once and never divides by
        // zero.
        if (elapsed >= fadeIn) {
            src->volume = volume * master;
            status = MusicPlayerStatus::Playing;
        } else {
            src->volume = Ease(elapsed, volume, fadeIn) * master;
        }
    } else if (status == MusicPlayerStatus::FadingOut) {
        if (elapsed >= fadeOut) {
            src->Stop();
            src->volume = 0;
            status = MusicPlayerStatus::Playing;
            if (nextclip) {
                src->clip = nextclip;
                src->Play();
                nextclip = nullptr;
                // The fade-in gets its own clock. Its first step comes at the next Update, because
                // this pass is already in the FadingOut branch; the source stays at 0 until then.
                fadeStart = now;
                status = MusicPlayerStatus::FadingIn;
            }
        } else {
            src->volume = (volume - Ease(elapsed, volume, fadeOut)) * master;
        }
    }
}
