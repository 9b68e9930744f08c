/*
 * Exercises audio sources from the component down to the voice the mixer runs for them. Tests
 * change fields or call methods on a source, step frames, and then read the result from the source
 * or from the null mixer's voices and history. Clip lookup by content path and building sources
 * from JSON are covered as well. The time scale, listener pause and sample keeping are global
 * settings, so a test that changes them affects whatever runs after it in the same engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

class AudioSourceTest : public audiotest::AudioTest {
  protected:
    // Builds the source on an inactive object so that the clip and playOnAwake are in place before
    // it is first enabled. Added to an active object, it would be enabled before it had a clip to
    // play.
    AudioSource* Source(AudioClipPtr c, bool playOnAwake = false) {
        auto* go = GameObject::Create("speaker");
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(c);
        s->playOnAwake = playOnAwake;
        go->SetActive(true);
        return s;
    }
};

TEST_F(AudioSourceTest, APlayedClipEndsAfterItsLengthAndALoopDoesNot) {
    AudioSource* once = Source(Clip("kick", 0.5f));
    AudioSource* looped = Source(Clip("crowd", 0.5f));
    looped->loop = true;
    once->Play();
    looped->Play();
    // Four frames reach 0.4 s of the 0.5 s clip; the two after them pass its end at 0.6 s.
    Frames(4, 0.1f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.4f, 1e-4f);
    Frames(2, 0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());

    // Pitch shortens the sound; game time scale does not (sound runs on real time).
    Time::SetTimeScale(0);
    once->pitch = 2;
    once->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so it is still playing after 0.2 s and over after
    // 0.3 s, even with the time scale at 0.
    Frames(2, 0.1f);
    EXPECT_TRUE(once->IsPlaying());
    Frames(1, 0.1f);
    EXPECT_FALSE(once->IsPlaying());
}

TEST_F(AudioSourceTest, PlaysWhenEnabledAndFallsSilentWhenDisabled) {
    AudioSource* s = Source(Clip("whistle", 2), /*playOnAwake=*/true);
    EXPECT_TRUE(s->IsPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_FALSE(s->IsPlaying()) << "a disabled source does not play";
    Frames(1, 1.f);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0, 1e-6f) << "enabling plays again from the start";
    // The two starts are the first activation and the second one; the Play refused while disabled
    // left no entry.
    EXPECT_EQ(mixer->History().size(), 2u);

    // The whistle must be stopped first, or its voice would be counted below.
    s->Stop();
    Source(nullptr, true);
    EXPECT_EQ(mixer->VoiceCount(), 0) << "nothing to play without a clip";
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainVoiceAndStopEndsAll) {
    AudioSource* s = Source(Clip("music", 10));
    s->volume = 0.5f;
    s->Play();
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
    s->PlayOneShot(Clip("net", 0.3f), 0.5f);
    EXPECT_EQ(mixer->VoiceCount(), 2);
    EXPECT_FLOAT_EQ(mixer->History().back().settings.volume, 0.25f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(mixer->VoiceCount(), 0);

    s->PlayOneShot(Clip("net", 0.3f));
    EXPECT_TRUE(s->IsPlaying()) << "a one-shot alone counts as playing";
    // 0.4 s passes, more than the 0.3 s clip, so the source stops counting as playing by itself.
    Frames(4, 0.1f);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndFieldChangesReachTheVoice) {
    AudioSource* s = Source(Clip("music", 10));
    s->spatialBlend = 1;
    s->Play();
    // One second plays before the pause. The second that passes while paused is not added, so the
    // time still reads 1.
    Frames(2, 0.5f);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    Frames(2, 0.5f);
    EXPECT_NEAR(s->Time(), 1, 1e-4f);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());

    s->SetTime(7);
    EXPECT_NEAR(s->Time(), 7, 1e-4f);
    s->mute = true;
    s->transform()->SetPosition({3, 0, 4});
    // Field and transform changes are carried to the live voice by the frame update, so one short
    // frame must run before the voice is inspected.
    Frames(1, 0.01f);
    const NullMixer::Voice* v = mixer->Find(s->Voice());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->settings.volume, 0) << "muted but still playing";
    EXPECT_EQ(v->settings.position, Vec3(3, 0, 4));
    EXPECT_TRUE(s->IsPlaying());

    // A time set while stopped is where the next Play starts.
    s->Stop();
    s->SetTime(2.5f);
    s->Play();
    EXPECT_NEAR(s->Time(), 2.5f, 1e-4f);
}

