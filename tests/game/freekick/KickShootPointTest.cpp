/*
 * Stages free kicks with a ShootPointControl that has three shooting positions and two back
 * points. SetPosition takes an index, creates a ball from the template, places ball, kicker and
 * camera rig by offsets from the chosen point, puts the keeper at the keeper point of the same
 * index, and publishes ball, kicker and keeper in GameData. ObjToSetPosition then rearranges the
 * characters for the closing scene, so the tests call it after SetPosition. The last test drives
 * the same control through string names.
 */
#include <gtest/gtest.h>

#include "game/freekick/BallMoveManager.h"
#include "game/freekick/KickFixture.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/freekick/ShootPointControl.h"
#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "platform/engine/Random.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class KickShootPointTest : public testsupport::KickTest {
  protected:
    void SetUp() override {
        KickTest::SetUp();
        // A fixed seed makes the random aim points the same on each run.
        engine::Random::InitState(5);
        // The template has to exist before a SetPosition call creates a ball from it. The
        // reference set on the control below names it without the .json ending.
        content.Write("templates/ball.json",
                      R"({"name": "ball", "tag": "Ball", "components": [{"type": "BallMoveManager"}]})");
        engine->BeginBatch();
        control = GameObject::Create("shootPoints")->AddComponent<ShootPointControl>();
        // Point i is turned by i * 10 degrees and its keeper point has a tenth of its x. Index 2
        // thus gives a 20 degree turn and a keeper at x 0.9, index 1 a keeper at x -0.8.
        const Vec3 spots[] = {{0, 0, 30}, {-8, 0, 33}, {9, 0, 31}};
        for (int i = 0; i < 3; ++i) {
            GameObject* p = Point("point", spots[i], Vec3(0, i * 10.f, 0));
            control->point.emplace_back(p);
            control->keeperPoint.emplace_back(Point("keeperPoint", Vec3(spots[i].x * 0.1f, 0, 52), Vec3(0)));
        }
        // The first corner holds the larger x and y, so the aim has to work with corners given in
        // descending order. Both share z 52.6, which makes the box flat.
        control->shootingArea = {Point("cornerA", Vec3(2, 2, 52.6f), Vec3(0)),
                                 Point("cornerB", Vec3(-2, 0.5f, 52.6f), Vec3(0))};
        control->backShootPoint = {Point("backA", Vec3(-20, 0.1f, 10), Vec3(0)),
                                   Point("backB", Vec3(20, 0.1f, 10), Vec3(0))};
        control->ballPref = engine::TemplateRef{"templates/ball"};
        kicker = GameObject::Create("kicker");
        keeper = GameObject::Create("keeper");
        rig = GameObject::Create("rig");
        control->charObj.Reset(kicker);
        control->keeperObj.Reset(keeper);
        control->camObj.Reset(rig);
        // Each object has a different offset, so two of them being swapped shows up as a wrong
        // position.
        control->ballLocalOffset = Vec3(0, 0.11f, 0);
        control->charLocalOffset = Vec3(-0.5f, 0, -1);
        control->camLocalOffset = Vec3(0, 1.5f, -6);
        control->camLocalRotOffset = Vec3(8, 0, 0);
        control->loserLocalOffset = Vec3(2, 0, 0);
        engine->EndBatch();
    }
    GameObject* Point(const std::string& name, Vec3 pos, Vec3 euler) {
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition(pos);
        p->transform()->SetEulerAngles(euler);
        return p;
    }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    ShootPointControl* control = nullptr;
    GameObject *kicker, *keeper, *rig;
};

TEST_F(KickShootPointTest, CharactersWaitOffThePitchUntilTheFirstKick) {
    EXPECT_FALSE(kicker->ActiveSelf());
    EXPECT_FALSE(keeper->ActiveSelf());
    control->SetPosition(0);
    EXPECT_TRUE(kicker->ActiveSelf());
    EXPECT_TRUE(keeper->ActiveSelf());
}

TEST_F(KickShootPointTest, StagingPutsEveryoneAtTheShootingPosition) {
    control->SetPosition(2);
    GameObject* ball = GameData::ballObj.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->GetComponent<BallMoveManager>(), nullptr);
    EXPECT_EQ(GameData::playerObj.Get(), kicker);
    EXPECT_EQ(GameData::keeperObj.Get(), keeper);

    const engine::Transform* p = control->point[2]->transform();
    // Offsets are along each object's own axes: the position is turned 20 degrees.
    ExpectNear(ball->transform()->Position(), p->TransformPoint(Vec3(0, 0.11f, 0)));
    ExpectNear(kicker->transform()->Position(), p->TransformPoint(Vec3(-0.5f, 0, -1)));
    // The keeper takes no offset from the shooting point: spot 2 has x 9, and a tenth of that is
    // 0.9.
    ExpectNear(keeper->transform()->Position(), Vec3(0.9f, 0, 52));
    ExpectNear(rig->transform()->Position(), p->TransformPoint(Vec3(0, 1.5f, -6)));
    // The rig's own tilt of 8 degrees is combined with the 20 degree turn of point 2.
    ExpectNear(rig->transform()->EulerAngles(), Vec3(8, 20, 0));
    EXPECT_EQ(control->CurrentPosNum(), 2);
}

