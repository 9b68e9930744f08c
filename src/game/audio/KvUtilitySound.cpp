/*
 * Turns a sound name into a playing audio source. Most public functions only fill in defaults and
 * pass on to PoolPop, which borrows an object from the audio pool, or to FreePop, which creates
 * one. Both check that effects are allowed, ask the provider for the entry, set the source up and
 * hand it to a KvAudioControl that plays it and later removes the object. The overloads taking an
 * object play on that object's own source instead, with no control.
 */
#include "game/audio/KvUtilitySound.h"

#include "game/audio/AudioPrefab.h"
#include "game/audio/AudioProvider.h"
#include "game/audio/KvAudioControl.h"
#include "game/persistence/SettingData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/pool/PoolManager.h"

namespace KvUtility {
namespace {

const engine::Vec3 kOrigin{0, 0, 0};

// The entry to play, or null when the provider does not know it or throttles it now.
const KvAudioData* Playable(const std::string& name) {
    AudioProvider* provider = AudioProvider::Instance();
    if (!provider) return nullptr;
    const KvAudioData* data = provider->GetAudioData(name);
    // The throttle is asked last because a yes starts the group's wait again: asking for a sound
    // that is then not played would use up the group's turn. PoolPop and FreePop therefore check
    // soundEffectsAllowed before they come here.
    if (!data || !provider->GetSoundIsAvailable(*data)) return nullptr;
    return data;
}

// Writes every setting a pop depends on, since a pooled source may still carry those of its
// previous sound. A pitch or volume of 0 selects the entry's own value. With a range of 10, the
// minimum distance becomes 5 and the maximum 10.
void SetUp(engine::AudioSource* src, const KvAudioData& data, float pitch, float volume, bool isLoop) {
    src->clip = data.clip;
    src->loop = isLoop;
    src->volume = volume != 0 ? volume : data.volume;
    src->maxDistance = data.range;
    src->minDistance = data.range * 0.5f;
    src->spread = data.spread;
    src->pitch = pitch != 0 ? pitch : data.pitch;
}

template <class T>
T* Need(engine::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

// SetUp must have run before this: init() keeps the source's current volume as the full volume,
// which Startup then plays at or fades up to.
void Start(KvAudioControl* control) {
    control->endWithSoundOver = true;
    control->init();
    control->Startup();
}

// Pops on a pooled object. Unlike FreePop it stays silent while no settings exist. Null means the
// sound was refused, the pool gave no object, or the object was gone after starting.
engine::GameObject* PoolPop(const std::string& name, const engine::Vec3& pos, float pitch, float volume,
                            bool isLoop) {
    if (!soundEffectsAllowed(true)) return nullptr;
    const KvAudioData* data = Playable(name);
    if (!data) return nullptr;
    // The name must equal KvAudioControlPoolSpawner::kPoolName, the pool in which a finished
    // control looks for its object; with another name the object would only be deactivated, not
    // returned.
    pool::SpawnPool& pool = pool::PoolManager::Pools().Create(kAudioPoolName, pool::PoolLifetime::Persistent);
    engine::GameObject* go = pool.Spawn(AudioPrefab::Source(), pos, engine::Quat{1, 0, 0, 0});
    if (!go) return nullptr;
    engine::Handle<engine::GameObject> h(go);
    SetUp(Need<engine::AudioSource>(go), *data, pitch, volume, isLoop);
    KvAudioControl* control = go->GetComponent<KvAudioControl>();
    // The spawner kind is needed here, because a plain KvAudioControl would destroy the pool's
    // object when the clip ends.
    if (!control) control = go->AddComponent<KvAudioControlPoolSpawner>();
    Start(control);
    return h.Get();
}

// Pops on a new object that the plain KvAudioControl destroys when the clip is over. It also plays
// while no settings exist.
engine::GameObject* FreePop(const std::string& name, const engine::Vec3& pos, float pitch, float volume,
                            bool isLoop) {
    if (!soundEffectsAllowed(false)) return nullptr;
    const KvAudioData* data = Playable(name);
    if (!data) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("audio-" + name);
    go->transform()->SetPosition(pos);
    engine::Engine::Current().DontDestroyOnLoad(go);
    auto* src = go->AddComponent<engine::AudioSource>();
    // Leaves the control's Startup as the one place that starts the sound, after the source is set
    // up.
    src->playOnAwake = false;
    SetUp(src, *data, pitch, volume, isLoop);
    Start(go->AddComponent<KvAudioControl>());
    return go;
}

}  // namespace

// With sceneStartTime at 10, a request at game time 10.3 is refused (0.3 is below 0.5) and one at
// 10.5 passes. After that the effects volume decides, or `needSettings` when there are no
// settings.
bool soundEffectsAllowed(bool needSettings) {
    if (engine::Time::GameTime() - sceneStartTime < kSoundDisableTime) return false;
    const SettingData* settings = SettingData::Instance();
    if (!settings) return !needSettings;
    return settings->effectVolume != 0;
}

void soundPopAtOrigin(const std::string& name, bool isLoop) {
    PoolPop(name, kOrigin, 0, 0, isLoop);
}
// The type of the second argument picks the overload: `true` loops and 1.2f sets the pitch. An int
// or a plain double converts equally well to both and does not compile.
void soundPopAtOrigin(const std::string& name, float pitch, bool isLoop) {
    PoolPop(name, kOrigin, pitch, 0, isLoop);
}
void soundPopAtOrigin(const std::string& name, float pitch, float volume, bool isLoop) {
    PoolPop(name, kOrigin, pitch, volume, isLoop);
}
engine::GameObject* SoundPopAtOrigin(const std::string& name, bool isLoop) {
    return PoolPop(name, kOrigin, 0, 0, isLoop);
}
// Takes the same path as soundPopAtOrigin, which is pooled too.
void soundPopAtOriginPoolSpawn(const std::string& name, bool isLoop) {
    PoolPop(name, kOrigin, 0, 0, isLoop);
}
void soundPopAtOriginPoolSpawn(const std::string& name, float pitch, bool isLoop) {
    PoolPop(name, kOrigin, pitch, 0, isLoop);
}

void soundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch, bool isLoop) {
    PoolPop(name, pos, pitch, 0, isLoop);
}
void soundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch, float volume,
                       bool isLoop) {
    PoolPop(name, pos, pitch, volume, isLoop);
}
engine::GameObject* SoundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch,
                                      bool isLoop) {
    return PoolPop(name, pos, pitch, 0, isLoop);
}

