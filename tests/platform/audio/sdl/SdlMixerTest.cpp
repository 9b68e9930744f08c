#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/sdl/SdlMixer.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

namespace {

using engine::SdlMixer;

// The device mixer on SDL's dummy audio driver: it mixes at the device's pace into nothing, so
// these run on any machine.
class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = SdlMixer::Open(error);
        ASSERT_TRUE(mixer) << error;
        _previousDir = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(content.Path());
    }
    void TearDown() override {
        mixer.reset();
        engine::AudioClips::Clear();
        engine::Resources::SetContentDir(_previousDir);
    }
    // A mono tone of `seconds` at 8000 frames a second, held in memory.
    static engine::AudioClipPtr Tone(const std::string& name, float seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * 8000));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 8) % 2 ? 0.3f : -0.3f;
        return std::make_shared<engine::AudioClip>(name, 1, 8000, std::move(samples));
    }
    // The same as a file of the content folder.
    engine::AudioClipPtr FileTone(const std::string& name, float seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.2f);
        content.Write("sounds/" + name + ".wav", engine::WavFile::Write16(samples, 1, 8000));
        return engine::AudioClips::Get("sounds/" + name);
    }

    std::unique_ptr<SdlMixer> mixer;
    testsupport::TempDir content;

  private:
    std::string _previousDir;
};

// An effect sounds on a channel from the moment it starts, and its channel comes free when the
// clip's time is up: the device follows the mixer's clock, not the other way round.
TEST_F(SdlMixerTest, EffectPlaysOnAChannelUntilItsClockEnds) {
    const engine::VoiceId v = mixer->Play(Tone("kick", 0.5f), {});
    ASSERT_NE(v, 0u);
    EXPECT_EQ(mixer->OutputOf(v), SdlMixer::Output::Channel);
    EXPECT_TRUE(mixer->DeviceIsPlaying(v));
    EXPECT_EQ(mixer->ChannelsInUse(), 1);
    mixer->Update(0.3f);
    EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->ChannelsInUse(), 1);
    mixer->Update(0.3f);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->OutputOf(v), SdlMixer::Output::None);
    EXPECT_EQ(mixer->ChannelsInUse(), 0);
    ASSERT_EQ(mixer->History().size(), 1u);
    EXPECT_EQ(mixer->History()[0].clip, "kick");
}

// A clip made in code with no samples has nothing to sound, yet it lasts its length as with the
// null mixer; a clip of no length plays nothing on either.
TEST_F(SdlMixerTest, ClipsWithoutSamplesKeepTheirTiming) {
    const auto silent = std::make_shared<engine::AudioClip>("silence", 1, 1000, 500);
    const engine::VoiceId v = mixer->Play(silent, {});
    EXPECT_EQ(mixer->OutputOf(v), SdlMixer::Output::None);
    mixer->Update(0.4f);
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->Update(0.2f);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->Play(std::make_shared<engine::AudioClip>("empty", 1, 1000, 0), {}), 0u);
}

// A long looping file is the music: it streams, one at a time. A second one plays as a chunk, and
// once the stream stops the next music may stream again.
TEST_F(SdlMixerTest, LongLoopsFromFilesStreamOneAtATime) {
    engine::VoiceSettings loop;
    loop.loop = true;
    const auto track = FileTone("bgm_a", SdlMixer::kStreamSeconds + 1);
    const auto other = FileTone("bgm_b", SdlMixer::kStreamSeconds + 1);
    const engine::VoiceId a = mixer->Play(track, loop);
    const engine::VoiceId b = mixer->Play(other, loop);
    EXPECT_EQ(mixer->OutputOf(a), SdlMixer::Output::Stream);
    EXPECT_EQ(mixer->OutputOf(b), SdlMixer::Output::Channel);
    EXPECT_TRUE(mixer->DeviceIsPlaying(a));
    // Loops go on past the clip's end.
    mixer->Update(SdlMixer::kStreamSeconds + 2);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_EQ(mixer->OutputOf(a), SdlMixer::Output::Stream);

    mixer->Stop(a);
    EXPECT_EQ(mixer->OutputOf(a), SdlMixer::Output::None);
    const engine::VoiceId c = mixer->Play(track, loop);
    EXPECT_EQ(mixer->OutputOf(c), SdlMixer::Output::Stream);

    // Short loops and one-shot long clips are chunks.
    engine::VoiceSettings once;
    EXPECT_EQ(mixer->OutputOf(mixer->Play(track, once)), SdlMixer::Output::Channel);
    EXPECT_EQ(mixer->OutputOf(mixer->Play(FileTone("short", 1), loop)), SdlMixer::Output::Channel);
}

