#include "game/audio/KvAudioControl.h"

#include <cmath>

#include "game/anim/KvAnimation.h"
#include "game/persistence/SettingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/pool/PoolManager.h"

using engine::Handle;

void KvAudioControl::init() {
    if (isStart) return;
    stat = Stat::ready;
    isStart = true;
    aSrc.Reset(GetComponent<engine::AudioSource>());
    if (!aSrc) return;
    volume = aSrc->volume;
    aSrc->SetEnabled(false);
}

int64_t KvAudioControl::FadeSteps() const {
    const int fps = SettingData::Instance() ? SettingData::Instance()->fps : 60;
    // A fade shorter than one frame still takes one step, or the count would never finish.
    return std::max<int64_t>(1, static_cast<int64_t>(std::floor(fadeTime * static_cast<float>(fps))));
}

float KvAudioControl::ClipLength() const {
    return aSrc && aSrc->clip ? aSrc->clip->Length() : 0.f;
}

void KvAudioControl::SetSourceVolume(float v) {
    if (aSrc) aSrc->volume = v;
}

void KvAudioControl::Startup() {
    // Once disabled, the sound has stopped whatever its state says; init() starts it afresh.
    if (isStart && (stat == Stat::fadein || stat == Stat::play)) return;
    init();
    // The object before the source: a source on an inactive object cannot start playing.
    KvObject::Startup();
    // The volume before playing, so that a fade does not open with a burst at full volume.
    const bool fade = fadeTime > 0;
    SetSourceVolume(fade ? 0.f : volume);
    if (aSrc) {
        aSrc->SetEnabled(true);
        aSrc->Play();
    }
    if (fade) {
        stat = Stat::fadein;
        Fade(0, 100, [](KvAudioControl& c) {
            c.stat = Stat::play;
            c.SetSourceVolume(c.volume);
        });
    } else {
        stat = Stat::play;
    }
    soundEndTime = engine::Time::GameTime() + ClipLength();
}

// Counts the volume from `from` to `to` percent of `volume` over fadeTime, then calls `done` if this
// control is still alive.
void KvAudioControl::Fade(int64_t from, int64_t to, void (*done)(KvAudioControl&)) {
    KvAnimation::Stop(gameObject());
    Handle<KvAudioControl> self(this);
    KvAnimation::AddCountAnim(
        gameObject(), from, to, FadeSteps(), fadeTime, false,
        [self](int64_t step) {
            if (self) self->SetSourceVolume(static_cast<float>(step) / 100.f * self->volume);
        },
        [self, done] {
            if (self) done(*self);
        });
}

void KvAudioControl::Quit() {
    if (stat == Stat::ready || stat == Stat::fadeout) return;
    // A count cannot run on an inactive object, so one that is already down stops at once.
    if (fadeTime > 0 && gameObject()->ActiveInHierarchy()) {
        stat = Stat::fadeout;
        // The count runs on this object, so the object stays up until the fade is over.
        Fade(100, 0, [](KvAudioControl& c) {
            Handle<KvAudioControl> self(&c);
            c.EndStep();
            if (self && c.gameObject()->ActiveSelf()) c.KvObject::Quit();
        });
        return;
    }
    stat = Stat::ready;
    EndStep();
    KvObject::Quit();
}

void KvAudioControl::EndStep() {
    SetSourceVolume(0);
    if (aSrc) {
        aSrc->Stop();
        aSrc->SetEnabled(false);
    }
    stat = Stat::ready;
    if (endWithSoundOver) WaitAndSoundEnd();
}

void KvAudioControl::WaitAndSoundEnd() {
    engine::Engine::Current().Destroy(gameObject());
}

void KvAudioControlPoolSpawner::WaitAndSoundEnd() {
    pool::SpawnPool* p = pool::PoolManager::Pools().Find(kPoolName);
    if (p && p->IsSpawned(gameObject()))
        p->Despawn(gameObject());
    else if (gameObject()->ActiveSelf())
        gameObject()->SetActive(false);
}

engine::Routine KvAudioControl::waitForSoundStop() {
    co_await engine::WaitForSeconds{ClipLength()};
    stat = Stat::ready;
}

engine::Routine KvAudioControl::waitForSoundEnd() {
    co_await engine::WaitForSeconds{ClipLength()};
    engine::Engine::Current().Destroy(gameObject());
}

void KvAudioControl::Start() {
    if (!isStart) init();
}

void KvAudioControl::Update() {
    const float now = engine::Time::GameTime();
    if (!(soundEndTime > 0 && now > soundEndTime)) return;
    if (!aSrc || !aSrc->loop) {
        soundEndTime = 0;
        stat = Stat::ready;
    }
    // Even a looping pop ends after one clip length: pops are never meant to run on.
    if (endWithSoundOver) {
        WaitAndSoundEnd();
        soundEndTime = 0;
    }
}

void KvAudioControl::OnDisable() {
    isStart = false;
}
