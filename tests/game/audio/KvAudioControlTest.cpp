/*
 * Follows one KvAudioControl from init through start-up, fade in, the clip's end and quitting with
 * or without a fade out. Each test builds a sound object with Sound, calls the control directly
 * and moves time by hand with Frames. It then compares the control's stat with what the source and
 * the mixer report. A volume change reaches the mixer at the end of a frame, so a frame has to run
 * before Heard can show it.
 */
#include <gtest/gtest.h>

#include "GameAudioFixture.h"
#include "game/audio/KvAudioControl.h"
#include "game/persistence/SettingData.h"
#include "platform/audio/AudioSource.h"

using engine::GameObject;
using engine::Handle;
using Stat = KvAudioControl::Stat;

namespace {

class KvAudioControlTest : public audiotest::GameAudioTest {
  protected:
    // A sound object as a designer sets one up: a source at `volume` and a control.
    KvAudioControl* Sound(float clipSeconds, float volume, float fadeTime = 0) {
        GameObject* go = GameObject::Create("sound");
        src = go->AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
        src->clip = Clip("hum", clipSeconds);
        src->volume = volume;
        auto* c = go->AddComponent<KvAudioControl>();
        c->fadeTime = fadeTime;
        // Comes after the source is filled in, because the control's full volume is expected to
        // equal the one the source has here.
        c->init();
        return c;
    }
    // The volume the mixer plays the source at (the source passes it on at the end of a frame).
    float Heard() const {
        // No real volume is -1, so a missing voice fails a comparison instead of passing for
        // silence.
        const auto* v = Voice(src->Voice());
        return v ? v->settings.volume : -1.f;
    }
    // Belongs to the latest Sound call and is not owned here; it must not be used once that object
    // is destroyed.
    engine::AudioSource* src = nullptr;
};

TEST_F(KvAudioControlTest, StartsOnceAndQuitsOnlyWhatPlays) {
    KvAudioControl* c = Sound(2, 0.7f);
    EXPECT_FALSE(src->Enabled()) << "init holds the source until start-up";
    EXPECT_FLOAT_EQ(c->volume, 0.7f);

    c->Quit();
    EXPECT_TRUE(c->gameObject()->ActiveSelf()) << "quitting a sound that is not playing does nothing";

    c->Startup();
    // The second call must not play the clip again, which the single history entry below proves.
    c->Startup();
    Frames(1);
    EXPECT_EQ(mixer->History().size(), 1u);
    EXPECT_EQ(c->stat, Stat::play);
    EXPECT_FLOAT_EQ(Heard(), 0.7f) << "no fade: full volume at once";

    c->Quit();
    EXPECT_EQ(c->stat, Stat::ready);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_FALSE(c->gameObject()->ActiveSelf());

    // Enabled again, it starts afresh.
    c->Startup();
    EXPECT_TRUE(c->gameObject()->ActiveSelf());
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_EQ(mixer->History().size(), 2u);
}

TEST_F(KvAudioControlTest, TheClipsEndIsTimedOnceEvenForALoop) {
    struct Case {
        bool loop, endWithSoundOver;
        bool objectRemains;
        Stat statAfter;
    };
    for (const Case& k : {Case{false, false, true, Stat::ready}, Case{false, true, false, Stat::ready},
                          Case{true, false, true, Stat::play}, Case{true, true, false, Stat::play}}) {
        SCOPED_TRACE(testing::Message() << "loop " << k.loop << ", end with sound " << k.endWithSoundOver);
        KvAudioControl* c = Sound(0.5f, 1);
        src->loop = k.loop;
        c->endWithSoundOver = k.endWithSoundOver;
        // The handle turns false when the object is destroyed, so the test can tell before it
        // touches the raw pointer c.
        Handle<GameObject> go(c->gameObject());
        c->Startup();
        Frames(4, 0.1f);
        ASSERT_TRUE(go);
        EXPECT_EQ(c->stat, Stat::play);
        // The clip lasts 0.5 s: the four frames before this stop at 0.4 s, and these three go on
        // to 0.7 s.
        Frames(3, 0.1f);
        EXPECT_EQ(bool(go), k.objectRemains);
        if (go) {
            EXPECT_EQ(c->stat, k.statAfter);
            // Objects that remain have endWithSoundOver false, so this asks for a cleared end time
            // after a one-shot and one still set for a loop.
            EXPECT_EQ(c->soundEndTime == 0, !k.loop || k.endWithSoundOver);
        }
    }
}

TEST_F(KvAudioControlTest, FadeInRisesStepByStepToFullVolume) {
    StartGame();
    settings->fps = 10;  // ten steps over a one-second fade
    KvAudioControl* c = Sound(5, 0.8f, /*fadeTime=*/1);
    c->Startup();
    EXPECT_EQ(c->stat, Stat::fadein);
    ASSERT_NE(Voice(src->Voice()), nullptr);
    EXPECT_FLOAT_EQ(Voice(src->Voice())->settings.volume, 0) << "starts silent, not with a burst";

    std::vector<float> heard;
    for (int i = 0; i < 10; ++i) {
        // A step is due every 0.1 s; a frame of 0.12 s is a little longer, so rounding cannot make
        // it miss its step. Each step adds 0.8 / 10 = 0.08.
        Frames(1, 0.12f);
        heard.push_back(Heard());
    }
    EXPECT_NEAR(heard[0], 0.08f, 1e-5f);
    EXPECT_NEAR(heard[4], 0.40f, 1e-5f) << "half way";
    EXPECT_NEAR(heard[9], 0.80f, 1e-5f);
    EXPECT_EQ(c->stat, Stat::play);
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_GT(heard[i], heard[i - 1]);
}

TEST_F(KvAudioControlTest, FadeOutFallsToSilenceBeforeTheObjectGoes) {
    StartGame();
    settings->fps = 10;
    KvAudioControl* c = Sound(5, 0.5f, /*fadeTime=*/1);
    c->Startup();
    // Ten steps complete the fade in, so the fade out below begins at the full 0.5 and loses 0.05
    // a step.
    Frames(10, 0.12f);
    ASSERT_EQ(c->stat, Stat::play);

    c->Quit();
    EXPECT_EQ(c->stat, Stat::fadeout);
    Frames(1, 0.12f);
    EXPECT_TRUE(c->gameObject()->ActiveSelf()) << "stays up while it fades";
    EXPECT_NEAR(Heard(), 0.45f, 1e-5f);
    Frames(4, 0.12f);
    EXPECT_NEAR(Heard(), 0.25f, 1e-5f) << "half way";
    Frames(5, 0.12f);
    EXPECT_EQ(c->stat, Stat::ready);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_FALSE(c->gameObject()->ActiveSelf());
}

TEST_F(KvAudioControlTest, StartingDuringAFadeOutFadesBackInAndKeepsTheObject) {
    StartGame();
    settings->fps = 10;
    KvAudioControl* c = Sound(5, 1, /*fadeTime=*/1);
    c->Startup();
    Frames(10, 0.12f);
    c->Quit();
    Frames(5, 0.12f);
    c->Startup();
    EXPECT_EQ(c->stat, Stat::fadein);
    // Enough for a full ten-step fade in with two frames to spare, and also for the five steps the
    // cancelled fade out still had to go.
    Frames(12, 0.12f);
    EXPECT_EQ(c->stat, Stat::play);
    EXPECT_TRUE(c->gameObject()->ActiveSelf()) << "the cancelled fade-out must not close the object";
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_NEAR(Heard(), 1, 1e-5f);
}

TEST_F(KvAudioControlTest, AFadingSoundWithAnInactiveObjectStopsAtOnce) {
    KvAudioControl* c = Sound(5, 1, /*fadeTime=*/1);
    c->endWithSoundOver = true;
    c->Startup();
    Handle<GameObject> go(c->gameObject());
    c->gameObject()->SetActive(false);
    c->Quit();
    EXPECT_EQ(c->stat, Stat::ready);
    // The object is looked at after a frame, which leaves room for a removal that is carried out
    // at the frame's end.
    Frames(1);
    EXPECT_FALSE(go) << "removed at once, not left waiting for a fade that cannot run";
}

}  // namespace
