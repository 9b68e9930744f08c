// The keeper's body playing his plan: the movement states of a kick, the approach that a trigger
// zone cuts short, the jump arc, which side he reads, and the versus hand reach.
#include <gtest/gtest.h>

#include <cmath>

#include "KeeperFixture.h"
#include "game/freekick/PlayerKeeperControl.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Plays whole kicks on a keeper with a bare animator and follows him from state to state. A test
// stages him with SetPosition, sends a kick through GameData and ShootInfo, then steps frames of
// 0.02 s and reads his state, position and animation. The usual path is wait, dive start, dive and
// stand; a long dive goes through an approach that a trigger zone can cut short. The hand tests
// reuse this fixture in versus style and hold him inside one dive frame, so that only the reach
// changes. These are the animator states his plans and side steps can name.
const std::vector<std::string> kKeeperStates = {"idle",    "up",       "upRight", "upLeft",   "mid",     "midRight",
                                                "midLeft", "down",     "downRight", "downLeft", "moveRight", "moveLeft"};

class KeeperControlTest : public keepertest::KeeperTest {
  protected:
    void SetUp() override {
        KeeperTest::SetUp();
        // Single style keeps the hand reach out of the movement tests; the hands fixture switches
        // to versus for itself.
        GameData::currentGameStyle = KvGameStyle::Single;
        ball = GameObject::Create("ball");
        ball->transform()->SetPosition(Vec3(5, 0.11f, 30));
        // The keeper finds the ball through this shared handle, so it is set before he is created
        // and before his first frame.
        GameData::ballObj.Reset(ball);
        GameObject* go = GameObject::Create("keeper");
        anim = AddAnimator(go, kKeeperStates);
        keeper = go->AddComponent<PlayerKeeperControl>();
        Frames(1, 0.02f);
    }
    // Kicks at `target`; his distance from the ball's straight path is `move`.
    void Kick(const Vec3& target, float flightTime, float move, float spin = 0) {
        // The target and the spin travel through GameData and not as arguments, so they have to be
        // in place before ShootInfo plans the kick.
        GameData::endPoint = target;
        GameData::playerSpin = spin;
        keeper->ShootInfo(flightTime, move);
    }
    // Runs frames of 0.02 s until the state changes (at most `limit` frames); the frames run.
    int RunUntilStateLeaves(int state, int limit = 200) {
        // If the limit is reached the function still returns, and the caller's check of the next
        // state or of the time then fails instead of the test hanging.
        int n = 0;
        while (keeper->animType == state && n < limit) {
            Frames(1, 0.02f);
            ++n;
        }
        return n;
    }
    Vec3 Pos() const { return keeper->transform()->Position(); }

    GameObject* ball = nullptr;
    engine::Animator* anim = nullptr;
    PlayerKeeperControl* keeper = nullptr;
};

TEST_F(KeeperControlTest, StagingPutsHimAtThePointLookingAtTheBall) {
    // Starts from a state left over from a dive, to show that staging resets it.
    keeper->animType = PlayerKeeperControl::kDive;
    keeper->SetPosition(Vec3(0, 0, 52));
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kStand);
    EXPECT_EQ(keeper->startPosition, Vec3(0, 0, 52));
    const Vec3 toBall = glm::normalize(ball->transform()->Position() - Vec3(0, 0, 52));
    EXPECT_GT(glm::dot(keeper->transform()->Forward(), toBall), 0.9999f);
    EXPECT_EQ(StateOf(anim), "idle");
}

TEST_F(KeeperControlTest, ANearDiveRunsWaitDiveStartDiveAndStandsAtItsEnd) {
    keeper->SetPosition(Vec3(0, 0, 52));
    Kick(Vec3(1.5f, 0.9f, 52.6f), 1.0f, 1.0f);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kWait);
    EXPECT_EQ(keeper->animName, "midRight");
    EXPECT_NEAR(keeper->hitTime, 0.5f, 1e-6f);

    const int waited = RunUntilStateLeaves(PlayerKeeperControl::kWait);
    // The tolerance is just over one frame, since a state can only change at a frame's end. The
    // waiting time must match hitTime, 0.5 s or about 25 frames.
    EXPECT_NEAR(waited * 0.02f, 0.5f, 0.021f);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDiveStart) << "near enough to dive without an approach";
    EXPECT_EQ(StateOf(anim), "midRight");
    // Compared exactly: through the wait and the dive start his position must not change at all.
    EXPECT_EQ(Pos(), Vec3(0, 0, 52)) << "the dive start only turns him";

    const int turning = RunUntilStateLeaves(PlayerKeeperControl::kDiveStart);
    EXPECT_NEAR(turning * 0.02f, 0.24f, 0.021f);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDive);
    EXPECT_LT(keeper->transform()->Forward().z, -0.3f) << "turning towards the field (world backward)";

    const int diving = RunUntilStateLeaves(PlayerKeeperControl::kDive);
    EXPECT_NEAR(diving * 0.02f, 0.4f, 0.021f);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kStand);
    Frames(1, 0.02f);
    // He ends at the target's x and z, but on the ground and not at the ball's height of 0.9.
    EXPECT_EQ(Pos(), Vec3(1.5f, 0, 52.6f)) << "standing where the dive ended";
}

