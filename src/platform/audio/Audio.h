#pragma once
// The mixer the game plays through. A NullMixer until the driver installs a device mixer, so the
// same game code runs with and without sound.
#include <memory>

#include "platform/audio/AudioMixer.h"

namespace engine::Audio {

// Replaces the mixer (null puts a NullMixer back). Voices of the old mixer are gone with it.
void SetMixer(std::unique_ptr<AudioMixer> mixer);
AudioMixer& Mixer();
// Runs the mixer's Update once a frame of the current engine, with the frame's real time. Audio
// components call this themselves.
void EnsureEveryFrame();

}  // namespace engine::Audio
