#pragma once
// KvUtility's sound pops: play a named sound of the audio provider once, on a short-lived object
// that removes itself when the clip is over. They live with the audio code rather than with the rest
// of KvUtility because they need the provider, the settings and the audio control.
//
// Nothing plays during the first half second after KvUtility::sceneStartTime (the start-up would
// otherwise stutter with every screen's opening sound), with effects switched off in the settings,
// for a name the provider does not know, or while the provider throttles the sound's group.
//
// A pitch or volume of 0 means "the sound's own". The lower-case forms play and forget; the
// capitalised ones return the sound's object (null when nothing plays).
#include <string>

#include "game/core/KvUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace KvUtility {

// Seconds after sceneStartTime during which no sound plays.
constexpr float kSoundDisableTime = 0.5f;
constexpr const char* kAudioPoolName = "audio";

// Pooled pops at the world origin.
void soundPopAtOrigin(const std::string& name, bool isLoop = false);
void soundPopAtOrigin(const std::string& name, float pitch, bool isLoop = false);
void soundPopAtOrigin(const std::string& name, float pitch, float volume, bool isLoop);
engine::GameObject* SoundPopAtOrigin(const std::string& name, bool isLoop = false);
void soundPopAtOriginPoolSpawn(const std::string& name, bool isLoop = false);
void soundPopAtOriginPoolSpawn(const std::string& name, float pitch, bool isLoop = false);

// Pooled pops at `pos`, taken from the persistent pool "audio".
void soundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch, bool isLoop);
void soundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch, float volume,
                       bool isLoop);
engine::GameObject* SoundPopPoolSpawn(const std::string& name, const engine::Vec3& pos, float pitch,
                                      bool isLoop);

// Unpooled pops: a new object "audio-<name>" at `pos`, kept across scene loads until the sound ends.
engine::GameObject* soundPop(const std::string& name, const engine::Vec3& pos, bool isLoop = false);
engine::GameObject* soundPop(const std::string& name, const engine::Vec3& pos, float pitch, bool isLoop);
// The sound's own volume scaled by `volume`, at its own pitch.
engine::GameObject* soundPopVolume(const std::string& name, float volume, const engine::Vec3& pos,
                                   bool isLoop = false);

// Plays `name` on `obj`'s own audio source (one is added when missing), which keeps it: it replays
// when the object is enabled again when `playMode`, and loops when `loopMode`.
void soundPop(engine::GameObject* obj, const std::string& name, bool isLoop = false);
void soundPop(engine::GameObject* obj, const std::string& name, bool playMode, bool loopMode);
// Stops the object's audio source, if it has one.
void removeSound(engine::GameObject* obj);

// Whether sound effects may play now: past the start-up silence, and switched on when the settings
// exist (`needSettings`: and they must exist).
bool soundEffectsAllowed(bool needSettings);

}  // namespace KvUtility