TEST_F(KeeperControlTest, ALongDiveApproachesTheCentreAndATriggerZoneCutsItShort) {
    keeper->SetPosition(Vec3(0, 0, 48));
    Kick(Vec3(3, 1.2f, 52.6f), 0.6f, 3);
    // Sent during the wait on purpose; it must be ignored, so the kick goes on as planned.
    keeper->AnimationPlay("upLeft", 1);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kWait) << "a zone only acts during the approach";

    RunUntilStateLeaves(PlayerKeeperControl::kWait);
    ASSERT_EQ(keeper->animType, PlayerKeeperControl::kApproach);
    EXPECT_EQ(keeper->centerPosition, Vec3(0, 0, 52.6f));
    EXPECT_EQ(keeper->startPosition, Vec3(0, 0, 48));
    // Only 0.06 s of the 0.24 s approach, so he has moved but is still approaching when the zone
    // is triggered.
    Frames(3, 0.02f);
    EXPECT_GT(Pos().z, 48.f) << "stepping towards the goal centre";

    keeper->AnimationPlay("upLeft", 1);
    // The zone replaces the planned animation with its own and restarts the timer, so the dive
    // start runs its full time from here.
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDiveStart);
    EXPECT_EQ(keeper->moveTime, 0.f);
    EXPECT_EQ(StateOf(anim), "upLeft");
}

TEST_F(KeeperControlTest, AnApproachWithoutAZoneStillEndsInTheDive) {
    keeper->SetPosition(Vec3(0, 0, 48));
    Kick(Vec3(3, 1.2f, 52.6f), 0.6f, 3);
    RunUntilStateLeaves(PlayerKeeperControl::kWait);
    ASSERT_EQ(keeper->animType, PlayerKeeperControl::kApproach);
    const int n = RunUntilStateLeaves(PlayerKeeperControl::kApproach);
    EXPECT_NEAR(n * 0.02f, 0.24f, 0.021f);
    // With no zone he goes from the approach straight into the dive, without the dive start state.
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDive);
    // The dive has to begin where the approach left him; an older start point would make him jump
    // back.
    EXPECT_EQ(keeper->startPosition, Pos());
}

TEST_F(KeeperControlTest, AHighDiveJumpsOneArcOfItsAddedHeight) {
    keeper->SetPosition(Vec3(0, 0, 52));
    Kick(Vec3(1.5f, 2.3f, 52.6f), 0.5f, 1);
    // The ball arrives at 2.3, higher than he reaches from the ground, so his body must rise by
    // 0.5 during the dive.
    EXPECT_NEAR(keeper->addHeight, 0.5f, 1e-5f);
    RunUntilStateLeaves(PlayerKeeperControl::kWait);
    RunUntilStateLeaves(PlayerKeeperControl::kDiveStart);
    // Both begin at values the arc will replace: the peak rises from 0, and the lowest point falls
    // from 1 to wherever he ends.
    float highest = 0, lowest = 1;
    while (keeper->animType == PlayerKeeperControl::kDive) {
        Frames(1, 0.02f);
        highest = std::max(highest, Pos().y);
        lowest = std::min(lowest, Pos().y);
    }
    EXPECT_NEAR(highest, 0.5f, 0.01f);
    EXPECT_GE(lowest, -1e-4f) << "never below the ground at the end of the arc";
    Frames(1, 0.02f);
    // Standing sets the height to exactly zero, removing any small remainder of the arc.
    EXPECT_EQ(Pos().y, 0.f);
}

