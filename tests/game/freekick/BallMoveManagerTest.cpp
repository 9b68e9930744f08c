/*
 * Kicks a ball through real physics steps on a small pitch and checks what the match is told about
 * it. SetUp lays out ground, goal mouth and net, Ball() adds a ball and settles it for one frame,
 * and ShootBall launches it. From then on 0.02 s frames carry it until a trigger or a solid hit
 * puts a message such as GOALIN, NOGOAL or FENCE into `events`. That list outlives a single kick,
 * so the tests that kick several times clear it before each one. GameData is shared state too, and
 * the code under test reads the ball, the keeper and the game style from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/freekick/BallFlightMath.h"
#include "game/freekick/BallMoveManager.h"
#include "game/freekick/KickFixture.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/match/GameData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// A pitch with a goal: the ground, the goal-mouth trigger "Goalin" just behind the line at z = 52.6,
// and the net behind it. The ball starts 22.6 out.
class BallMoveManagerTest : public testsupport::KickTest {
  protected:
    void SetUp() override {
        KickTest::SetUp();
        physics::RegisterPhysicsTypes();
        OpenMatchMachine();
        GameData::currentGameMode = KvGameMode::Freekick;
        // Single is the starting style for these tests; the trigger test overrides it per case,
        // because a fence is reported in Vs only.
        GameData::currentGameStyle = KvGameStyle::Single;
        engine->BeginBatch();
        // Centre -0.5 with a height of 1 puts the surface at y = 0, so a ball of radius 0.11 rests
        // with its centre at 0.11. In z the ground runs from 10 to 70, under the whole flight and
        // the net.
        Box("ground", Vec3(0, -0.5f, 40), Vec3(60, 1, 60), false, "Untagged");
        // Adding half the depth to 52.6 puts the front face exactly on the goal line: with depth 1
        // the trigger spans z 52.6 to 53.6 and ends before the net at 54.9.
        mouth = Box("goalMouth", Vec3(0, 1.2f, 52.6f + mouthDepth / 2), Vec3(7.2f, 2.4f, mouthDepth), true,
                    "Goalin");
        Box("net", Vec3(0, 1.2f, 55), Vec3(10, 4, 0.2f), false, "Untagged");
        engine->EndBatch();
    }
    GameObject* Box(const std::string& name, Vec3 pos, Vec3 size, bool trigger, const std::string& tag) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(pos);
        o->SetTag(tag);
        auto* box = o->AddComponent<physics::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return o;
    }
    // Returns after one frame has already run, so the ball may no longer be exactly at `at`. Tests
    // that need the launch point read it from the transform afterwards.
    BallMoveManager* Ball(Vec3 at = Vec3(0, 0.11f, 30)) {
        engine->BeginBatch();
        GameObject* ball = GameObject::Create("ball");
        ball->SetTag("Ball");
        ball->transform()->SetPosition(at);
        auto* body = ball->AddComponent<physics::Rigidbody>();
        body->collisionDetection = physics::CollisionDetection::Continuous;
        ball->AddComponent<physics::SphereCollider>()->radius = 0.11f;
        auto* mover = ball->AddComponent<BallMoveManager>();
        engine->EndBatch();
        GameData::ballObj.Reset(ball);
        Frames(1, 0.02f);  // at rest on the ground
        return mover;
    }
    // Physics steps of 0.02 s until the match hears of the ball or `seconds` pass.
    void Fly(float seconds) {
        // The list is checked before each step, so the flight stops in the step that brings the
        // first message. A list that still holds an older message allows no steps at all, which is
        // why a new kick needs it emptied first. Fly(3) is at most 150 steps.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && events.empty(); ++i) Frames(1, 0.02f);
    }

    float mouthDepth = 1;
    GameObject* mouth = nullptr;
};

TEST_F(BallMoveManagerTest, StraightKickLaunchesWithTheModelVelocityAndGoesIn) {
    BallMoveManager* ball = Ball();
    const Vec3 start = ball->transform()->Position();
    ball->ShootBall(Vec3(2, 1, 52.6f), 60, 0, 0.11f);
    // Computed from the settled position, not from the nominal start, since the flight time is
    // compared with the model's as equal floats.
    const kick::BallLaunch model = kick::ComputeBallLaunch(start, Vec3(2, 1, 52.6f), 60, 0, 0.11f, -9.81f);
    EXPECT_FLOAT_EQ(ball->totalFlightTime, model.totalFlightTime);
    EXPECT_EQ(ball->curvePow, 0.f);
    Frames(1, 0.02f);
    const Vec3 v = ball->rb->Velocity();
    EXPECT_NEAR(v.x, model.velocity.x, 0.05f);
    EXPECT_NEAR(v.z, model.velocity.z, 0.05f);
    // One step of gravity has already acted: 9.81 * 0.02 takes about 0.2 off the launch speed, so
    // 6.55 upwards becomes about 6.35.
    EXPECT_NEAR(v.y, model.velocity.y + -9.81f * 0.02f, 0.25f);

    Fly(3);
    ASSERT_EQ(events, std::vector<std::string>{"GOALIN"});
    EXPECT_NEAR(GameData::lastGoalPoint.x, 2, 0.3f);
    EXPECT_NEAR(GameData::lastGoalPoint.y, 1, 0.4f);
    EXPECT_TRUE(ball->isGoain);
    EXPECT_FALSE(ball->isCurve);
    Fly(2);  // into the net and down: nothing more
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BallMoveManagerTest, KeeperHearsTheFlightTimeAndHisDistanceFromThePath) {
    engine->BeginBatch();
    GameObject* keeper = GameObject::Create("keeper");
    auto* control = keeper->AddComponent<PlayerKeeperControl>();
    engine->EndBatch();
    BallMoveManager* ball = Ball();
    // Done after Ball(), which runs a frame of its own, so no frame passes between staging him and
    // the kick.
    control->SetPosition(Vec3(1.5f, 0, 50));  // staged as for a kick
    // The kick looks the keeper up here, so the handle has to be set before ShootBall.
    GameData::keeperObj.Reset(keeper);
    GameData::endPoint = Vec3(0, 1, 52.6f);
    GameData::playerSpin = 0;
    ball->ShootBall(GameData::endPoint, 60, 0, 0.11f);
    EXPECT_NEAR(ball->lenH, 1.5f, 1e-3f) << "the kick runs straight along z, 1.5 from him";
    EXPECT_EQ(control->animType, PlayerKeeperControl::kWait) << "he is waiting for his moment to dive";
    EXPECT_GT(control->hitTime, 0.f);
    EXPECT_LT(control->hitTime, ball->totalFlightTime);
}

TEST_F(BallMoveManagerTest, SpunKickBendsBackOntoTheTarget) {
    for (float spin : {12.f, -12.f}) {
        SCOPED_TRACE(spin);
        events.clear();
        BallMoveManager* ball = Ball();
        ball->ShootBall(Vec3(-1, 1.2f, 52.6f), 70, spin, 0.11f);
        // Sideways distance from the straight ground line from the ball to the target.
        const Vec3 start = ball->transform()->Position();
        // Heights are dropped so that the line lies in the ground plane. Being of unit length, its
        // 2D cross product with the offset is the sideways distance itself: for a line along z, an
        // offset of 1 in x gives 1.
        const Vec3 line = glm::normalize(Vec3(-1, 0, 52.6f) - Vec3(start.x, 0, start.z));
        float widest = 0;
        for (int i = 0; i < 150 && events.empty(); ++i) {
            Frames(1, 0.02f);
            const Vec3 off = ball->transform()->Position() - start;
            widest = std::max(widest, std::fabs(line.x * off.z - line.z * off.x));
        }
        ASSERT_EQ(events, std::vector<std::string>{"GOALIN"});
        EXPECT_GT(widest, 0.8f) << "the ball swings out to its side";
        // Unbent it would cross 4.7 wide of the target; the stepped flight bends a few percent more
        // than the closed form (the force also acts in the steps around the last whole one).
        EXPECT_NEAR(GameData::lastGoalPoint.x, -1, 0.6f) << "and comes back onto the target";
        // Each spin gets its own ball. The old one is destroyed and a frame is run before the next
        // is created, so two balls never share the pitch.
        engine->Destroy(ball->gameObject());
        Frames(1, 0.02f);
    }
}

TEST_F(BallMoveManagerTest, FastBallThroughAThinGoalMouthIsStillCountedIn) {
    engine->Destroy(mouth);
    engine->BeginBatch();
    // Spans only z 52.60 to 52.64. At 150 km/h, about 41.7 per second, the ball covers roughly 0.8
    // in a step, so it can be in front of the trigger at the end of one step and behind it at the
    // next.
    mouth = Box("thinMouth", Vec3(0, 1.2f, 52.62f), Vec3(7.2f, 2.4f, 0.04f), true, "Goalin");
    engine->EndBatch();
    BallMoveManager* ball = Ball();
    ball->ShootBall(Vec3(0, 1, 52.6f), 150, 0, 0.11f);
    Fly(2);
    ASSERT_EQ(events, std::vector<std::string>{"GOALIN"});
    EXPECT_LT(GameData::lastGoalPoint.z, 53.f) << "counted at the goal line, not where the ball ended";
    // 3.6 is half the width of the mouth.
    EXPECT_LT(std::fabs(GameData::lastGoalPoint.x), 3.6f);
}

TEST_F(BallMoveManagerTest, GroundAtTheKickIsIgnoredButASolidHitLaterEndsTheKick) {
    engine->BeginBatch();
    // Reaches from the ground to y = 6 and stands about 11 in front of the ball, so the kick can
    // neither pass under it nor clear it.
    Box("defender", Vec3(0, 3, 41), Vec3(3, 6, 0.4f), false, "Defense");
    engine->EndBatch();
    // With radius 0.11 and centre 0.1 the ball starts 0.01 deep in the ground.
    BallMoveManager* ball = Ball(Vec3(0, 0.1f, 30));  // pressed into the ground: contact at once
    ball->ShootBall(Vec3(0, 0.8f, 52.6f), 60, 0, 0.11f);
    Frames(3, 0.02f);
    EXPECT_TRUE(ball->isCurve) << "touching the ground at the kick does not end it";
    Fly(2);
    ASSERT_EQ(events, std::vector<std::string>{"NOGOAL"});
    EXPECT_FALSE(ball->isCurve);
    Fly(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BallMoveManagerTest, WallAndFenceTriggers) {
    struct Case {
        const char* tag;
        KvGameStyle style;
        std::vector<std::string> heard;
    };
    // A wall ends the kick with NOGOAL. The same fence is tried in three styles and heard in Vs
    // alone, and an untagged zone stays silent even there, so both the tag and the style decide.
    for (const Case& c : {Case{"Wall", KvGameStyle::Single, {"NOGOAL"}},
                          Case{"Fence", KvGameStyle::Vs, {"FENCE"}}, Case{"Fence", KvGameStyle::Single, {}},
                          Case{"Fence", KvGameStyle::Mission, {}}, Case{"Untagged", KvGameStyle::Vs, {}}}) {
        SCOPED_TRACE(std::string(c.tag) + std::to_string(static_cast<int>(c.style)));
        events.clear();
        GameData::currentGameStyle = c.style;
        engine->BeginBatch();
        GameObject* zone = Box("zone", Vec3(0, 1, 40), Vec3(8, 4, 0.5f), true, c.tag);
        engine->EndBatch();
        BallMoveManager* ball = Ball();
        ball->ShootBall(Vec3(0, 1, 52.6f), 60, 0, 0.11f);
        for (int i = 0; i < 25; ++i) Frames(1, 0.02f);  // past the zone, short of the goal
        EXPECT_EQ(events, c.heard);
        engine->Destroy(zone);
        engine->Destroy(ball->gameObject());
        Frames(1, 0.02f);
    }
}

}  // namespace
