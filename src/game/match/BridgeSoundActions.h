#pragma once
// Graph actions for sound, each acting on state entry, or on exit with `actionInStateExit`:
//
// "PMSoundPop"           soundName: plays the sound once (a sound pop at the origin).
// "PMMusicPlay"          musicSource (track name), volume (default 1), fadeOut, fadeIn (seconds,
//                        default 0): changes the music player's track with those fades and sets its
//                        volume.
// "PMChangeMasterVolume" volume: the engine's master volume (0..1).
namespace fsm {
class ActionRegistry;
}

namespace bridge {

void RegisterSoundActions(fsm::ActionRegistry& registry);

}  // namespace bridge