TEST_F(SdlMixerTest, DeviceLoudnessFollowsVoiceAndMasterVolume) {
    engine::VoiceSettings half;
    half.volume = 0.5f;
    engine::VoiceSettings music = half;
    music.loop = true;
    const engine::VoiceId fx = mixer->Play(Tone("pop", 1), half);
    const engine::VoiceId bgm = mixer->Play(FileTone("bgm", SdlMixer::kStreamSeconds + 1), music);
    ASSERT_EQ(mixer->OutputOf(bgm), SdlMixer::Output::Stream);
    EXPECT_EQ(mixer->DeviceVolume(fx), 64);
    EXPECT_EQ(mixer->DeviceVolume(bgm), 64);
    mixer->SetMasterVolume(0.5f);
    EXPECT_EQ(mixer->DeviceVolume(fx), 32);
    EXPECT_EQ(mixer->DeviceVolume(bgm), 32);
    mixer->SetVolume(fx, 1);
    mixer->SetVolume(bgm, 0);
    EXPECT_EQ(mixer->DeviceVolume(fx), 64);
    EXPECT_EQ(mixer->DeviceVolume(bgm), 0);
}

// The application in the background holds every voice; coming back lets go of all but the ones
// paused on their own.
TEST_F(SdlMixerTest, PauseAllHoldsTheDevice) {
    const engine::VoiceId a = mixer->Play(Tone("a", 2), {});
    const engine::VoiceId b = mixer->Play(Tone("b", 2), {});
    mixer->SetPaused(b, true);
    EXPECT_TRUE(mixer->DeviceIsPlaying(a));
    EXPECT_FALSE(mixer->DeviceIsPlaying(b));
    mixer->SetAllPaused(true);
    EXPECT_FALSE(mixer->DeviceIsPlaying(a));
    mixer->Update(5);  // no time passes for held voices
    EXPECT_EQ(mixer->OutputOf(a), SdlMixer::Output::Channel);
    mixer->SetAllPaused(false);
    EXPECT_TRUE(mixer->DeviceIsPlaying(a));
    EXPECT_FALSE(mixer->DeviceIsPlaying(b));
    mixer->SetPaused(b, false);
    EXPECT_TRUE(mixer->DeviceIsPlaying(b));
}

// More voices than the device mixes: the extra ones are silent but keep time, and every channel
// comes back when they end.
TEST_F(SdlMixerTest, MoreVoicesThanChannels) {
    const auto clip = Tone("coin", 0.2f);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 150; ++i) voices.push_back(mixer->Play(clip, {}));
    EXPECT_LE(mixer->ChannelsInUse(), 128);
    EXPECT_GE(mixer->ChannelsInUse(), 32);
    for (engine::VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->OutputOf(voices.back()), SdlMixer::Output::None);
    mixer->Update(0.3f);
    EXPECT_EQ(mixer->ChannelsInUse(), 0);
    EXPECT_EQ(mixer->VoiceCount(), 0);
}

// Changing the pitch or the loop flag of a live voice starts its sound again from where its clock
// stands; other settings only change the loudness.
TEST_F(SdlMixerTest, LiveSettingsChanges) {
    const engine::VoiceId v = mixer->Play(Tone("engine", 1), {});
    mixer->Update(0.5f);
    engine::VoiceSettings s;
    s.pitch = 2;
    mixer->SetSettings(v, s);
    EXPECT_EQ(mixer->OutputOf(v), SdlMixer::Output::Channel);
    EXPECT_TRUE(mixer->DeviceIsPlaying(v));
    EXPECT_EQ(mixer->ChannelsInUse(), 1);
    mixer->Update(0.2f);  // 0.4 s of the clip at pitch 2: 0.9 s in
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->Update(0.1f);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->ChannelsInUse(), 0);
}

}  // namespace
