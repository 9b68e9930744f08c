// The dribble ball: speed by stage score, steering taps, the fall and block contacts.
#include <gtest/gtest.h>

#include <functional>

#include "game/dribble/BallDribbleManager.h"
#include "game/dribble/BlockMatChange.h"
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/dribble/RunnerFixture.h"
#include "game/match/GameData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Builds a ball on a floor inside the running engine and checks what it publishes, how fast it
// rolls, how taps turn it and what a fall or a contact triggers. A test sets up its scene with the
// helpers, changes GameData or the input, advances frames and then reads the component's fields,
// the sounds played or the `events` list that the match machine fills. GameData is static state
// that both the tests and the ball use, so the progress is put to Play before each test. A score
// change reaches the ball inside the setter call, while driving, falls and contacts need frames to
// run.
class RunnerBallTest : public dribbletest::RunnerTest {
  protected:
    void SetUp() override {
        // The base goes first: it registers the state machine types that OpenMatchMachine needs,
        // and it clears the bridge targets, which would wipe the registrations made on the next
        // line.
        RunnerTest::SetUp();
        OpenMatchMachine();
        GameData::gameProgress = KvGameProgress::Play;
    }

    // A ball resting on a long floor at `at`.
    BallDribbleManager* Ball(Vec3 at = Vec3(0, 0.5f, 0), float sideSpeed = 2) {
        engine->BeginBatch();
        GameObject* floor = GameObject::Create("floor");
        // The floor's top lies at y = -0.5 + 0.5 = 0, so a ball of radius 0.5 at y 0.5 just
        // touches it. It reaches from z -50 to 150, far beyond any run in these tests.
        floor->transform()->SetPosition(Vec3(0, -0.5f, 50));
        floor->AddComponent<physics::BoxCollider>()->size = Vec3(40, 1, 200);
        GameObject* ball = GameObject::Create("ball");
        ball->SetTag("Player");
        ball->transform()->SetPosition(at);
        // The drag starts above zero so that reading 0 after creation proves the manager cleared
        // it.
        ball->AddComponent<physics::Rigidbody>()->drag = 0.5f;
        ball->AddComponent<physics::SphereCollider>()->radius = 0.5f;
        auto* manager = ball->AddComponent<BallDribbleManager>();
        manager->sideSpeed = sideSpeed;
        engine->EndBatch();
        return manager;
    }
    // A block at `at`; a flashing one carries the block looks.
    GameObject* Block(const std::string& name, Vec3 at, bool flashing) {
        engine->BeginBatch();
        GameObject* block = GameObject::Create(name);
        block->SetTag("Block");
        block->transform()->SetPosition(at);
        auto* box = block->AddComponent<physics::BoxCollider>();
        box->size = Vec3(1, 1, 1);
        // As a trigger the block reports the contact without stopping the ball, so one ball can go
        // on to meet a second block behind it.
        box->isTrigger = true;
        // Shown looks for flashes through this component, so a block without it can only show up
        // as a side mark.
        if (flashing)
            block->AddComponent<BlockMatChange>()->matAnimCurve = engine::AnimationCurve::Linear(0, 1, 5, 0);
        engine->EndBatch();
        return block;
    }
    // The course dressing with its two out-of-bounds marks, both hidden.
    DribbleFieldRenderer* Field() {
        engine->BeginBatch();
        auto* field = GameObject::Create("field")->AddComponent<DribbleFieldRenderer>();
        // The order matters: index 0 is the left mark and index 1 the right one, and the tests
        // expect "mark 0" and "mark 1" accordingly.
        for (const char* side : {"outLeft", "outRight"})
            field->lineOutMark.emplace_back(GameObject::Create(side));
        engine->EndBatch();
        return field;
    }
    // What the field shows of the hits: flashing blocks and the marks that are up.
    std::vector<std::string> Shown(DribbleFieldRenderer* field) const {
        // Flashes come first, then marks by index. Comparing the whole list also proves that
        // nothing else lit up.
        std::vector<std::string> out;
        for (auto* looks : engine->FindObjectsOfType<BlockMatChange>())
            if (looks->IsFlashing()) out.push_back("flash " + looks->Name());
        for (size_t i = 0; i < field->lineOutMark.size(); ++i)
            if (field->lineOutMark[i]->ActiveSelf()) out.push_back("mark " + std::to_string(i));
        return out;
    }
    // Press and release each get a frame of their own, so the ball can see the press and the next
    // Tap counts as a new one.
    void Tap(Vec2 at = Vec2(360, 640)) {
        engine->input().MouseDown(0, at);
        Frames(1);
        engine->input().MouseUp(0, at);
        Frames(1);
    }
    // Counts since `events` was last cleared; other events, such as LEAVE, are not counted.
    int GameOvers() const {
        int n = 0;
        for (const auto& e : events) n += e == "GAMEOVER";
        return n;
    }
};

