/*
 * Tests the background music, which is reached through MusicManager's static calls and played by
 * one MusicPlayer on an emitter that outlives scenes. A new track first waits for the old one to
 * fade out, then fades in and settles at Playing; volume glides run apart from these fades and
 * give way to them. Fades and glides follow cubicInOut, which has covered 1/16 of the way at a
 * quarter of the time, 1/2 at half and 15/16 at three quarters. Frames of 0.25 s land on just
 * these points, so the expected volumes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "GameAudioFixture.h"
#include "game/audio/MusicManager.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/MusicSettingHooks.h"
#include "platform/engine/Engine.h"

using engine::AudioClipPtr;
using Status = MusicPlayer::MusicPlayerStatus;

namespace {

class MusicTest : public audiotest::GameAudioTest {
  protected:
    engine::AudioSource* Source() { return MusicManager::getMusicPlayer()->Source(); }
    MusicPlayer* Player() { return MusicManager::getMusicPlayer(); }
    // What the mixer plays the music at, after one more frame of `dt` seconds.
    float HeardAfter(float dt) {
        Frames(1, dt);
        const auto* v = Voice(Source()->Voice());
        // As no volume is negative, a missing voice cannot be mistaken for silence.
        return v ? v->settings.volume : -1.f;
    }
    std::string PlayingClip() {
        const auto* v = Voice(Source()->Voice());
        return v ? v->clip->Name() : "";
    }
    // Plays `clip` from silence and lets its fade-in finish.
    void PlaySettled(const AudioClipPtr& clip) {
        MusicManager::play(clip, 0, 0);
        // Even with both fade times at zero, a frame is run before the player is expected to have
        // settled.
        Frames(1, 0.25f);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Player()->status, Status::Playing);
    }

    // At 60 s the clips outlast every test here, so no track ends by itself. They are made with
    // the fixture object, before SetUp runs.
    const AudioClipPtr theme = Clip("theme", 60);
    const AudioClipPtr match = Clip("match", 60);
};

TEST(MusicEase, CubicInOutStartsSlowTurnsAtHalfTimeAndLands) {
    struct Case {
        float t, expected;
    };
    // b = 2, c = 4, d = 1.
    for (const Case& k : {Case{0, 2}, Case{0.25f, 2.25f}, Case{0.5f, 4}, Case{0.75f, 5.75f}, Case{1, 6}})
        EXPECT_FLOAT_EQ(MusicPlayer::cubicInOut(k.t, 2, 4, 1), k.expected) << "t = " << k.t;
}

TEST_F(MusicTest, TheEmitterIsMadeOnceAndOutlivesScenes) {
    engine::GameObject* emitter = MusicManager::getMusicEmitter();
    EXPECT_EQ(emitter->Name(), "Music Emitter");
    EXPECT_EQ(MusicManager::getMusicEmitter(), emitter);
    EXPECT_EQ(emitter->GetScene(), engine->PersistentScene());
    EXPECT_TRUE(Source()->loop);
    MusicManager::play(theme, 0.5f, 0.5f);
    EXPECT_EQ(emitter->Name(), "Music Emitter - theme");
    MusicManager::setLoop(false);
    EXPECT_FALSE(Source()->loop);
}

TEST_F(MusicTest, AFirstTrackFadesInAlongTheCurve) {
    MusicManager::setVolume(0.5f, 0);
    // With nothing playing there is no fade out to wait for, so the player goes straight to
    // FadingIn.
    MusicManager::play(theme, 1, 1);
    EXPECT_EQ(Player()->status, Status::FadingIn);
    EXPECT_EQ(PlayingClip(), "theme");
    EXPECT_FLOAT_EQ(Voice(Source()->Voice())->settings.volume, 0) << "starts silent";
    // The target is 0.5, so a quarter of the way in time gives 0.5 / 16 = 0.03125, and three
    // quarters give 0.5 * 15 / 16 = 0.46875.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.03125f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.25f) << "half the target at half time";
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.46875f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.5f);
    EXPECT_EQ(Player()->status, Status::Playing);
}

TEST_F(MusicTest, ANewTrackWaitsForTheOldOneToFadeOut) {
    PlaySettled(theme);
    // The first time is the old track's fade out, four frames long; the second is the new track's
    // fade in, two frames long.
    MusicManager::play(match, 1, 0.5f);
    EXPECT_EQ(Player()->status, Status::FadingOut);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.9375f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.5f) << "half way out";
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.0625f);
    EXPECT_EQ(PlayingClip(), "theme") << "the old track plays to the end of its fade";

    // The frame that ends the fade out also swaps the clip and starts it at volume 0, and the
    // queued clip is cleared.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0) << "the new one starts from silence";
    EXPECT_EQ(PlayingClip(), "match");
    EXPECT_EQ(Player()->status, Status::FadingIn);
    EXPECT_EQ(Player()->nextclip, nullptr);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.5f) << "half way in";
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 1);
    EXPECT_EQ(Player()->status, Status::Playing);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"theme", "match"}));
}

TEST_F(MusicTest, TheLoadedTrackRestartsOnlyWhenAsked) {
    PlaySettled(theme);
    MusicManager::play(theme, 1, 1);
    EXPECT_EQ(Player()->status, Status::Playing);
    // Two seconds would cover both requested fades, so a restart would have shown up in the
    // history by now.
    Frames(8, 0.25f);
    EXPECT_EQ(mixer->History().size(), 1u);

    MusicManager::sameMusicRepeatStart = true;
    MusicManager::play(theme, 0.5f, 0.5f);
    EXPECT_EQ(Player()->status, Status::FadingOut);
    // 1.5 s leaves room for the 0.5 s out and the 0.5 s in; the restart shows as a second "theme"
    // in the history.
    Frames(6, 0.25f);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"theme", "theme"}));
}

TEST_F(MusicTest, AMissingOrBrokenTrackIsReportedAndTheMusicPlaysOn) {
    WriteWav("music/menu.wav", 2);
    // This file exists but cannot be decoded, while "music/nothing" does not exist; each failure
    // has to log its own path.
    content.Write("music/broken.wav", "RIFF....WAVEjunk");
    PlaySettled(theme);

    MusicManager::play("music/nothing", 1, 1);
    MusicManager::play("music/broken", 1, 1);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("music/nothing"), std::string::npos);
    EXPECT_NE(logged[1].find("music/broken"), std::string::npos);
    EXPECT_EQ(Player()->status, Status::Playing);
    EXPECT_EQ(PlayingClip(), "theme");

    // Asked for without the .wav extension that the file was written with.
    MusicManager::play("music/menu", 0, 0);
    Frames(2, 0.25f);
    EXPECT_EQ(PlayingClip(), "menu") << "a track file is found by its content path";
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(MusicTest, VolumeIsClampedAndAppliedAtOnceWhenNoFadeRuns) {
    PlaySettled(theme);
    struct Case {
        float asked, applied;
    };
    for (const Case& k : {Case{2, 1}, Case{-1, 0}, Case{0.3f, 0.3f}}) {
        // No frame runs before the checks, so the setter itself has to write the volume to the
        // source.
        MusicManager::setVolume(k.asked, 0);
        EXPECT_FLOAT_EQ(Player()->volume, k.applied) << k.asked;
        EXPECT_FLOAT_EQ(Source()->volume, k.applied) << k.asked;
    }
}

TEST_F(MusicTest, AVolumeChangedDuringAFadeInIsWhereTheFadeEnds) {
    MusicManager::play(theme, 0, 1);
    Frames(2, 0.25f);
    const float before = Source()->volume;
    MusicManager::setVolume(0, 0);
    EXPECT_FLOAT_EQ(Source()->volume, before) << "the fade, not the setter, moves the volume";
    // The fade in runs from 0 to the current target. With the target now 0, each later point of
    // the curve is 0 as well, so the sound drops at the next frame.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0);
    EXPECT_EQ(Player()->status, Status::Playing);
}

TEST_F(MusicTest, AVolumeGlideEasesBothWaysAndGivesWayToAFade) {
    PlaySettled(theme);
    MusicManager::setVolume(0, 1);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.9375f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.0625f);
    // The first of these frames ends the one-second glide and the second is to spare.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Source()->volume, 0);
    EXPECT_FALSE(Player()->smoothVolume);

    MusicManager::setVolume(0.8f, 1);
    // Going up from 0 to 0.8: 0.8 / 16 = 0.05 after a quarter of the time, then 0.8 / 2 = 0.4.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.05f);
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.4f);

    MusicManager::play(match, 1, 1);
    Frames(1, 0.25f);
    EXPECT_FALSE(Player()->smoothVolume) << "a fade cancels the glide";
}

TEST_F(MusicTest, TheMasterVolumeScalesWithoutAJumpWhenAGlideBegins) {
    MusicManager::masterVolume = 0.5f;
    PlaySettled(theme);
    EXPECT_FLOAT_EQ(Source()->volume, 0.5f);
    MusicManager::setVolume(0, 1);
    // The glide starts from the scaled 0.5, so a quarter of the time leaves 0.5 * 15 / 16 =
    // 0.46875. Scaling that start by the master volume again would give about 0.234.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.46875f) << "eases down from where it was";
}

TEST_F(MusicTest, StopFadesOutAndStaysSilentEvenWithATrackQueued) {
    PlaySettled(theme);
    MusicManager::play(match, 1, 1);  // queued behind a fade-out
    Frames(1, 0.25f);
    MusicManager::stop(0.5f);
    // Half way through the 0.5 s fade the level is 0.5, so stop times a fade of its own from full
    // volume and does not go on from the 0.9375 already reached.
    EXPECT_FLOAT_EQ(HeardAfter(0.25f), 0.5f);
    Frames(3, 0.25f);
    EXPECT_FALSE(Source()->IsPlaying());
    // Playing is also the resting state after a stop, so it does not tell whether the source
    // sounds; IsPlaying does.
    EXPECT_EQ(Player()->status, Status::Playing);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"theme"});
}

TEST_F(MusicTest, PauseHoldsTheTrackAndUnpauseGoesOnFromThere) {
    PlaySettled(theme);
    Frames(3, 0.25f);
    MusicManager::pause();
    EXPECT_FALSE(Source()->IsPlaying());
    Frames(4, 0.25f);
    // Read after a second of frames spent paused; unpausing must go on from this very point.
    const float at = Source()->Time();
    MusicManager::unpause();
    EXPECT_TRUE(Source()->IsPlaying());
    EXPECT_FLOAT_EQ(Source()->Time(), at);
    EXPECT_EQ(mixer->History().size(), 1u) << "resumed, not restarted";

    MusicManager::stop(0);
    Frames(1, 0.25f);
    MusicManager::unpause();
    EXPECT_TRUE(Source()->IsPlaying()) << "a stopped track starts again";
}

TEST_F(MusicTest, TheSettingsSwitchMusicBetweenHalfVolumeAndSilence) {
    // Stands behind the music hooks and records what they pass on: the language has to arrive
    // here, while a music volume that gets this far fails the test.
    struct LanguageLog : SettingHooks {
        std::vector<std::string> codes;
        void SetLanguage(const std::string& code) override { codes.push_back(code); }
        void SetMusicVolume(float) override { ADD_FAILURE() << "music belongs to the music hooks"; }
    } languages;
    MusicSettingHooks hooks(&languages);
    // Installed before StartGame, because the volume and the language are expected to be handed
    // over during the start.
    SetSettingHooks(&hooks);
    StartGame();
    EXPECT_FLOAT_EQ(Player()->volume, 0.5f);
    EXPECT_EQ(languages.codes.size(), 1u);

    settings->musicVolume = 0;
    // Saving and loading again carries the changed field to the player.
    settings->SaveSetting();
    settings->LoadSetting();
    EXPECT_FLOAT_EQ(Player()->volume, 0);
    EXPECT_FLOAT_EQ(Source()->volume, 0);
}

}  // namespace
