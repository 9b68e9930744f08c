/*
 * Turns component callbacks into KvUtility calls by sound name; the button trigger adds its
 * listener in Awake and removes it in OnDestroy.
 */
#include "game/audio/SoundTriggers.h"

#include "game/audio/KvUtilitySound.h"
#include "platform/engine/Time.h"

void KvSoundPop::OnEnable() {
    KvUtility::soundPopAtOrigin(soundName);
}

void KvSoundPopDelay::OnEnable() {
    const float now = engine::Time::GameTime();
    // A silent enable leaves popTime alone, so it does not lengthen the wait: with delayTime 0.1
    // and a sound at 5.0, 5.05 is silent and 5.12 plays.
    if (now - popTime < delayTime) return;
    popTime = now;
    KvUtility::soundPopAtOrigin(soundName);
}

void KvAnimToSound::SoundPop(const std::string& soundName) {
    KvUtility::soundPopAtOriginPoolSpawn(soundName);
}

void KvButtonToSoundPop::ButtonAct() {
    KvUtility::soundPopAtOrigin(soundName);
}

void KvButtonToSoundPop::Awake() {
    auto* btn = GetComponent<engine::ui::Button>();
    if (!btn) return;
    _btn.Reset(btn);
    // The button keeps the lambda, so it captures a handle that can be tested, not a bare `this`.
    engine::Handle<KvButtonToSoundPop> self(this);
    _listener = btn->onClick.AddListener([self] {
        if (self) self->ButtonAct();
    });
}

void KvButtonToSoundPop::OnDestroy() {
    if (_btn) _btn->onClick.RemoveListener(_listener);
}
