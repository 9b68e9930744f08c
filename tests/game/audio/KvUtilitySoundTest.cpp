/*
 * Covers the ways KvUtility plays a short sound: pops that borrow an object from the "audio" pool,
 * pops that create an object of their own, and sounds put on an existing object's source. The pool
 * appears with the first pooled pop and takes its objects back after one clip length, while an
 * unpooled object is destroyed. Pops are refused in the first half second of a game, so tests that
 * expect one call StartGame and then PassStartSilence. What was played is read from the mixer's
 * voices and history.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameAudioFixture.h"
#include "game/audio/KvAudioControl.h"
#include "game/audio/KvUtilitySound.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

namespace {

class SoundPopTest : public audiotest::GameAudioTest {
  protected:
    // Looked up afresh each time, because the result is null until a pooled pop has been made.
    pool::SpawnPool* AudioPool() { return pool::PoolManager::Pools().Find("audio"); }
    // Gives null for a null object, for one without a source and for a source that has no voice.
    const engine::NullMixer::Voice* VoiceOf(GameObject* go) {
        auto* src = go ? go->GetComponent<engine::AudioSource>() : nullptr;
        return src ? Voice(src->Voice()) : nullptr;
    }
};

TEST_F(SoundPopTest, NothingPlaysEarlyWithEffectsOffOrForUnknownSounds) {
    struct Case {
        const char* what;
        // Runs after StartGame, so it can let time pass or take away the settings or the provider
        // of a running game.
        std::function<void()> arrange;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"in the first half second", [] {}, "whistle"},
        {"with effects off",
         [this] {
             PassStartSilence();
             settings->effectVolume = 0;
         },
         "whistle"},
        {"for a name the provider lacks", [this] { PassStartSilence(); }, "nope"},
        {"for a pooled pop without settings",
         [this] {
             PassStartSilence();
             engine->DestroyImmediate(settings->gameObject());
         },
         "whistle"},
        {"without a provider",
         [this] {
             PassStartSilence();
             engine->DestroyImmediate(provider->gameObject());
         },
         "whistle"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Every case gets a fresh fixture, since some destroy the settings or the provider. The
        // first pass tears down what the test framework set up, and the framework tears down the
        // last set-up.
        TearDown();
        SetUp();
        StartGame();
        k.arrange();
        EXPECT_EQ(KvUtility::SoundPopAtOrigin(k.sound), nullptr);
        // An unpooled pop plays even without settings, so it is left out of the case that destroys
        // them.
        if (SettingData::Instance()) {
            EXPECT_EQ(KvUtility::soundPop(k.sound, Vec3{0}), nullptr);
        }
        KvUtility::soundPopAtOrigin(k.sound);
        Frames(1);
        EXPECT_TRUE(mixer->History().empty());
    }
    TearDown();
    SetUp();
    StartGame();
    // The limit is bracketed at 0.48 s and 0.52 s, far enough from 0.5 s that rounding in the
    // summed frame times cannot decide the result.
    Frames(24, 0.02f);
    EXPECT_EQ(KvUtility::SoundPopAtOrigin("whistle"), nullptr) << "0.48 s: still silent";
    Frames(2, 0.02f);
    EXPECT_NE(KvUtility::SoundPopAtOrigin("whistle"), nullptr) << "0.52 s: sounds are on";
}

TEST_F(SoundPopTest, APooledPopPlaysTheEntryThenGoesBackToThePool) {
    StartGame();
    PassStartSilence();
    GameObject* pop = KvUtility::SoundPopPoolSpawn("net", Vec3{3, 0, 1}, 0, false);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(AudioPool(), nullptr);
    EXPECT_EQ(AudioPool()->gameObject()->GetScene(), engine->PersistentScene()) << "pops outlive scenes";
    EXPECT_TRUE(AudioPool()->IsSpawned(pop));
    const auto* v = VoiceOf(pop);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->clip->Name(), "net");
    EXPECT_FLOAT_EQ(v->settings.volume, 0.8f);
    EXPECT_FLOAT_EQ(v->settings.pitch, 0.9f);
    EXPECT_FLOAT_EQ(v->settings.maxDistance, 12);
    EXPECT_FLOAT_EQ(v->settings.minDistance, 6);
    EXPECT_FLOAT_EQ(v->settings.spread, 30);
    EXPECT_FALSE(v->settings.loop);
    EXPECT_EQ(v->settings.position, (Vec3{3, 0, 1}));

    // 20 frames make 0.4 s, with the clip still running; six more make 0.52 s, past its end.
    Frames(20, 0.02f);
    EXPECT_TRUE(pop->ActiveSelf());
    Frames(6, 0.02f);
    EXPECT_FALSE(AudioPool()->IsSpawned(pop)) << "back in the pool one clip length later";
    EXPECT_FALSE(pop->ActiveSelf());
    EXPECT_EQ(mixer->VoiceCount(), 0);

    // The next pop reuses it, with its own pitch and volume this time.
    KvUtility::soundPopAtOrigin("whistle", 1.25f, 0.3f, false);
    EXPECT_TRUE(AudioPool()->IsSpawned(pop));
    // A total of one shows that the pool made no second object for this pop.
    EXPECT_EQ(AudioPool()->SpawnedCount() + AudioPool()->DespawnedCount(), 1);
    // The earlier voice went away with the first pop, so the pointer has to be fetched again.
    v = VoiceOf(pop);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->clip->Name(), "whistle");
    EXPECT_FLOAT_EQ(v->settings.pitch, 1.25f);
    EXPECT_FLOAT_EQ(v->settings.volume, 0.3f);
}

TEST_F(SoundPopTest, ALoopedPopStillEndsAfterOneClipLength) {
    StartGame();
    PassStartSilence();
    GameObject* pop = KvUtility::SoundPopAtOrigin("coin", /*isLoop=*/true);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(VoiceOf(pop)->settings.loop);
    // 0.22 s is just over one length of the clip; looping does not keep the object out of the pool
    // any longer.
    Frames(11, 0.02f);
    EXPECT_FALSE(AudioPool()->IsSpawned(pop));
    EXPECT_EQ(mixer->VoiceCount(), 0);
}