TEST_F(KickShootPointTest, EveryKickGetsAFreshBall) {
    control->SetPosition(0);
    // A handle can still be tested after its object is destroyed, which a raw pointer would not
    // allow. That is how the check after the frame sees the ball gone.
    engine::Handle<GameObject> first(GameData::ballObj.Get());
    control->SetPosition(1);
    EXPECT_FALSE(first->ActiveSelf()) << "the old ball leaves the pitch at once";
    Frames(1);
    EXPECT_FALSE(first) << "and is gone by the next frame";
    ASSERT_TRUE(GameData::ballObj);
    EXPECT_NE(GameData::ballObj.Get(), first.Get());
}

TEST_F(KickShootPointTest, PositionOutsideTheListIsOnlyRemembered) {
    control->SetPosition(0);
    GameObject* ball = GameData::ballObj.Get();
    const Vec3 kickerAt = kicker->transform()->Position();
    // The valid indexes are 0 to 2, so 3 is the first one past the end. The number is stored, but
    // no ball is made and nobody moves; -1 leaves the ball alone in the same way.
    control->SetPosition(3);
    EXPECT_EQ(control->CurrentPosNum(), 3);
    EXPECT_EQ(GameData::ballObj.Get(), ball);
    EXPECT_EQ(kicker->transform()->Position(), kickerAt);
    control->SetPosition(-1);
    EXPECT_EQ(GameData::ballObj.Get(), ball);
}

TEST_F(KickShootPointTest, ClosingSceneFrontPlaceGoesToTheUsersCharacter) {
    struct Case {
        KvGameStyle style;
        bool userKeeps;
        bool keeperInFront;
    };
    // The keeper comes to the front when the style is Vs and the user keeps goal. The last case
    // shows that isKeeperPlay alone is not enough: in Single the kicker stays in front.
    for (const Case& c : {Case{KvGameStyle::Single, false, false}, Case{KvGameStyle::Vs, false, false},
                          Case{KvGameStyle::Vs, true, true}, Case{KvGameStyle::Single, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.style) * 10 + c.userKeeps);
        GameData::currentGameStyle = c.style;
        GameData::isKeeperPlay = c.userKeeps;
        // Staging at point 1 first proves that the closing scene moves to point 0, whatever the
        // current position is.
        control->SetPosition(1);
        control->ObjToSetPosition();
        const engine::Transform* p = control->point[0]->transform();
        // Point 0 lies at (0, 0, 30) without a turn, so front is (-0.5, 0, 29), from the kicker's
        // usual offset, and back is (2, 0, 30), from loserLocalOffset.
        const Vec3 front = p->TransformPoint(Vec3(-0.5f, 0, -1)), back = p->TransformPoint(Vec3(2, 0, 0));
        ExpectNear(keeper->transform()->Position(), c.keeperInFront ? front : back);
        ExpectNear(kicker->transform()->Position(), c.keeperInFront ? back : front);
        ExpectNear(rig->transform()->Position(), p->TransformPoint(Vec3(0, 1.5f, -6)));
    }
}

TEST_F(KickShootPointTest, OpponentAimsInsideItsBox) {
    bool spreadX = false;
    for (int i = 0; i < 100; ++i) {
        const Vec3 p = control->RadomShootArea();
        ASSERT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= 0.5f && p.y <= 2 && p.z == 52.6f) << p.x << "," << p.y;
        // Values beyond 1 on either side must turn up, otherwise an aim stuck near the centre
        // would pass the range check.
        spreadX |= std::fabs(p.x) > 1;
    }
    EXPECT_TRUE(spreadX);
}

TEST_F(KickShootPointTest, KeeperStandsFacingTheBallAndFreezesForTheClosingScene) {
    // Added here and not in SetUp, so the other tests also show that staging works for a keeper
    // without this component.
    auto* keeperControl = keeper->AddComponent<PlayerKeeperControl>();
    keeperControl->animType = PlayerKeeperControl::kDive;  // still diving from the last kick
    control->SetPosition(1);
    ExpectNear(keeper->transform()->Position(), Vec3(-0.8f, 0, 52));
    EXPECT_EQ(keeperControl->animType, PlayerKeeperControl::kStand);
    const Vec3 toBall = GameData::ballObj->transform()->Position() - keeper->transform()->Position();
    // A dot product above 0.999 allows about 2.5 degrees. The ball lies 0.11 higher and some 20
    // units away, which tilts the direction by far less than that.
    EXPECT_GT(glm::dot(glm::normalize(toBall), keeper->transform()->Forward()), 0.999f);

    control->ObjToSetPosition();
    EXPECT_EQ(keeperControl->animType, PlayerKeeperControl::kFrozen);
}

TEST_F(KickShootPointTest, MatchControllerReachesItByName) {
    // The component and its method are found by their names as strings, so renaming either one
    // breaks this call without a compile error.
    auto back = bridge::CallTargetMethod("ShootPointControl", "GetBackShootPoint", {engine::Value(1)});
    ASSERT_TRUE(back && back->Is<Vec3>());
    EXPECT_EQ(back->Get<Vec3>(), Vec3(20, 0.1f, 10));
    // Index 2 is past the two back points. The call still returns a Vec3, the zero vector, and not
    // an empty result, so a caller has to look at the value.
    back = bridge::CallTargetMethod("ShootPointControl", "GetBackShootPoint", {engine::Value(2)});
    EXPECT_EQ(back->Get<Vec3>(), Vec3(0)) << "a point the scene lacks";
    bridge::CallTargetMethod("ShootPointControl", "SetPosition", {engine::Value(1)});
    EXPECT_EQ(control->CurrentPosNum(), 1);
    EXPECT_TRUE(GameData::ballObj);
}

}  // namespace