TEST_F(AudioSourceTest, ListenerPassesItsPoseAndTheMasterVolume) {
    auto* ears = GameObject::Create("ears");
    ears->transform()->SetPosition({1, 2, 3});
    // The pose is passed on as soon as the listener is added; a later move needs a frame to
    // arrive.
    ears->AddComponent<AudioListener>();
    EXPECT_EQ(mixer->ListenerPosition(), Vec3(1, 2, 3));
    ears->transform()->SetPosition({0, 0, 9});
    Frames(1);
    EXPECT_EQ(mixer->ListenerPosition(), Vec3(0, 0, 9));
    // Volume is held to at most 1, so 1.5 reads back as 1.
    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::Volume(), 1);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::Paused());
    // The pause is static, so it is lifted here to keep it from holding the sounds of later tests.
    AudioListener::SetPause(false);
}

TEST_F(AudioSourceTest, ClipsByContentPathOnceEach) {
    WriteWav("sounds/net.wav", 0.25f);
    // A rate other than WriteWav's default shows that the frequency is read from the file.
    WriteWav("music/theme.wav", 1, 4000);
    // Enough to be taken for a RIFF WAVE header but with no chunks after it, so the error concerns
    // the missing format chunk.
    content.Write("sounds/bad.wav", "RIFF....WAVE");

    AudioClipPtr net = AudioClips::Find("sounds/net");
    ASSERT_TRUE(net);
    EXPECT_EQ(net->Name(), "net");
    EXPECT_EQ(net->Path(), "sounds/net.wav");
    EXPECT_NEAR(net->Length(), 0.25f, 1e-6f);
    EXPECT_TRUE(net->HasData());
    EXPECT_EQ(AudioClips::Find("net"), net) << "a bare name is looked for under sounds/ too";
    EXPECT_EQ(AudioClips::Find("sounds/net.wav"), net);
    EXPECT_EQ(AudioClips::Find("music/theme")->Frequency(), 4000);
    // Find answers a missing clip with null, while Get throws and names the file it looked for.
    EXPECT_EQ(AudioClips::Find("goalSuccess4"), nullptr);
    try {
        AudioClips::Get("goalSuccess4");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "no audio clip 'goalSuccess4' (looked for goalSuccess4.wav)");
    }
    try {
        // A file that exists but cannot be parsed is an error even for Find, so damaged content is
        // not mistaken for missing content.
        AudioClips::Find("bad");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "sounds/bad.wav: no format chunk");
    }

    AudioClips::SetKeepSamples(false);
    AudioClipPtr lean = AudioClips::Find("sounds/net");
    // The switch does not hand back the clip loaded before it: a new object is made, which knows
    // its length but holds no samples.
    EXPECT_NE(lean, net);
    EXPECT_FALSE(lean->HasData());
    EXPECT_NEAR(lean->Length(), 0.25f, 1e-6f);
    // The setting is global, so it is put back for later tests.
    AudioClips::SetKeepSamples(true);
}

TEST_F(AudioSourceTest, SourcesFromContentAndCopies) {
    WriteWav("sounds/net.wav", 0.25f);
    Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "Goal", "components": [
        {"type": "AudioSource", "clip": "sounds/net", "volume": 0.6, "loop": true, "playOnAwake": true,
         "spatialBlend": 1, "maxDistance": 10, "minDistance": 5, "spread": 10, "pitch": 1.1}]}]})"),
                          "scenes/match.json", nullptr);
    auto* goal = engine->Find("Goal");
    auto* s = goal->GetComponent<AudioSource>();
    // Content and code share one cached clip per path, so the pointers are equal.
    EXPECT_EQ(s->clip, AudioClips::Find("sounds/net"));
    EXPECT_TRUE(s->IsPlaying()) << "played on awake";
    EXPECT_FLOAT_EQ(mixer->History().back().settings.volume, 0.6f);
    EXPECT_FLOAT_EQ(mixer->History().back().settings.maxDistance, 10);

    // No file stands behind this clip, so a copy that looked it up again by path would lose it.
    s->clip = Clip("made", 1);
    auto* copy = Content::Instantiate(goal);
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip, s->clip) << "a clip made in code survives the copy";

    // The method is reached by its name, and the call returns true because the source accepted it.
    EXPECT_TRUE(goal->SendMessage("Stop"));
    EXPECT_FALSE(s->IsPlaying());

    try {
        Content::BuildObjects(
            nlohmann::json::parse(
                R"({"objects": [{"name": "Post", "components": [{"type": "AudioSource", "clip": "hit"}]}]})"),
            "scenes/match.json", nullptr);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        // The message must lead an author from the content file to the object and on to the clip
        // that was not found.
        const std::string msg = e.what();
        EXPECT_NE(msg.find("scenes/match.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("Post"), std::string::npos) << msg;
        EXPECT_NE(msg.find("no audio clip 'hit'"), std::string::npos) << msg;
    }
}

}  // namespace
