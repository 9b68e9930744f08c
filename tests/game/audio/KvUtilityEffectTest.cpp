/*
 * Checks how KvUtility::effectPop puts a visual effect on show. By kind, it takes an inactive
 * object from the provider's stock, moves it, switches it on and can play a sound with it; by
 * template, it builds a new object under a given parent. The tests compare object identity, since
 * popping by kind has to hand back the very objects that Stock put in.
 */
#include <gtest/gtest.h>

#include "GameAudioFixture.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "platform/engine/ContentLoader.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Counts the calls and still runs the base Startup, so the effect also goes through its ordinary
// start.
struct CountingEffect : KvObject {
    int startups = 0;
    void Startup() override {
        ++startups;
        KvObject::Startup();
    }
};

// Inactive effects by kind, stocked by the object provider.
class EffectPopTest : public audiotest::GameAudioTest {
  protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        provider = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
    }
    // The object's name is the kind it is later popped by. It is switched off first, so that a pop
    // can be seen to switch it on.
    GameObject* Stock(const std::string& kind) {
        GameObject* go = GameObject::Create(kind);
        go->SetActive(false);
        provider->InsertObject(go);
        return go;
    }
    GameObjectProvider* provider = nullptr;
};

TEST_F(EffectPopTest, AnEffectOfAKindIsMovedAndStartedUp) {
    GameObject* spark = Stock("spark");
    // The component is added after the object went into the provider, so it has to be found when
    // the effect is popped.
    auto* goal = Stock("goalBurst")->AddComponent<CountingEffect>();

    EXPECT_EQ(KvUtility::effectPop("spark", Vec3{1, 2, 0}), spark);
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_EQ(spark->transform()->Position(), (Vec3{1, 2, 0}));

    EXPECT_EQ(KvUtility::effectPop("goalBurst", Vec3{0}), goal->gameObject());
    EXPECT_EQ(goal->startups, 1) << "an effect with a lifecycle is started through it";
    EXPECT_TRUE(goal->gameObject()->ActiveSelf());

    EXPECT_EQ(KvUtility::effectPop("none", Vec3{0}), nullptr);
    engine->DestroyImmediate(provider->gameObject());
    EXPECT_EQ(KvUtility::effectPop("spark", Vec3{0}), nullptr) << "no provider, no effect";
}

TEST_F(EffectPopTest, EffectsOfOneKindTakeTurns) {
    GameObject* first = Stock("popGoal");
    GameObject* second = GameObject::Create("popGoal");
    second->SetActive(false);
    provider->InsertObject(second);
    EXPECT_EQ(KvUtility::effectPop("popGoal", Vec3{1, 0, 0}), first);
    EXPECT_EQ(KvUtility::effectPop("popGoal", Vec3{2, 0, 0}), second);
    // Neither effect was switched off in between: the turn comes round to the first one, which is
    // moved although it is still showing.
    EXPECT_EQ(KvUtility::effectPop("popGoal", Vec3{3, 0, 0}), first);
    EXPECT_EQ(first->transform()->Position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(second->transform()->Position(), (Vec3{2, 0, 0}));
}

TEST_F(EffectPopTest, AnEffectCanBringItsSound) {
    StartGame();
    GameObject* coin = Stock("coin");
    GameObject* net = Stock("netShake");
    // "=" asks for the sound named like the effect's kind, here "coin". It plays without waiting
    // out the start-up silence, on a source added to the effect itself.
    KvUtility::effectPop("coin", Vec3{0}, "=");
    auto* src = coin->GetComponent<engine::AudioSource>();
    ASSERT_NE(src, nullptr);
    EXPECT_FALSE(src->playOnAwake);
    EXPECT_TRUE(src->IsPlaying());
    KvUtility::effectPop("netShake", Vec3{0}, "net");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"coin", "net"}));

    settings->effectVolume = 0;
    // Switched off so that the next pop has to show it again.
    net->SetActive(false);
    EXPECT_EQ(KvUtility::effectPop("netShake", Vec3{0}, "net"), net);
    EXPECT_TRUE(net->ActiveSelf()) << "shown, only silent";
    EXPECT_EQ(mixer->History().size(), 2u);
}

TEST_F(EffectPopTest, AnEffectFromATemplateSitsUnderItsParent) {
    content.Write("templates/star.json", R"({"name": "star", "scale": [3, 3, 3]})");
    GameObject* anchor = GameObject::Create("UIAnchor");
    anchor->transform()->SetPosition(Vec3{10, 0, 0});
    GameObject* star =
        KvUtility::effectPop(engine::TemplateRef{"templates/star"}, anchor, Vec3{1, 0, 0}, Vec3{0, 0, 90});
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->transform()->Parent(), anchor->transform());
    // The position is relative to the anchor at x = 10, and the template's scale of 3 is replaced
    // by 1.
    EXPECT_EQ(star->transform()->LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(star->transform()->LocalScale(), (Vec3{1, 1, 1}));
    const Vec3 e = star->transform()->LocalEulerAngles();
    EXPECT_NEAR(e.z, 90, 1e-3f);
}

}  // namespace
