#pragma once
// Which mixer the game plays through: the sound device when one opens, the null mixer (same
// timing, no sound) otherwise, so a machine without sound plays the same game.
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace desktop {

struct ChosenMixer {
    std::unique_ptr<engine::AudioMixer> mixer;
    std::string description;  // "device (driver, 44100 Hz, 2 channels)" or "null (reason)"
    bool device = false;
};

// `mode` is "auto", "device" or "null". "device" fails (mixer null) when no device opens.
ChosenMixer ChooseMixer(const std::string& mode);

}  // namespace desktop
