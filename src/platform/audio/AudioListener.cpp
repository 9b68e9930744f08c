/*
 * Forwards volume, pause and pose to the current mixer and keeps no state itself. The pose is
 * passed on enable and again in each late update, before the hook that runs the mixer's Update.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    Audio::Mixer().SetMasterVolume(std::clamp(volume, 0.f, 1.f));
}

float AudioListener::Volume() {
    return Audio::Mixer().MasterVolume();
}

void AudioListener::SetPause(bool paused) {
    Audio::Mixer().SetAllPaused(paused);
}

bool AudioListener::Paused() {
    return Audio::Mixer().AllPaused();
}

void AudioListener::Awake() {
    Audio::EnsureEveryFrame();
}

void AudioListener::PassPose() {
    Audio::Mixer().SetListener(transform()->Position(), transform()->Rotation());
}

}  // namespace engine
