/*
 * Checks a timer that removes its object and a switch that turns other objects on or off. The
 * timer tests step frames past the set time and see whether the object was destroyed, hidden,
 * handed to its KvObject or spared because of its tag. The switch tests show and hide a host
 * object and watch two targets, one found by name through a GameObjectProvider and one referenced
 * directly.
 */
#include <gtest/gtest.h>

#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/core/KvSimpleDestroy.h"
#include "game/core/KvSimpleEnable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Handle;

namespace {

// Counts Kill calls and destroys nothing, so the object survives to be inspected and a repeated
// kill would show up in the count.
struct KillCounter : KvObject {
    int kills = 0;
    void Kill() override { ++kills; }
};

using SimpleDestroyTest = testsupport::EngineTest;

TEST_F(SimpleDestroyTest, KillsAfterItsTimeOnTheChosenClock) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        bool closes;
    };
    // The game clock stands still at scale 0, so that row alone never closes; the real clock runs
    // on regardless.
    const Case cases[] = {{false, 1, true}, {false, 0, false}, {true, 0, true}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ignoreTimeScale ? "real" : "game") + " clock, scale " +
                     std::to_string(c.timeScale));
        engine::Time::SetTimeScale(1);
        Handle<GameObject> go(GameObject::Create("pop"));
        auto* d = go->AddComponent<KvSimpleDestroy>();
        d->Init(0.5f, false, c.ignoreTimeScale);
        engine::Time::SetTimeScale(c.timeScale);
        // 10 frames of 0.04 s make 0.4 s, short of the 0.5 s, and 6 more reach 0.64 s.
        Frames(10, 0.04f);
        EXPECT_TRUE(go) << "not before its time";
        EXPECT_FALSE(d->isCompleted);
        Frames(6, 0.04f);
        EXPECT_EQ(!go, c.closes) << "killed: destroyed with the clock stopped, 0.001 s later while it runs";
        // The row that does not close leaves its object alive, so it is removed before the next
        // row starts.
        if (go) engine->DestroyImmediate(go.Get());
    }
}

TEST_F(SimpleDestroyTest, DisablesOrKillsThroughTheLifecycle) {
    GameObject* shown = GameObject::Create("shown");
    auto* d = shown->AddComponent<KvSimpleDestroy>();
    d->destroyTime = 0.1f;
    d->disableObject = true;
    shown->SetActive(false);
    shown->SetActive(true);  // the count starts when shown
    Frames(5, 0.04f);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(shown->Alive());

    GameObject* screen = GameObject::Create("screen");
    auto* life = screen->AddComponent<KillCounter>();
    screen->AddComponent<KvSimpleDestroy>()->destroyTime = 0.1f;
    // 0.4 s is four times the set time, long enough for a second kill to be noticed.
    Frames(10, 0.04f);
    EXPECT_EQ(life->kills, 1) << "once, through its KvObject";
    EXPECT_TRUE(screen->Alive());

    GameObject* kept = GameObject::Create("kept");
    kept->SetTag(kGOPExceptTag);
    kept->AddComponent<KvSimpleDestroy>()->destroyTime = 0.1f;
    Frames(10, 0.04f);
    EXPECT_TRUE(kept->Alive()) << "the provider never kills an excepted object";
}

class SimpleEnableTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        provider = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
        cover = GameObject::Create("coverInteract");
        cover->SetActive(false);
        // Stocked under its object name, which is how the switch finds it; the panel is not
        // stocked and is reached by handle only.
        provider->InsertObject(cover);
        panel = GameObject::Create("panel");
        panel->SetActive(false);
    }
    // Returns the switch on an inactive host, so its flags are in place before the test shows the
    // host and triggers it.
    KvSimpleEnable* MakeSwitch(bool onEnable, bool onDisable, bool enable) {
        GameObject* host = GameObject::Create("host");
        host->SetActive(false);
        auto* s = host->AddComponent<KvSimpleEnable>();
        // The second name is unknown to the provider. It must be passed over without keeping the
        // panel, which comes from the other list, from being switched.
        s->targetString = {"coverInteract", "notStocked"};
        s->targetList.emplace_back(panel);
        s->onEnableExec = onEnable;
        s->onDiableExec = onDisable;
        s->enableTarget = enable;
        return s;
    }
    GameObjectProvider* provider = nullptr;
    GameObject* cover = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(SimpleEnableTest, OpensItsTargetsWhenShown) {
    KvSimpleEnable* s = MakeSwitch(true, false, true);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
    // Closed by hand so that a switch acting on hide would open it again and be caught.
    cover->SetActive(false);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(cover->ActiveSelf()) << "hiding does nothing unless asked";
}

TEST_F(SimpleEnableTest, ClosesItsTargetsWhenHidden) {
    // Both targets start open, since a switch that closes things would otherwise have nothing to
    // show.
    cover->SetActive(true);
    panel->SetActive(true);
    KvSimpleEnable* s = MakeSwitch(false, true, false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(cover->ActiveSelf()) << "showing does nothing unless asked";
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