TEST_F(KeeperControlTest, HeReadsTheSideWithOrWithoutHisPointer) {
    // The case without a pointer comes first, since the pointer stays attached to the keeper once
    // it has been made.
    for (bool withPointer : {false, true}) {
        if (withPointer) {
            GameObject* pointer = GameObject::Create("dir");
            pointer->transform()->SetParent(keeper->transform(), false);
            keeper->dirTf.Reset(pointer);
        }
        // He faces the ball at z 30 from the goal line, so world +x is on his left.
        keeper->SetPosition(Vec3(0, 0, 52));
        Kick(Vec3(2, 0.9f, 52.6f), 1, 0.8f);
        // Both kicks pass the same positive 0.8, and the keeper adds the sign from the side he
        // reads: 0.8 with midRight for x 2, -0.8 with midLeft for x -2.
        EXPECT_FLOAT_EQ(keeper->moveDis, 0.8f) << (withPointer ? "pointer" : "no pointer");
        EXPECT_EQ(keeper->animName, "midRight");
        keeper->SetPosition(Vec3(0, 0, 52));
        Kick(Vec3(-2, 0.9f, 52.6f), 1, 0.8f);
        EXPECT_FLOAT_EQ(keeper->moveDis, -0.8f) << (withPointer ? "pointer" : "no pointer");
        EXPECT_EQ(keeper->animName, "midLeft");
    }
}

// Puts the keeper in versus style facing the field, with two bare objects as hands. While he looks
// towards -z his own +x points to world -x, so the right hand is at x -0.5 and the left one at x
// 0.5, both at height 1 and z 52.
class KeeperHandsTest : public KeeperControlTest {
  protected:
    void SetUp() override {
        KeeperControlTest::SetUp();
        GameData::currentGameStyle = KvGameStyle::Vs;
        keeper->SetPosition(Vec3(0, 0, 52));
        ball->transform()->SetPosition(Vec3(0, 1, 40));
        keeper->transform()->LookAt(Vec3(0, 0, 40));  // facing the field, right hand towards -x
        right = Hand("handR", Vec3(0.5f, 1, 0));
        left = Hand("handL", Vec3(-0.5f, 1, 0));
        keeper->ik_R.Reset(right);
        keeper->ik_L.Reset(left);
        // At 0.02 s a frame the step would be 20 times the gap; it is limited to the gap itself,
        // so a weight lands on its target.
        keeper->handSpeed = 1000;  // the weights reach their targets in one frame
    }
    // Parented without keeping the world position, then placed in the keeper's own space, so the
    // hand follows him when he moves or turns.
    GameObject* Hand(const char* name, const Vec3& local) {
        GameObject* h = GameObject::Create(name);
        h->transform()->SetParent(keeper->transform(), false);
        h->transform()->SetLocalPosition(local);
        return h;
    }
    // One frame of a dive that keeps him in place, with the ball at `ballPos`.
    void DiveFrame(const Vec3& ballPos) {
        // The state and the timer are set again for every frame, so the dive can't run to its end
        // between calls. Equal start and end points with no added height hold his body still,
        // which keeps the distances from hand to ball as the test worked them out.
        ball->transform()->SetPosition(ballPos);
        keeper->animType = PlayerKeeperControl::kDive;
        keeper->moveTime = 0;
        keeper->addHeight = 0;
        keeper->startPosition = keeper->endPosition = Pos();
        Frames(1, 0.02f);
    }
    GameObject* right = nullptr;
    GameObject* left = nullptr;
};

TEST_F(KeeperHandsTest, TheNearerHandReachesFullyWithinBasicIKAndByItsShareBeyond) {
    ASSERT_NEAR(right->transform()->Position().x, -0.5f, 1e-5f);
    // The right hand is at (-0.5, 1, 52), so the square is 0.01 + 0.04. That lies within the limit
    // of 0.437 and gives the full weight.
    DiveFrame(Vec3(-0.6f, 1, 51.8f));  // 0.05 squared from the right hand
    EXPECT_FLOAT_EQ(keeper->ik_R_Weight, 1);
    EXPECT_FLOAT_EQ(keeper->ik_L_Weight, 0);
    EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1);
    EXPECT_EQ(anim->GetIKPosition(engine::AvatarIKGoal::RightHand), Vec3(-0.6f, 1, 51.8f));

    DiveFrame(Vec3(2.5f, 1, 50));  // left hand: 4 + 4 = 8 squared
    EXPECT_FLOAT_EQ(keeper->ik_R_Weight, 0);
    // Beyond the limit the weight is the limit divided by the squared distance: 0.437 / 8 is about
    // 0.055. The right hand is farther off at 9 + 4 = 13 squared, so it gets nothing.
    EXPECT_NEAR(keeper->ik_L_Weight, 0.437f / 8, 1e-5f);
    EXPECT_NEAR(anim->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.437f / 8, 1e-5f);
}