// Each full five of stage score adds 0.02 to basicSpeed: 27 holds five fives, so 1.5 + 5 * 0.02 =
// 1.6. The last case goes back to 0 to show that the speed is worked out afresh and not added up.
TEST_F(RunnerBallTest, ForwardSpeedStepsEveryFiveRowsOfTheStage) {
    BallDribbleManager* ball = Ball();
    ball->basicSpeed = 1.5f;
    const struct {
        int stageScore;
        float speed;
    } cases[] = {{0, 1.5f}, {4, 1.5f}, {5, 1.52f}, {9, 1.52f}, {27, 1.6f}, {0, 1.5f}};
    for (const auto& c : cases) {
        GameData::SetCurrentStageScore(c.stageScore);
        EXPECT_FLOAT_EQ(ball->forwardSpeed, c.speed) << "stage score " << c.stageScore;
    }

    // A hidden ball no longer listens; shown again it does.
    ball->BallStop();
    // The last case left the speed at 1.5; a ball that still listened would go to 1.6 here.
    GameData::SetCurrentStageScore(27);
    EXPECT_FLOAT_EQ(ball->forwardSpeed, 1.5f);
    ball->gameObject()->SetActive(true);
    GameData::SetCurrentStageScore(10);
    EXPECT_FLOAT_EQ(ball->forwardSpeed, 1.54f);
}

TEST_F(RunnerBallTest, CreationPublishesTheBallAndClearsItsDrag) {
    // The score must be set before the ball exists, since it counts at creation: 12 holds two
    // fives, worth 0.1 each, against 0.02 for a five of stage score.
    GameData::SetCurrentScore(12);
    BallDribbleManager* ball = Ball(Vec3(1, 0.5f, 2));
    EXPECT_EQ(GameData::ballObj.Get(), ball->gameObject());
    EXPECT_EQ(ball->rd.Get(), ball->GetComponent<physics::Rigidbody>());
    EXPECT_FLOAT_EQ(ball->rd->drag, 0.f);
    EXPECT_FLOAT_EQ(ball->rd->angularDrag, 0.f);
    EXPECT_EQ(ball->backupPosition, Vec3(1, 0.5f, 2));
    EXPECT_FLOAT_EQ(ball->forwardSpeed, 1.5f + 0.2f) << "two fives of match score at creation";
}

