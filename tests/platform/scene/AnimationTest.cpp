/*
 * Exercises the Animation component: starting and restarting clips, wrap modes, lookup by name,
 * events that hide the object, and placement from a scene. SetUp registers the animation types and
 * a receiver under the method names that clip events use, so an event written as text ends up in
 * the receiver's log. The tests move time on through engine frames or by calling Step directly,
 * then compare the log, the play state and the transform. Expected values follow from a clip's
 * keys and the seconds that have passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationTypes.h"
#include "support/EngineFixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

// Event target whose log keeps the calls in order. TurnOff leaves no entry; it hides the object
// from inside an event.
struct LegacyReceiver : Component {
    Strings log;
    void OnActionStart() { log.push_back("start"); }
    void OnActionEnd() { log.push_back("end"); }
    void TurnOff() { gameObject()->SetActive(false); }
};

// Half a second moving x from 0 to 1, with an end event.
std::shared_ptr<const AnimationClip> MakeSlide(const char* name, WrapMode mode) {
    // x is twice the time, so 0.2 s gives 0.4. The event sits exactly on the clip's end, so the
    // number of "end" entries tells how many passes were finished.
    auto c = AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 0.5,
        "events": [{"time": 0.5, "function": "OnActionEnd"}],
        "transforms": [{"position": {"x": [[0, 0], [0.5, 1]]}}]})"),
                                     "code", name);
    // Set before the clip is handed out as const, since callers cannot change it through the
    // returned pointer.
    c->wrapMode = mode;
    return c;
}

class AnimationTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAnimationTypes();
        // The registered strings must match the "function" names in the clips, because an event
        // names its handler as text.
        TypeRegistry::Instance()
            .Register<LegacyReceiver>("AnimTestLegacyReceiver")
            .Method("OnActionStart", &LegacyReceiver::OnActionStart)
            .Method("OnActionEnd", &LegacyReceiver::OnActionEnd)
            .Method("TurnOff", &LegacyReceiver::TurnOff);
    }
};

TEST_F(AnimationTest, PlayRestartsTheDefaultClipEveryTime) {
    GameObject* go = GameObject::Create("pop");
    auto* rec = go->AddComponent<LegacyReceiver>();
    // Hidden first, so the component already has its clip when showing the object starts it.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    anim->clip = "anim/clips/pop-open";
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("pop-open")) << "plays by itself when shown";
    Frames(1, 0.1f);
    EXPECT_EQ(rec->log, Strings{"start"});
    Frames(1, 0.1f);
    // Two frames make 0.2 s, two thirds of the smooth scale-in: 3 * 4/9 - 2 * 8/27 = 20/27.
    EXPECT_NEAR(go->transform()->LocalScale().x, 20.f / 27.f, 1e-5f);

    ASSERT_TRUE(anim->Play());
    Frames(1, 0.05f);
    EXPECT_EQ(rec->log, (Strings{"start", "start"})) << "from the start: its first event again";
    EXPECT_NEAR(anim->Time(), 0.05f, 1e-6f);
    // With the 0.05 s above this makes 0.55 s since the restart, past the clip's end.
    Frames(10, 0.05f);
    EXPECT_FALSE(anim->IsPlaying()) << "a clip that plays once ends";
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.f) << "holding its last pose";

    // Shown again later: from the start.
    go->SetActive(false);
    go->SetActive(true);
    // 0.1 s gives the smooth curve at one third, 7/27; going on from the held pose would leave the
    // scale at 1.
    Frames(1, 0.1f);
    EXPECT_NEAR(go->transform()->LocalScale().x, 7.f / 27.f, 1e-5f);
}

TEST_F(AnimationTest, WrapModes) {
    struct Case {
        // The clip's own mode and the component's; Default on the component leaves the clip's mode
        // in force.
        WrapMode clipMode, override_;
        float after;
        bool playing;
        float x;
        int ends;
    };
    // With x = 2 * time: Loop at 0.7 s is 0.2 s into its second pass, so 0.4; at 1.2 s two passes
    // are done and x is 0.4 again. PingPong at 0.7 s has come back 0.2 s from the end, to 0.3 s,
    // so 0.6. Once and ClampForever both hold 1, but only ClampForever still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, WrapMode::Default, 0.7f, false, 1.f, 1},
        {WrapMode::Loop, WrapMode::Default, 0.7f, true, 0.4f, 1},
        {WrapMode::Once, WrapMode::Loop, 1.2f, true, 0.4f, 2},
        {WrapMode::Once, WrapMode::PingPong, 0.7f, true, 0.6f, 1},
        {WrapMode::Once, WrapMode::ClampForever, 0.7f, true, 1.f, 1},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("obj");
        auto* rec = go->AddComponent<LegacyReceiver>();
        auto* anim = go->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->wrapMode = c.override_;
        anim->AddClip(MakeSlide("slide", c.clipMode));
        ASSERT_TRUE(anim->Play("slide"));
        // Stepped by hand, so no engine frame adds time. The seven parts sum to `after` but for
        // float rounding, which the tolerance below takes up.
        for (int i = 0; i < 7; ++i) anim->Step(c.after / 7);
        const std::string what = "mode " + std::to_string(static_cast<int>(c.clipMode)) + "/" +
                                 std::to_string(static_cast<int>(c.override_));
        EXPECT_EQ(anim->IsPlaying(), c.playing) << what;
        EXPECT_NEAR(go->transform()->LocalPosition().x, c.x, 1e-4f) << what;
        EXPECT_EQ(static_cast<int>(rec->log.size()), c.ends) << what;
    }
}

TEST_F(AnimationTest, ClipsByNameAndStopping) {
    GameObject* go = GameObject::Create("obj");
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    // Listed clips can be played by name, but none of them becomes the default, so a bare Play()
    // has nothing to start.
    anim->clips = {"anim/clips/pop-open", "anim/clips/pop-exit"};
    EXPECT_EQ(anim->DefaultClip(), nullptr);
    EXPECT_FALSE(anim->Play()) << "no default clip";
    EXPECT_EQ(anim->ClipCount(), 2);
    ASSERT_TRUE(anim->Play("pop-exit"));
    EXPECT_TRUE(anim->IsPlaying("pop-exit"));
    EXPECT_FALSE(anim->IsPlaying("pop-open"));
    anim->Stop("pop-open");
    EXPECT_TRUE(anim->IsPlaying()) << "stopping another clip leaves this one";
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.f) << "a stopped clip writes nothing";
    EXPECT_TRUE(anim->Play("anim/clips/pop-open")) << "a content path names a clip too";
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimationTest, AnEventThatHidesTheObjectEndsTheFrame) {
    GameObject* go = GameObject::Create("fx");
    auto* rec = go->AddComponent<LegacyReceiver>();
    auto* anim = go->AddComponent<Animation>();
    // A clip added in code also serves as the default here, so Play() below needs no name.
    anim->AddClip(AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 1, "events": [
        {"time": 0.2, "function": "TurnOff"}, {"time": 0.4, "function": "OnActionEnd"}]})"),
                                          "code", "burst"));
    ASSERT_TRUE(anim->Play());
    // One step covers both events. TurnOff at 0.2 s hides the object, so the event at 0.4 s must
    // be dropped although the step reaches 0.5 s.
    Frames(1, 0.5f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_TRUE(rec->log.empty()) << "nothing after the object was turned off";
    Frames(2, 0.5f);
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(AnimationTest, ScenesPlaceItAndUnknownClipsStopTheLoad) {
    Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "pop", "components": [
        {"type": "Animation", "clip": "anim/clips/pop-open", "wrapMode": "Loop", "updateMode": "UnscaledTime"}]}]})"),
                          "test-scene.json", nullptr);
    auto* anim = engine->Find("pop")->GetComponent<Animation>();
    EXPECT_EQ(anim->wrapMode, WrapMode::Loop);
    EXPECT_TRUE(anim->IsPlaying());
    // Scaled time stands still from here on; the four frames still add up to 0.4 s because the
    // scene asked for unscaled time.
    engine->time().timeScale = 0;
    Frames(4, 0.1f);
    EXPECT_NEAR(anim->Time(), 0.4f, 1e-5f) << "on real time while the game is paused";
    EXPECT_TRUE(TypeRegistry::Instance().FindMethod(*anim, "IsPlaying")->invoke(*anim, {}).AsBool());

    // Clips are resolved while the scene is built, so one missing path fails the whole call even
    // though the other clip exists.
    EXPECT_THROW(Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "x", "components": [
        {"type": "Animation", "clips": ["anim/clips/pop-open", "anim/clips/none-such"]}]}]})"),
                                       "bad-scene.json", nullptr),
                 ContentError);
}

}  // namespace
