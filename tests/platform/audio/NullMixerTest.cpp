/*
 * Checks the mixer that plays into nothing but keeps exact time, along with the functions that
 * work out how loud and on which side a positioned voice is heard. Voices advance only through
 * Update, so each test starts some, steps the clock by hand and compares positions.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullMixer.h"

using namespace engine;

namespace {

AudioClipPtr Clip(float seconds) {
    return std::make_shared<AudioClip>("beep", 1, 1000, static_cast<int>(seconds * 1000));
}

TEST(NullMixer, VoicesRunTheirLengthAtTheirPitch) {
    NullMixer m;
    VoiceSettings fast;
    fast.pitch = 2;
    const VoiceId normal = m.Play(Clip(1), VoiceSettings());
    const VoiceId quick = m.Play(Clip(1), fast);
    m.Update(0.4f);
    EXPECT_TRUE(m.IsPlaying(normal));
    EXPECT_TRUE(m.IsPlaying(quick));
    // The position is measured in the clip, not in elapsed time: 0.4 s at pitch 2 is 0.8 s in.
    EXPECT_NEAR(m.Time(quick), 0.8f, 1e-5f);
    m.Update(0.2f);
    EXPECT_FALSE(m.IsPlaying(quick)) << "a clip of 1 s at pitch 2 ends after 0.5 s";
    EXPECT_TRUE(m.IsPlaying(normal));
    m.Update(0.5f);
    EXPECT_FALSE(m.IsPlaying(normal));
    // An ended voice is dropped, and asking for the time of its old id gives 0.
    EXPECT_EQ(m.Time(normal), 0);
    EXPECT_EQ(m.VoiceCount(), 0);
}

TEST(NullMixer, LoopsWrapPausesHoldAndStopsEnd) {
    NullMixer m;
    VoiceSettings looping;
    looping.loop = true;
    looping.startTime = 0.5f;
    const VoiceId loop = m.Play(Clip(1), looping);
    // Starting at 0.5 s, 0.75 s more makes 1.25 s, which wraps to 0.25 s in the 1 s clip.
    m.Update(0.75f);
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_NEAR(m.Time(loop), 0.25f, 1e-5f);

    m.SetPaused(loop, true);
    m.Update(10);
    EXPECT_FALSE(m.IsPlaying(loop)) << "paused voices do not count as playing";
    EXPECT_TRUE(m.IsPaused(loop));
    EXPECT_NEAR(m.Time(loop), 0.25f, 1e-5f);
    m.SetPaused(loop, false);

    // Holding all voices is separate from pausing one; the voice was released above, so only this
    // stops its clock.
    m.SetAllPaused(true);
    m.Update(10);
    EXPECT_NEAR(m.Time(loop), 0.25f, 1e-5f);
    m.SetAllPaused(false);

    m.SetTime(loop, 0.9f);
    // 0.9 + 0.2 passes the end and wraps to 0.1.
    m.Update(0.2f);
    EXPECT_NEAR(m.Time(loop), 0.1f, 1e-5f);
    m.Stop(loop);
    EXPECT_FALSE(m.IsPlaying(loop));
}

TEST(NullMixer, NothingPlaysWithoutAClipAndEveryPlayIsLogged) {
    NullMixer m;
    EXPECT_EQ(m.Play(nullptr, VoiceSettings()), 0u);
    // A clip of no length is refused like a null one, with id 0, and neither refusal enters the
    // history.
    EXPECT_EQ(m.Play(Clip(0), VoiceSettings()), 0u);
    VoiceSettings s;
    s.volume = 0.3f;
    const VoiceId v = m.Play(Clip(1), s);
    m.SetVolume(v, 0.7f);
    EXPECT_FLOAT_EQ(m.Find(v)->settings.volume, 0.7f);
    ASSERT_EQ(m.History().size(), 1u);
    EXPECT_EQ(m.History()[0].clip, "beep");
    EXPECT_FLOAT_EQ(m.History()[0].settings.volume, 0.3f) << "the log keeps the settings it started with";
}

TEST(Hearing, DistanceAndSideBlendWithThe2DPart) {
    EXPECT_FLOAT_EQ(DistanceAttenuation(0.5f, 1, 500), 1);
    // Inside the minimum distance there is no loss; beyond it the volume falls as minimum over
    // distance, here 1 / 4.
    EXPECT_FLOAT_EQ(DistanceAttenuation(4, 1, 500), 0.25f);
    EXPECT_FLOAT_EQ(DistanceAttenuation(1000, 1, 10), 0.1f) << "no quieter past the maximum distance";

    VoiceSettings s;
    s.volume = 0.8f;
    s.position = {4, 0, 0};  // to the right of a listener looking along +z
    s.pan = -1;
    const Quat ahead(1, 0, 0, 0);
    struct Case {
        // At distance 4 the 3D part is 0.8 / 4 = 0.2, panned fully right. Blend 0.5 takes the
        // middle of both parts: volume (0.8 + 0.2) / 2 = 0.5 and pan (-1 + 1) / 2 = 0.
        float blend, volume, pan;
    } cases[] = {{0, 0.8f, -1}, {1, 0.2f, 1}, {0.5f, 0.5f, 0}};
    for (const auto& c : cases) {
        s.spatialBlend = c.blend;
        const HeardAs h = Hear(s, Vec3(0), ahead);
        EXPECT_NEAR(h.volume, c.volume, 1e-5f) << c.blend;
        EXPECT_NEAR(h.pan, c.pan, 1e-5f) << c.blend;
    }
    s.spatialBlend = 1;
    EXPECT_NEAR(Hear(s, Vec3(0), EulerToQuat({0, 180, 0})).pan, -1, 1e-5f) << "turned round, right is left";
    // A spread of 180 degrees halves the pan of a sound straight to the side, from 1 to 0.5.
    s.spread = 180;
    EXPECT_NEAR(Hear(s, Vec3(0), ahead).pan, 0.5f, 1e-5f);
}

}  // namespace
