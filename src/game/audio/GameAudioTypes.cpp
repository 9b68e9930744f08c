/*
 * Enters the sound and music components in the engine's type registry, with the fields and methods
 * that can be reached by name. The engine audio, pool, lifecycle and animation types go in first,
 * then the two audio controls through one shared template, then the music player, the provider and
 * the sound triggers.
 */
#include "game/audio/GameAudioTypes.h"

#include "game/anim/AnimTypes.h"
#include "game/audio/AudioProvider.h"
#include "game/audio/KvAudioControl.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundTriggers.h"
#include "game/core/KvObject.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/pool/PoolTypes.h"

namespace {

// One template serves both controls, so a member added here is registered for the pooled kind as
// well. KvAudioControlPoolSpawner inherits all of these members except WaitAndSoundEnd, which it
// overrides.
template <class T>
void RegisterAudioControl(const std::string& name) {
    engine::TypeRegistry::Instance()
        .Register<T>(name)
        .template Base<KvObject>()
        .Field("aSrc", &T::aSrc)
        .Field("fadeTime", &T::fadeTime)
        .Field("endWithSoundOver", &T::endWithSoundOver)
        .Method("init", &T::init)
        .Method("WaitAndSoundEnd", &T::WaitAndSoundEnd);
}

}  // namespace

void RegisterGameAudioTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations rather than after them, so a call made while they run would
    // also return at the check above.
    done = true;
    engine::RegisterAudioTypes();
    pool::RegisterPoolTypes();
    RegisterLifecycleTypes();
    RegisterAnimTypes();

    auto& r = engine::TypeRegistry::Instance();
    RegisterAudioControl<KvAudioControl>("KvAudioControl");
    RegisterAudioControl<KvAudioControlPoolSpawner>("KvAudioControlPoolSpawner");
    r.Register<MusicPlayer>("MusicPlayer").Field("volume", &MusicPlayer::volume);
    r.Register<AudioProvider>("AudioProvider")
        .Field("repeatTimeWindow", &AudioProvider::repeatTimeWindow)
        .Field("repeatMinimumInterval", &AudioProvider::repeatMinimumInterval)
        .Field("audioData", &AudioProvider::audioData);
    r.Register<KvSoundPop>("KvSoundPop").Field("soundName", &KvSoundPop::soundName);
    r.Register<KvSoundPopDelay>("KvSoundPopDelay")
        .Field("soundName", &KvSoundPopDelay::soundName)
        .Field("delayTime", &KvSoundPopDelay::delayTime);
    r.Register<KvAnimToSound>("KvAnimToSound").Method("SoundPop", &KvAnimToSound::SoundPop);
    r.Register<KvButtonToSoundPop>("KvButtonToSoundPop")
        .Field("soundName", &KvButtonToSoundPop::soundName)
        .Method("ButtonAct", &KvButtonToSoundPop::ButtonAct);
}