TEST_F(RunnerBallTest, EachPhysicsStepDrivesTheBallUnlessTheMatchIsOver) {
    // In the air, so that the velocity read back is the one the step was given.
    BallDribbleManager* ball = Ball(Vec3(0, 5, 0));
    ball->rd->useGravity = false;
    GameData::SetCurrentStageScore(5);
    ball->dir = -2;
    Frames(5, 0.02f);
    EXPECT_NEAR(ball->rd->Velocity().x, -2.f, 1e-4);
    EXPECT_NEAR(ball->rd->Velocity().z, 1.52f, 1e-4);
    // Five frames of 0.02 s at 1.52 carry the ball about 0.15 along z.
    EXPECT_GT(ball->transform()->Position().z, 0.1f);

    GameData::gameProgress = KvGameProgress::Result;
    // The velocity is zeroed by hand, so any further push from the ball's own step would show up
    // in z.
    ball->rd->SetVelocity(Vec3(0));
    Frames(5, 0.02f);
    EXPECT_NEAR(ball->rd->Velocity().z, 0.f, 1e-4) << "after the run the ball is left alone";

    // A reset puts it back, rolling straight.
    GameData::gameProgress = KvGameProgress::Play;
    // Drag 1 is what a block contact leaves behind; the reset has to take it off again.
    ball->rd->drag = 1;
    ball->BallReset();
    EXPECT_EQ(ball->transform()->Position(), Vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(ball->dir, 0.f);
    EXPECT_FLOAT_EQ(ball->rd->drag, 0.f);
    Frames(3, 0.02f);
    EXPECT_NEAR(ball->transform()->Position().x, 0.f, 1e-4);
}

TEST_F(RunnerBallTest, FirstTapGoesTowardMinusXAndEachLaterTapReverses) {
    BallDribbleManager* ball = Ball();
    EXPECT_FLOAT_EQ(ball->dir, 0.f) << "straight until the first tap";
    Tap();
    EXPECT_FLOAT_EQ(ball->dir, -2.f);
    Tap();
    EXPECT_FLOAT_EQ(ball->dir, 2.f);
    // A finger taps the same way as the mouse.
    engine->input().TouchDown(0, Vec2(100, 100));
    Frames(1);
    engine->input().TouchUp(0, Vec2(100, 100));
    Frames(1);
    EXPECT_FLOAT_EQ(ball->dir, -2.f);
    // One sound for each of the three taps: the finger is not heard a second time as a mouse
    // press.
    EXPECT_EQ(PlayedCount("pass"), 3);
    EXPECT_EQ(GameOvers(), 0);
}

TEST_F(RunnerBallTest, TapsOffTheCourseArePlayedButDoNotSteer) {
    BallDribbleManager* ball = Ball();
    for (KvGameProgress progress : {KvGameProgress::Ready, KvGameProgress::Result}) {
        GameData::gameProgress = progress;
        Tap();
        EXPECT_FLOAT_EQ(ball->dir, 0.f) << static_cast<int>(progress);
    }
    GameData::gameProgress = KvGameProgress::Play;
    // A pointer above y 1000 counts as being on the UI, so the tap at 1200 is on a button and the
    // one at 400 is on the course.
    engine->input().SetPointerOverUIQuery([](Vec2 p) { return p.y > 1000; });
    Tap(Vec2(360, 1200));
    EXPECT_FLOAT_EQ(ball->dir, 0.f) << "a tap on a button";
    Tap(Vec2(360, 400));
    // Three taps were ignored before this one. Had they counted, the direction would have
    // alternated -2, 2, -2 and this tap would give 2.
    EXPECT_FLOAT_EQ(ball->dir, -2.f);
    EXPECT_EQ(PlayedCount("pass"), 4);
}

TEST_F(RunnerBallTest, DroppingBelowTheCourseEndsTheRunEveryFrameOfPlay) {
    BallDribbleManager* ball = Ball();
    Frames(3);
    EXPECT_EQ(GameOvers(), 0) << "on the floor";
    // Kinematic, so that physics does not push the ball back out of the floor it now overlaps and
    // the low height lasts for all three frames.
    ball->rd->isKinematic = true;
    ball->transform()->SetPosition(Vec3(0, 0.05f, 3));
    Frames(3);
    EXPECT_EQ(GameOvers(), 3);
    GameData::gameProgress = KvGameProgress::Result;
    Frames(3);
    EXPECT_EQ(GameOvers(), 3);
}

TEST_F(RunnerBallTest, BlocksFlashAndSideBoundariesMarkTheSideDuringTheRun) {
    DribbleFieldRenderer* field = Field();
    const struct {
        const char* name;
        float x;
        bool flashing;
        const char* logged;
    } cases[] = {{"block", 0, true, "flash block"},
                 {"right", 0.5f, false, "mark 1"},
                 {"left", -0.5f, false, "mark 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is shared by the three cases, so marks and events left by the case before are
        // cleared first.
        for (auto& mark : field->lineOutMark) mark->SetActive(false);
        events.clear();
        BallDribbleManager* ball = Ball(Vec3(c.x, 0.5f, 0));
        // Set after creation, which works out its own speed. At 10 the ball covers up to 6 units
        // in 30 frames of 0.02 s and meets the block at about z 2, half a block and one radius
        // before its centre.
        ball->forwardSpeed = 10;
        Block(c.name, Vec3(c.x, 0.5f, 3), c.flashing);
        Frames(30, 0.02f);
        EXPECT_EQ(Shown(field), std::vector<std::string>{c.logged});
        EXPECT_EQ(GameOvers(), 1);
        EXPECT_FLOAT_EQ(ball->rd->drag, 1.f);
        EXPECT_FLOAT_EQ(ball->rd->angularDrag, 1.f);
        // Ball and block both go, and a frame passes, so that the next case's ball cannot touch
        // leftovers.
        engine->Destroy(ball->gameObject());
        engine->Destroy(engine->Find(c.name));
        Frames(1, 0.02f);
    }
}

TEST_F(RunnerBallTest, OutsideTheRunABlockOnlyEndsIt) {
    DribbleFieldRenderer* field = Field();
    // Only the machine's state changes; gameProgress stays at Play. The missing flash and mark
    // therefore hang on the machine having left "dribble-idle".
    machine->SendEvent("LEAVE");
    BallDribbleManager* ball = Ball();
    ball->forwardSpeed = 10;
    Block("block", Vec3(0, 0.5f, 3), true);
    Block("side", Vec3(0, 0.5f, 6), false);
    // One second at speed 10 takes the ball through both triggers, at z 3 and z 6, hence two
    // events.
    Frames(50, 0.02f);
    EXPECT_TRUE(Shown(field).empty());
    EXPECT_EQ(GameOvers(), 2);
    EXPECT_FLOAT_EQ(ball->rd->drag, 1.f);
}

TEST_F(RunnerBallTest, ASceneWithoutDressingOrMachineStillEndsQuietly) {
    // Drops the registrations made in SetUp, so the match machine can no longer be reached through
    // the bridge. The drag then shows that the contact was still handled.
    bridge::ClearTargets();
    BallDribbleManager* ball = Ball();
    ball->forwardSpeed = 10;
    Block("side", Vec3(0, 0.5f, 3), false);
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(ball->rd->drag, 1.f);
}

}  // namespace
