/*
 * Checks when coroutines resume relative to frames, game time and real time, and what ends them
 * early. Runner's coroutines leave traces in `step` or in the shared Log(), and the tests advance
 * the engine with Frames and compare those traces. StartRoutine runs a body at once up to its
 * first wait, so some traces exist before a frame has run.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::Log;

namespace {

struct Runner : Component {
    int step = 0;
    bool flag = false;
    Routine GameWait() {
        step = 1;
        co_await WaitForSeconds{0.1f};
        step = 2;
    }
    Routine RealWait() {
        co_await WaitForSecondsRealtime{0.1f};
        step = 3;
    }
    Routine Frames() {
        Log().push_back("start");
        co_await NextFrame{};
        Log().push_back("next");
        co_await EndOfFrame{};
        Log().push_back("eof");
        // The lambda holds `this`, so the Runner must outlive this wait.
        co_await WaitUntil{[this] { return flag; }};
        Log().push_back("until");
    }
    Routine Child() {
        Log().push_back("child");
        co_await NextFrame{};
        Log().push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        Log().push_back("parent");
    }
};

using Routines = testsupport::EngineTest;

TEST_F(Routines, GameSecondsStopWithTimeScaleZeroRealSecondsDoNot) {
    auto* a = GameObject::Create("a")->AddComponent<Runner>();
    auto* b = GameObject::Create("b")->AddComponent<Runner>();
    a->StartRoutine(a->GameWait());
    b->StartRoutine(b->RealWait());
    EXPECT_EQ(a->step, 1) << "runs at once up to its first wait";
    Time::SetTimeScale(0);
    // Twenty frames of 0.01 s pass the 0.1 s real wait, while game time adds up to 0.
    Frames(20, 0.01f);
    EXPECT_EQ(a->step, 1);
    EXPECT_EQ(b->step, 3);
    Time::SetTimeScale(1);
    // Eleven steps and not ten, since ten rounded steps of 0.01f might fall just short of 0.1f.
    Frames(11, 0.01f);
    EXPECT_EQ(a->step, 2);
}

TEST_F(Routines, FrameEndOfFrameAndUntil) {
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    r->StartRoutine(r->Frames());
    EXPECT_EQ(Log(), (std::vector<std::string>{"start"}));
    Frames(1);
    // One frame carries the routine through two waits: NextFrame ends within it and EndOfFrame at
    // its close.
    EXPECT_EQ(Log(), (std::vector<std::string>{"start", "next", "eof"}));
    Frames(3);
    EXPECT_EQ(Log().size(), 3u);
    r->flag = true;
    Frames(1);
    EXPECT_EQ(Log().back(), "until");
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

TEST_F(Routines, NestedRoutineResumesItsCaller) {
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(Log(), (std::vector<std::string>{"child"}));
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"child", "child done", "parent"}));
}

TEST_F(Routines, StoppedWithTheOwnerAndOnDeactivation) {
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    r->StartRoutine(r->GameWait());
    r->gameObject()->SetActive(false);
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
    r->gameObject()->SetActive(true);
    r->StartRoutine(r->Parent());
    // Parent and the Child it awaits count separately.
    EXPECT_EQ(engine->RunningRoutineCount(), 2u);
    engine->Destroy(r->gameObject());
    engine->FlushDestroys();
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
    Frames(2);
    // Both were stopped at Child's first wait, so neither "child done" nor "parent" appears.
    EXPECT_EQ(Log(), (std::vector<std::string>{"child"}));
}

TEST_F(Routines, StopByIdAndNotStartedOnInactiveObject) {
    auto* r = GameObject::Create("a")->AddComponent<Runner>();
    auto id = r->StartRoutine(r->GameWait());
    r->StopRoutine(id);
    Frames(20, 0.01f);
    EXPECT_EQ(r->step, 1);
    r->gameObject()->SetActive(false);
    // Id 0 means that nothing was started.
    EXPECT_EQ(r->StartRoutine(r->GameWait()), 0u);
}

}  // namespace
