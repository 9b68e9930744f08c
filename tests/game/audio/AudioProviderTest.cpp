/*
 * Checks how sounds are found by name, how repeats within a group are held back, when a provider
 * may exist, and how one is built from JSON content. Tests that need a ready provider call
 * StartGame first, which sets the provider that AskAfter uses. AskAfter is not a passive query: a
 * request let through counts as a play, and later requests of that group are judged by it. The
 * order and spacing of calls within a test therefore matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "GameAudioFixture.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"

using engine::GameObject;
using engine::Handle;

namespace {

class AudioProviderTest : public audiotest::GameAudioTest {
  protected:
    // Asks for `group` once after `gap` real seconds; whether it was let through.
    bool AskAfter(float gap, const std::string& group = "goal") {
        Frames(1, gap);
        KvAudioData d;
        d.groupName = group;
        return provider->GetSoundIsAvailable(d);
    }
};

TEST_F(AudioProviderTest, FindsEntriesByNameAndPlaysThemOnASource) {
    StartGame();
    // Goes in behind the "net" entry that StartGame made, so the lookup below has two to choose
    // from.
    provider->audioData.push_back({"net", Clip("net-2", 3), 1, 1, 10, 10, ""});
    ASSERT_NE(provider->GetAudioData("net"), nullptr);
    EXPECT_EQ(provider->GetAudioClip("net")->Name(), "net") << "the first entry of a name wins";
    EXPECT_EQ(provider->GetAudioData("nope"), nullptr);
    EXPECT_EQ(provider->GetAudioClip("nope"), nullptr);

    auto* src = GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    EXPECT_TRUE(provider->PlayAudioSource(src, "coin"));
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_FLOAT_EQ(src->pitch, 1.1f);
    EXPECT_FLOAT_EQ(src->volume, 0.6f);
    EXPECT_FALSE(provider->PlayAudioSource(src, "nope"));
    // Only "coin" reached the mixer; the unknown name started nothing.
    EXPECT_EQ(mixer->History().size(), 1u);
}

TEST_F(AudioProviderTest, OnlyOneProviderAndOnlyAfterTheStartScene) {
    Handle<GameObject> early(GameObject::Create("early"));
    // No start flag exists yet, so the provider takes its whole object away with it.
    early->AddComponent<AudioProvider>();
    Frames(1);
    EXPECT_FALSE(early) << "a scene opened on its own has no provider";
    EXPECT_EQ(AudioProvider::Instance(), nullptr);

    StartGame();
    Handle<GameObject> second(GameObject::Create("second"));
    second->AddComponent<AudioProvider>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioProvider::Instance(), provider);
}

TEST_F(AudioProviderTest, RepeatsOfAGroupAreRefusedInsideTheWindow) {
    StartGame();
    struct Case {
        float gap;
        bool second;
    };
    // The limit is drawn between 0.1 and 0.5 s. Gaps below that range are always refused and gaps
    // above it always pass; anything between would depend on the draw.
    for (const Case& k : {Case{0.05f, false}, Case{0.09f, false}, Case{0.6f, true}}) {
        SCOPED_TRACE(k.gap);
        Frames(1, 1);  // well apart from the case before
        EXPECT_TRUE(AskAfter(0));
        EXPECT_EQ(AskAfter(k.gap), k.second);
    }
    EXPECT_TRUE(AskAfter(0.05f, "")) << "a sound without a group is never throttled";
    EXPECT_TRUE(AskAfter(0, ""));
    EXPECT_TRUE(AskAfter(0.01f, "coin")) << "groups are throttled apart";
}

TEST_F(AudioProviderTest, ASteadyStreamGetsThroughAtDrawnIntervals) {
    StartGame();
    std::vector<float> allowedAt;
    for (int i = 0; i < 1000; ++i)
        if (AskAfter(0.01f)) allowedAt.push_back(engine::Time::RealtimeSinceStartup());
    // The requests cover 10 s, and at the longest interval of about 0.5 s some 20 would still
    // pass.
    ASSERT_GT(allowedAt.size(), 20u);
    float shortest = 1, longest = 0;
    std::set<int> hundredths;
    for (size_t i = 1; i < allowedAt.size(); ++i) {
        const float gap = allowedAt[i] - allowedAt[i - 1];
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
        // Requests come 0.01 s apart, so gaps are counted in whole hundredths, which also hides
        // float noise.
        hundredths.insert(static_cast<int>(std::lround(gap * 100)));
    }
    // Refused requests leave the last play alone, so the window never slides out of reach.
    EXPECT_GE(shortest, 0.1f - 1e-3f);
    // The longest limit, plus up to one request's spacing before the next one can notice it has
    // passed, plus rounding.
    EXPECT_LE(longest, 0.5f + 0.01f + 1e-3f);
    EXPECT_GE(hundredths.size(), 5u) << "the limit is drawn anew each time, not fixed";
}

TEST_F(AudioProviderTest, ContentNamesSoundsAndFindsTheirFiles) {
    WriteWav("sounds/net.wav", 0.25f);
    WriteWav("sfx/kick-hard.wav", 0.1f);
    // Without the flag the provider would remove itself, as the test of early providers shows.
    engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "Audio", "components": [
        {"type": "AudioProvider", "repeatTimeWindow": 0.4, "audioData": [
            {"name": "net", "groupName": "goal", "volume": 0.5},
            {"name": "kick", "clip": "sfx/kick-hard", "pitch": 1.2, "range": 20, "spread": 0}
        ]}]}]})"),
                                  "scenes/test", nullptr);
    AudioProvider* p = AudioProvider::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->repeatTimeWindow, 0.4f);
    const KvAudioData* net = p->GetAudioData("net");
    ASSERT_NE(net, nullptr);
    // Only the name "net" was given, and it led to sounds/net.wav; "kick" gives a path of its own,
    // without the extension.
    ASSERT_NE(net->clip, nullptr) << "a sound without a clip path is the file of its name";
    EXPECT_FLOAT_EQ(net->clip->Length(), 0.25f);
    EXPECT_EQ(net->groupName, "goal");
    EXPECT_FLOAT_EQ(net->volume, 0.5f);
    EXPECT_FLOAT_EQ(net->pitch, 1) << "unset values keep their defaults";
    EXPECT_FLOAT_EQ(net->range, 10);
    const KvAudioData* kick = p->GetAudioData("kick");
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->clip->Name(), "kick-hard");
    EXPECT_FLOAT_EQ(kick->range, 20);

    struct Case {
        const char* entry;
        const char* message;
    };
    // In turn: a name without a file, a clip path without a file, an unknown key, and an entry
    // with no name. The error has to mention the culprit.
    for (const Case& k :
         {Case{R"({"name": "goalSuccess1"})", "goalSuccess1"},
          Case{R"({"name": "x", "clip": "sounds/none"})", "sounds/none"},
          Case{R"({"name": "x", "loud": true})", "loud"}, Case{R"({"clip": "net"})", "name"}}) {
        const std::string scene = std::string(R"({"objects": [{"name": "Bad", "components": [
            {"type": "AudioProvider", "audioData": [)") +
                                  k.entry + "]}]}]}";
        try {
            engine::Content::BuildObjects(nlohmann::json::parse(scene), "scenes/bad", nullptr);
            // Reached only if the bad content loads without throwing, which must count as a
            // failure.
            ADD_FAILURE() << k.entry << " loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
