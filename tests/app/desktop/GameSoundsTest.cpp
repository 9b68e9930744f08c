#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/NullMixer.h"
#include "platform/audio/sdl/SdlMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Time.h"
#include "support/TempDir.h"

namespace {

// The clips a scripted run asked the mixer to play, in order.
std::vector<std::string> PlayedClips(std::unique_ptr<engine::NullMixer> mixer, const std::string& scriptFile,
                                     int64_t frames) {
    testsupport::TempDir data;
    engine::Paths::SetDataDir(data.Path());
    engine::NullMixer* m = mixer.get();
    engine::Audio::SetMixer(std::move(mixer));
    std::vector<std::string> played;
    {
        auto eng = app::StartGame();
        std::string error;
        const auto text = engine::FileUtil::ReadAll(scriptFile);
        EXPECT_TRUE(text) << scriptFile;
        auto events = engine::ParseInputScript(text.value_or(""), error);
        EXPECT_TRUE(events) << error;
        engine::HeadlessDriver driver(*eng);
        driver.input = events.value_or(std::vector<engine::InputEvent>{});
        driver.Run(frames);
        for (const auto& p : m->History()) played.push_back(p.clip);
        engine::Time::SetTimeScale(1);
    }
    engine::Audio::SetMixer(nullptr);
    engine::Paths::Reset();
    return played;
}

// The sound device must not change the game: the same script starts the same clips in the same
// order with the device mixer (on SDL's dummy driver) as with the null mixer of headless runs.
TEST(GameSounds, DeviceAndNullMixerPlayTheSameClips) {
    // Menu, free-kick match, the ready tap and one kick at the target.
    const std::string script = std::string(KV_SOURCE_DIR) + "/tests/app/desktop/scripts/freekick-one-swipe.txt";
    const auto withNull = PlayedClips(std::make_unique<engine::NullMixer>(), script, 760);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = engine::SdlMixer::Open(error);
    ASSERT_TRUE(device) << error;
    const auto withDevice = PlayedClips(std::move(device), script, 760);
    engine::AudioClips::Clear();

    EXPECT_EQ(withDevice, withNull);
    // The menu's music, the buttons pressed on the way, the match music and the kick.
    for (const char* clip : {"bgm_main", "click", "bgm_match", "kick"})
        EXPECT_NE(std::find(withNull.begin(), withNull.end(), clip), withNull.end()) << clip;
}

}  // namespace
