/*
 * Picks the mixer from the mode and describes the choice, or the reason no device opened, in text
 * for the caller.
 */
#include "app/desktop/AudioBackend.h"

#include <SDL.h>

#include "platform/audio/NullMixer.h"
#include "platform/audio/sdl/SdlMixer.h"

namespace desktop {

ChosenMixer ChooseMixer(const std::string& mode) {
    ChosenMixer chosen;
    if (mode == "null") {
        chosen.mixer = std::make_unique<engine::NullMixer>();
        chosen.description = "null (asked for)";
        return chosen;
    }
    std::string error;
    if (auto sdl = engine::SdlMixer::Open(error)) {
        const char* driver = SDL_GetCurrentAudioDriver();
        // The description is built before the move below, which leaves `sdl` empty.
        chosen.description = std::string("device (") + (driver ? driver : "?") + ", " +
                             std::to_string(sdl->DeviceFrequency()) + " Hz, " +
                             std::to_string(sdl->DeviceChannels()) + " channels)";
        chosen.mixer = std::move(sdl);
        chosen.device = true;
        return chosen;
    }
    chosen.description = "null (" + error + ")";
    // Only "auto" falls back to silence; any other mode that reaches this point returns no mixer,
    // so callers must check for null.
    if (mode == "auto") chosen.mixer = std::make_unique<engine::NullMixer>();
    return chosen;
}

}  // namespace desktop