TEST_F(KeeperHandsTest, WeightsFollowTheirTargetsAtHandSpeed) {
    keeper->handSpeed = 10;  // half the gap per 0.02 s frame... 0.2 of it
    DiveFrame(Vec3(-0.6f, 1, 51.8f));
    // Each frame closes 10 * 0.02 = 0.2 of the gap that is left: from 0 to 0.2, then by 0.2 * 0.8
    // to 0.36.
    EXPECT_NEAR(keeper->ik_R_Weight, 0.2f, 1e-5f);
    DiveFrame(Vec3(-0.6f, 1, 51.8f));
    EXPECT_NEAR(keeper->ik_R_Weight, 0.36f, 1e-5f);
}

TEST_F(KeeperHandsTest, NoReachBehindHimOutsideADiveOrOutsideVersus) {
    DiveFrame(Vec3(-0.6f, 1, 53));  // behind his facing
    EXPECT_EQ(keeper->ik_R_Weight, 0);

    // The ball is back where the right hand reached it fully in the earlier test, so the state
    // alone must keep the weight at zero.
    ball->transform()->SetPosition(Vec3(-0.6f, 1, 51.8f));
    keeper->animType = PlayerKeeperControl::kDiveStart;
    Frames(1, 0.02f);
    EXPECT_EQ(keeper->ik_R_Weight, 0) << "only during the dive";

    GameData::currentGameStyle = KvGameStyle::Single;
    // The dive start frame may have turned him, so he is faced to the field again; otherwise the
    // zero below could come from his direction and not from the match style.
    keeper->transform()->LookAt(Vec3(0, 0, 40));
    DiveFrame(Vec3(-0.6f, 1, 51.8f));
    EXPECT_EQ(keeper->ik_R_Weight, 0) << "single matches keep the authored hands";

    GameData::currentGameStyle = KvGameStyle::Vs;
    // The same frame in versus style does reach, which shows that the zero before it came from the
    // style. It also gives the staging below a weight to clear.
    DiveFrame(Vec3(-0.6f, 1, 51.8f));
    EXPECT_FLOAT_EQ(keeper->ik_R_Weight, 1);
    keeper->SetPosition(Vec3(0, 0, 52));
    EXPECT_EQ(keeper->ik_R_Weight, 0) << "staging the next kick drops the reach";
    // No frame has run since the staging, so the animator's own weight must be cleared at once
    // together with the keeper's.
    EXPECT_EQ(anim->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0);
}

TEST_F(KeeperControlTest, SideStepsCrossFadeOnlyOnAChange) {
    keeper->PlaySideAnim(1);
    EXPECT_EQ(StateOf(anim), "moveRight");
    Frames(10, 0.02f);
    // The animator is moved to idle behind the keeper's back. If the repeated call started a new
    // fade, the state would leave idle and show it.
    anim->Play("idle");
    keeper->PlaySideAnim(1);
    EXPECT_EQ(StateOf(anim), "idle") << "the same side step again changes nothing";
    keeper->PlaySideAnim(2);
    EXPECT_EQ(StateOf(anim), "moveLeft");
    EXPECT_EQ(keeper->sideAniType, 2);
}

TEST_F(KeeperControlTest, FrozenAndDribbleFinish) {
    keeper->SetPosition(Vec3(1, 0, 52));
    // Set after the staging, because SetPosition puts him back into the standing state.
    keeper->animType = PlayerKeeperControl::kFrozen;
    keeper->transform()->SetPosition(Vec3(4, 0, 4));
    Frames(3, 0.02f);
    EXPECT_EQ(Pos(), Vec3(4, 0, 4)) << "the closing scene moves him, not his own update";

    GameObject* goal = GameObject::Create("dribbleGoal");
    goal->transform()->SetPosition(Vec3(0, 0, 100));
    // Parented without keeping the world position, so the local point set next is measured from
    // the goal.
    keeper->transform()->SetParent(goal->transform(), false);
    keeper->SetKeeperDirbblePosition();
    EXPECT_EQ(keeper->transform()->LocalPosition(), Vec3(0, 0, 14.5f));
    EXPECT_NEAR(keeper->transform()->Forward().z, -1, 1e-5f);
    // The start position is kept in world space: the goal's 100 plus the local 14.5.
    EXPECT_EQ(keeper->startPosition, Vec3(0, 0, 114.5f));
}

}  // namespace
