#pragma once
// The game's music: one emitter object, made on first use and kept for the whole run, whose player
// changes tracks with fades. Everything here is static so that screens, state graphs and the
// settings reach the same music without holding a reference.
#include <functional>
#include <string>

#include "game/audio/MusicPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class MusicManager {
  public:
    static constexpr const char* kEmitterName = "Music Emitter";

    static inline float masterVolume = 1;  // scales every music volume
    static inline engine::Handle<engine::GameObject> me;
    static inline engine::Handle<MusicPlayer> mp;
    static inline bool sameMusicRepeatStart = false;  // asking for the loaded track restarts it
    // Where the report of a missing track goes; standard error unless replaced.
    static inline std::function<void(const std::string&)> logHandler;

    // Fades seconds; see MusicPlayer::playMusic.
    static void play(const engine::AudioClipPtr& clip, float fadeOut, float fadeIn);
    // The track of that clip name ("music/main" or a sound file name). A missing or unreadable track
    // is reported and the current music plays on.
    static void play(const std::string& name, float fadeOut, float fadeIn);
    static void setLoop(bool loop);
    static void pause();
    // Plays on from where pause() held it, or from the start when it had ended.
    static void unpause();
    // Fades out over `fadeOut` seconds and stays silent.
    static void stop(float fadeOut);
    // See MusicPlayer::setMusicVolume.
    static void setVolume(float volume, float duration);

    // The emitter, made on first use: "Music Emitter" with a looping source and a player, kept
    // across scene loads.
    static engine::GameObject* getMusicEmitter();
    static MusicPlayer* getMusicPlayer();

  private:
    static void Log(const std::string& line);
};
