#include "platform/audio/Audio.h"

#include "platform/audio/NullMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine::Audio {
namespace {

std::unique_ptr<AudioMixer>& Slot() {
    static std::unique_ptr<AudioMixer> mixer = std::make_unique<NullMixer>();
    return mixer;
}

// Joins an engine's frame after the components' late update, where sources and the listener have
// passed on where they are; one per engine.
struct MixerService {
    explicit MixerService(Engine& e) {
        // Sound runs on real time: a paused game (time scale 0) still plays its menu sounds.
        e.AddHook(Phase::LateUpdate, [] { Mixer().Update(Time::UnscaledDeltaTime()); });
    }
};

}  // namespace

void SetMixer(std::unique_ptr<AudioMixer> mixer) {
    Slot() = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
}

AudioMixer& Mixer() {
    return *Slot();
}

void EnsureEveryFrame() {
    if (Engine* e = Engine::TryCurrent()) e->Service<MixerService>();
}

}  // namespace engine::Audio