engine::GameObject* soundPop(const std::string& name, const engine::Vec3& pos, bool isLoop) {
    return FreePop(name, pos, 0, 0, isLoop);
}
engine::GameObject* soundPop(const std::string& name, const engine::Vec3& pos, float pitch, bool isLoop) {
    return FreePop(name, pos, pitch, 0, isLoop);
}
// An entry volume of 0.8 with `volume` 0.5 plays at 0.4. A product of 0 returns before FreePop
// asks the throttle, so a silent request does not hold back the group's next sound.
engine::GameObject* soundPopVolume(const std::string& name, float volume, const engine::Vec3& pos,
                                   bool isLoop) {
    const AudioProvider* provider = AudioProvider::Instance();
    const KvAudioData* data = provider ? provider->GetAudioData(name) : nullptr;
    if (!data) return nullptr;
    // The product may be 0 (a silent sound), which the pop would read as "the sound's own".
    const float scaled = data->volume * volume;
    if (scaled == 0) return nullptr;
    return FreePop(name, pos, data->pitch, scaled, isLoop);
}

void soundPop(engine::GameObject* obj, const std::string& name, bool isLoop) {
    soundPop(obj, name, false, isLoop);
}

// No KvAudioControl is involved, so the object and its source remain when the clip ends, and a
// looping sound runs until something such as removeSound stops it.
void soundPop(engine::GameObject* obj, const std::string& name, bool playMode, bool loopMode) {
    if (!obj) return;
    const SettingData* settings = SettingData::Instance();
    if (settings && settings->effectVolume == 0) return;
    AudioProvider* provider = AudioProvider::Instance();
    if (!provider) return;
    auto* src = Need<engine::AudioSource>(obj);
    src->playOnAwake = playMode;
    src->loop = loopMode;
    provider->PlayAudioSource(src, name);
}

// The source is only stopped, not removed, so a later soundPop on the object finds it again
// through Need.
void removeSound(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* src = obj->GetComponent<engine::AudioSource>()) src->Stop();
}

}  // namespace KvUtility
