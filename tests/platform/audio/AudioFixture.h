/*
 * Gives audio tests an engine whose mixer only simulates playback, so a test can step time and
 * then inspect the voices. The mixer is handed to the global Audio, and clips are looked up in a
 * temporary folder. Both are global state, so TearDown puts them back.
 */
#pragma once
// A fresh engine and a fresh NullMixer per test, with a private content folder for clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullMixer.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace audiotest {

class AudioTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAudioTypes();
        auto m = std::make_unique<engine::NullMixer>();
        // Audio takes ownership on the next line; this plain pointer is valid until TearDown
        // removes the mixer.
        mixer = m.get();
        engine::Audio::SetMixer(std::move(m));
        _previousDir = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(content.Path());
    }
    void TearDown() override {
        // The engine goes down first, while the mixer is still installed for anything that stops
        // sounding on the way out.
        EngineTest::TearDown();
        engine::Audio::SetMixer(nullptr);
        // Drops cached clips so that a later test with its own folder does not get one from this
        // test.
        engine::AudioClips::Clear();
        engine::Resources::SetContentDir(_previousDir);
    }
    // A silent mono clip of `seconds` at 1000 frames a second.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return std::make_shared<engine::AudioClip>(name, 1, 1000, static_cast<int>(seconds * 1000));
    }
    void WriteWav(const std::string& path, float seconds, int rate = 8000) {
        content.Write(path, engine::WavFile::Write16(
                                std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), 1, rate));
    }

    engine::NullMixer* mixer = nullptr;
    testsupport::TempDir content;

  private:
    std::string _previousDir;
};

}  // namespace audiotest
