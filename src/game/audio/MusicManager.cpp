/*
 * Controls the music through one emitter object that carries a looping audio source and a
 * MusicPlayer. Every operation goes through getMusicPlayer, which creates or completes the emitter
 * when necessary, so there is no set-up call and even pause or setVolume may be the first use.
 * Track changes and fades are handed to the player, while looping and pausing act directly on its
 * source.
 */
#include "game/audio/MusicManager.h"

#include <iostream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

void MusicManager::Log(const std::string& line) {
    if (logHandler)
        logHandler(line);
    else
        std::cerr << line << '\n';
}

engine::GameObject* MusicManager::getMusicEmitter() {
    // The handle turns empty if the emitter is destroyed, and the next request then builds a new
    // one.
    if (me) return me.Get();
    engine::GameObject* go = engine::GameObject::Create(kEmitterName);
    auto* src = go->AddComponent<engine::AudioSource>();
    src->loop = true;
    src->playOnAwake = false;
    mp.Reset(go->AddComponent<MusicPlayer>());
    engine::Engine::Current().DontDestroyOnLoad(go);
    me.Reset(go);
    return go;
}

// Restores whichever part the emitter has lost. The cached player is also checked against the
// current emitter, so one that sits on another object is not used.
MusicPlayer* MusicManager::getMusicPlayer() {
    engine::GameObject* go = getMusicEmitter();
    if (!go->GetComponent<engine::AudioSource>()) {
        auto* src = go->AddComponent<engine::AudioSource>();
        src->loop = true;
        src->playOnAwake = false;
    }
    if (!mp || mp->gameObject() != go) {
        MusicPlayer* p = go->GetComponent<MusicPlayer>();
        mp.Reset(p ? p : go->AddComponent<MusicPlayer>());
    }
    return mp.Get();
}

void MusicManager::play(const engine::AudioClipPtr& clip, float fadeOut, float fadeIn) {
    getMusicPlayer()->playMusic(clip, fadeOut, fadeIn);
}

void MusicManager::play(const std::string& name, float fadeOut, float fadeIn) {
    engine::AudioClipPtr clip;
    // Covers a lookup that returns null without throwing; an exception replaces it with its own
    // text. Both cases end in the same report and return before the player is touched.
    std::string why = "not found";
    try {
        clip = engine::AudioClips::Find(name);
    } catch (const engine::ContentError& e) {
        why = e.what();
    }
    if (!clip) {
        Log("music '" + name + "' " + why);
        return;
    }
    play(clip, fadeOut, fadeIn);
}

void MusicManager::setLoop(bool loop) {
    getMusicPlayer()->Source()->loop = loop;
}

void MusicManager::pause() {
    getMusicPlayer()->Source()->Pause();
}

// A playing source is left alone, since Play would restart it. A voice that the mixer holds as
// paused resumes in place; in the remaining cases, such as a track that has ended, playback starts
// over.
void MusicManager::unpause() {
    engine::AudioSource* src = getMusicPlayer()->Source();
    if (src->IsPlaying()) return;
    if (src->Voice() && engine::Audio::Mixer().IsPaused(src->Voice()))
        src->UnPause();
    else
        src->Play();
}

void MusicManager::stop(float fadeOut) {
    MusicPlayer* p = getMusicPlayer();
    p->status = MusicPlayer::MusicPlayerStatus::FadingOut;
    p->fadeOut = fadeOut;
    // Drops a track still waiting from an earlier play, so that none follows the fade.
    p->nextclip = nullptr;
    p->fadeStart = engine::Time::GameTime();
}

void MusicManager::setVolume(float volume, float duration) {
    getMusicPlayer()->setMusicVolume(volume, duration);
}
