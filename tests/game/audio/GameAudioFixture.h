#pragma once
// A fresh engine per test with a NullMixer, private content and data folders, the start flag passed,
// settings (effects on) and an audio provider holding a few clips made in code.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/AudioProvider.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/KvUtilityEffect.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundTriggers.h"
#include "game/core/KvUtility.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/SettingHooks.h"
#include "game/persistence/StartFlag.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/NullMixer.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace audiotest {

class GameAudioTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameAudioTypes();
        auto m = std::make_unique<engine::NullMixer>();
        mixer = m.get();
        engine::Audio::SetMixer(std::move(m));
        engine::Paths::SetDataDir(data.Path());
        engine::Prefs::Reload();
        engine::Resources::SetContentDir(content.Path());
        engine::Resources::ClearCache();
        engine::Random::InitState(7);
        StartFlag::Clear();
        KvUtility::sceneStartTime = 0;
        KvSoundPopDelay::popTime = -std::numeric_limits<float>::infinity();
        MusicManager::masterVolume = 1;
        MusicManager::sameMusicRepeatStart = false;
        MusicManager::logHandler = [this](const std::string& line) { logged.push_back(line); };
    }
    void TearDown() override {
        SetSettingHooks(nullptr);
        EngineTest::TearDown();
        MusicManager::logHandler = nullptr;
        StartFlag::Clear();
        engine::Audio::SetMixer(nullptr);
        engine::AudioClips::Clear();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
        engine::Paths::Reset();
        engine::Prefs::Reload();
    }

    // A silent mono clip of `seconds` at 1000 frames a second.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return std::make_shared<engine::AudioClip>(name, 1, 1000, static_cast<int>(seconds * 1000));
    }
    void WriteWav(const std::string& path, float seconds, int rate = 8000) {
        content.Write(path, engine::WavFile::Write16(
                                std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), 1, rate));
    }

    // The start scene's order: flag, settings, provider. The provider knows "net" (0.5 s, group
    // "goal"), "whistle" (1 s, no group) and "coin" (0.2 s, group "coin").
    void StartGame() {
        engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
        settings = engine::GameObject::Create("SettingData")->AddComponent<SettingData>();
        provider = engine::GameObject::Create("AudioProvider")->AddComponent<AudioProvider>();
        provider->audioData = {
            {"net", Clip("net", 0.5f), 0.9f, 0.8f, 12, 30, "goal"},
            {"whistle", Clip("whistle", 1), 1, 1, 10, 10, ""},
            {"coin", Clip("coin", 0.2f), 1.1f, 0.6f, 10, 10, "coin"},
        };
    }
    // Runs past the start-up silence of the sound pops.
    void PassStartSilence() { Frames(30, 0.02f); }
    // The live voice of the last Play call of the mixer, or null.
    const engine::NullMixer::Voice* Voice(engine::VoiceId id) const { return mixer->Find(id); }
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> out;
        for (const auto& p : mixer->History()) out.push_back(p.clip);
        return out;
    }

    engine::NullMixer* mixer = nullptr;
    SettingData* settings = nullptr;
    AudioProvider* provider = nullptr;
    std::vector<std::string> logged;
    testsupport::TempDir content;
    testsupport::TempDir data;
};

}  // namespace audiotest
