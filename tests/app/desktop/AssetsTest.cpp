#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/desktop/ContentSprites.h"
#include "game/persistence/SettingDataFlagCode.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/sdl/SdlMixer.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

namespace {

// Every sound the game asks for by name.
const char* const kEffects[] = {"kick",    "net",     "goalSuccess1", "goalSuccess2", "goalSuccess3", "startWhistle",
                                "endWhistle", "goalFailed", "pass",   "statUp",       "statUp2",      "cardOpen",
                                "openCard", "levelUp", "failed",      "pop",          "pop_yes",      "pop_no",
                                "click",   "uiPop",   "help_bt"};
const char* const kMusic[] = {"bgm_main", "bgm_match"};

class ContentAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        _previous = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(KV_CONTENT_DIR);
    }
    void TearDown() override {
        engine::AudioClips::Clear();
        engine::Resources::SetContentDir(_previous);
    }
    static float Peak(const engine::AudioClip& clip) {
        float peak = 0;
        for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
        return peak;
    }

  private:
    std::string _previous;
};

// Each clip is there, readable, short enough for an effect, and audible without clipping.
TEST_F(ContentAssets, EverySoundEffectIsAnAudibleClip) {
    for (const char* name : kEffects) {
        const engine::AudioClipPtr clip = engine::AudioClips::Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
        EXPECT_LT(clip->Length(), 4.f) << name;
        const float peak = Peak(*clip);
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 1.f) << name;
    }
}

// Music tracks are long enough to stream from their files, and they loop without a click: the
// last samples lead back to the first.
TEST_F(ContentAssets, MusicTracksStreamAndLoop) {
    for (const char* name : kMusic) {
        const engine::AudioClipPtr clip = engine::AudioClips::Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->Length(), engine::SdlMixer::kStreamSeconds) << name;
        EXPECT_GT(Peak(*clip), 0.2f) << name;
        const auto& s = clip->Samples();
        EXPECT_LT(std::abs(s.back() - s.front()), 0.25f) << name;
    }
}

// The audio provider's table names every effect, and each entry's clip exists (a missing file would
// stop the start scene from loading).
TEST_F(ContentAssets, SoundTableCoversEveryEffect) {
    const auto scene = engine::Resources::LoadJson("scenes/start");
    std::set<std::string> names;
    for (const auto& object : (*scene)["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "AudioProvider")
                for (const auto& entry : component.value("audioData", nlohmann::json::array()))
                    names.insert(entry.value("name", ""));
    for (const char* name : kEffects) EXPECT_TRUE(names.count(name)) << name;
}

// Every flag code has its tile, and the pictures the screens name are sprites of the right size.
TEST_F(ContentAssets, TexturesAreSpritesByPath) {
    const auto sprites = desktop::LoadContentSprites(KV_CONTENT_DIR);
    for (int i = 1; i < kFlagCodeCount; ++i) {
        const std::string path = FlagSpritePath(FlagCodeName(static_cast<FlagCodeEnum>(i)));
        EXPECT_TRUE(sprites->FindSprite(path)) << path;
    }
    EXPECT_TRUE(sprites->FindSprite(kNoFlagSpritePath));
    for (const char* name : {"ball", "pitch", "card", "ui/icon/coin", "ui/icon/bucks", "sample-profile",
                             "leagues/emblem/rookie", "leagues/emblem/legend"})
        EXPECT_TRUE(sprites->FindSprite(name)) << name;
    const engine::ui::SpriteInfo* ball = sprites->FindSprite("ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->texturePath, "textures/ball");
    EXPECT_EQ(ball->Size(), engine::Vec2(128, 128));
    EXPECT_EQ(sprites->TextureSize("textures/card"), engine::Vec2(128, 192));
}

TEST(ContentSprites, PngHeaderSizeAndRefusals) {
    testsupport::TempDir dir;
    int w = 0, h = 0;
    EXPECT_TRUE(desktop::PngSize(std::string(KV_CONTENT_DIR) + "/textures/flag/tex-flag-kor.png", w, h));
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 32);
    EXPECT_FALSE(desktop::PngSize(dir.Write("short.png", "\x89PNG"), w, h));
    EXPECT_FALSE(desktop::PngSize(dir.Write("text.png", std::string(40, 'x')), w, h));
    EXPECT_FALSE(desktop::PngSize(dir.File("missing.png"), w, h));
    // A folder without textures is no error, and files that are not PNGs are skipped.
    dir.Write("textures/notes.txt", "not a picture");
    dir.Write("textures/broken.png", std::string(40, 'x'));
    const auto sprites = desktop::LoadContentSprites(dir.Path());
    EXPECT_FALSE(sprites->FindSprite("broken"));
    EXPECT_FALSE(desktop::LoadContentSprites(dir.File("nowhere"))->FindSprite("ball"));
}

}  // namespace