TEST_F(SoundPopTest, ABurstOfOneGroupPlaysOnce) {
    StartGame();
    PassStartSilence();
    // Four of the five are dropped, while both whistles below play, so the limit applies to the
    // group of "net". Dropped pops take no object from the pool either, hence three spawned.
    for (int i = 0; i < 5; ++i) KvUtility::soundPopAtOrigin("net");
    KvUtility::soundPopAtOrigin("whistle");
    KvUtility::soundPopAtOrigin("whistle");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"net", "whistle", "whistle"}));
    EXPECT_EQ(AudioPool()->SpawnedCount(), 3);
}

TEST_F(SoundPopTest, AnUnpooledPopIsItsOwnObjectUntilTheSoundEnds) {
    StartGame();
    PassStartSilence();
    Handle<GameObject> pop(KvUtility::soundPop("whistle", Vec3{1, 2, 3}));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Name(), "audio-whistle");
    EXPECT_EQ(pop->GetScene(), engine->PersistentScene());
    EXPECT_EQ(AudioPool(), nullptr);
    EXPECT_EQ(VoiceOf(pop)->settings.position, (Vec3{1, 2, 3}));
    // 52 frames make 1.04 s, just past the end of the clip.
    Frames(52, 0.02f);
    EXPECT_FALSE(pop) << "destroyed once the clip is over";

    // Scaled by the entry's own volume; and unlike the pooled pops it plays without settings.
    engine->DestroyImmediate(settings->gameObject());
    GameObject* quiet = KvUtility::soundPopVolume("coin", 0.5f, Vec3{0});
    ASSERT_NE(quiet, nullptr);
    // The factor 0.5 times the entry's volume of 0.6 gives 0.3; the pitch stays that of the entry.
    EXPECT_FLOAT_EQ(VoiceOf(quiet)->settings.volume, 0.3f);
    EXPECT_FLOAT_EQ(VoiceOf(quiet)->settings.pitch, 1.1f);
}

TEST_F(SoundPopTest, AnObjectsOwnSourceKeepsTheSound) {
    StartGame();
    GameObject* speaker = GameObject::Create("speaker");
    KvUtility::soundPop(speaker, "whistle", /*playMode=*/true, /*loopMode=*/true);
    auto* src = speaker->GetComponent<engine::AudioSource>();
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(src->IsPlaying()) << "no start-up silence for an object's own source";
    EXPECT_TRUE(src->loop);
    EXPECT_TRUE(src->playOnAwake);
    // Nothing calls soundPop again here; playOnAwake makes the source play when its object comes
    // back.
    speaker->SetActive(false);
    speaker->SetActive(true);
    EXPECT_TRUE(src->IsPlaying()) << "replays when enabled again";
    KvUtility::removeSound(speaker);
    EXPECT_FALSE(src->IsPlaying());

    settings->effectVolume = 0;
    GameObject* muted = GameObject::Create("muted");
    KvUtility::soundPop(muted, "whistle");
    EXPECT_EQ(muted->GetComponent<engine::AudioSource>(), nullptr);
    // The two plays are the speaker's first one and its replay. The muted object adds none and
    // does not even get a source.
    EXPECT_EQ(mixer->History().size(), 2u);
}

TEST_F(SoundPopTest, ADesignersTemplateShapesThePops) {
    // Written before the first pop, so that the pool's objects are built from it.
    content.Write("templates/audioPrefab.json", R"({"name": "audioPrefab", "components": [
        {"type": "AudioSource", "playOnAwake": false, "spatialBlend": 1},
        {"type": "KvAudioControlPoolSpawner", "fadeTime": 0.2}]})");
    StartGame();
    PassStartSilence();
    GameObject* pop = KvUtility::SoundPopAtOrigin("whistle");
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(VoiceOf(pop)->settings.spatialBlend, 1);
    EXPECT_FLOAT_EQ(VoiceOf(pop)->settings.volume, 0) << "its fade-in starts silent";
    EXPECT_EQ(pop->GetComponent<KvAudioControl>()->stat, KvAudioControl::Stat::fadein);
    // 0.4 s is twice the fade time of 0.2 s, and the clip is still sounding.
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(VoiceOf(pop)->settings.volume, 1);
}

}  // namespace
