/*
 * Drives a popup through closing, reopening and destruction, with its exit animation or a plain
 * timer ending the close. A helper builds the popup and lets its opening animation play out. The
 * tests then call Quit, Startup or Kill, step frames of 0.02 s, and look at the object on both
 * sides of the moment when it should vanish.
 */
#include <gtest/gtest.h>

#include "game/core/KvAnimateClose.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/scene/AnimationTypes.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimateClose : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(KV_CONTENT_DIR);
        RegisterAnimationTypes();
        RegisterLifecycleTypes();
    }
    KvAnimateClose* Popup(bool withAnimator = true) {
        auto* go = GameObject::Create("popup");
        // Built while inactive, so the controller is set before activation.
        go->SetActive(false);
        if (withAnimator) go->AddComponent<Animator>()->controller = "anim/controllers/popup";
        auto* c = go->AddComponent<KvAnimateClose>();
        go->SetActive(true);
        Frames(40, 0.02f);  // through the opening animation
        return c;
    }
};

TEST_F(AnimateClose, QuitRunsTheExitAnimationToItsEndEvent) {
    KvAnimateClose* c = Popup();
    // The waits below add up to 40 frames, 0.8 s, so the 5 s timer cannot be what hides the popup.
    c->quitDuration = 5;  // only the end event may close it here
    c->Quit();
    EXPECT_TRUE(c->isQuit);
    Frames(10, 0.02f);
    EXPECT_TRUE(c->gameObject()->ActiveSelf()) << "exit animation still running";
    Frames(30, 0.02f);
    EXPECT_FALSE(c->gameObject()->ActiveSelf());
    EXPECT_FALSE(c->isQuit);
}

TEST_F(AnimateClose, WithoutAnEndEventItClosesAfterQuitDuration) {
    KvAnimateClose* c = Popup(false);
    auto* anim = c->gameObject()->AddComponent<Animator>();  // an animator whose exit never reports its end
    // The component was activated without an animator, so its handle has to be set by hand.
    c->anim.Reset(anim);
    c->Quit();
    // 24 frames make 0.48 s and the next 3 reach 0.54 s, on either side of the 0.5 s limit.
    Frames(24, 0.02f);
    EXPECT_TRUE(c->gameObject()->ActiveSelf());
    Frames(3, 0.02f);
    EXPECT_FALSE(c->gameObject()->ActiveSelf()) << "closed after 0.5 s";
}

TEST_F(AnimateClose, QuitWhenHiddenDoesNothingAndStartupDuringCloseReopens) {
    KvAnimateClose* c = Popup();
    c->gameObject()->SetActive(false);
    c->Quit();
    EXPECT_FALSE(c->isQuit);
    c->gameObject()->SetActive(true);
    Frames(40, 0.02f);
    c->Quit();
    Frames(5, 0.02f);
    c->Startup();
    EXPECT_FALSE(c->isQuit);
    EXPECT_TRUE(c->gameObject()->ActiveSelf());
    EXPECT_TRUE(c->anim->GetCurrentStateInfo().IsName("open")) << "reopened from its default state";
    Frames(40, 0.02f);
    EXPECT_TRUE(c->gameObject()->ActiveSelf()) << "the earlier close does not come back";
}

TEST_F(AnimateClose, KillDestroysAfterTheExitAnimation) {
    KvAnimateClose* c = Popup();
    // A handle tests false once its object is destroyed, where a raw pointer would dangle.
    Handle<GameObject> h(c->gameObject());
    c->Kill();
    Frames(5, 0.02f);
    EXPECT_TRUE(h);
    Frames(30, 0.02f);
    EXPECT_FALSE(h);
}

}  // namespace
