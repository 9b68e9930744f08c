/*
 * Plays mouse and touch swipes into a SwipeTrail and checks the kick they leave in GameData: end
 * point, spin and speed, together with the SHOOT event. Swipe points are laid on a plane in front
 * of the camera, and the bow of that path gives the spin. An upward swipe aims by a ray at a
 * surface on layer 8, a downward one picks a back point. BallShoot then applies stats and wind.
 * The input must be armed with ActiveSwipeTrail, and the fixture does this once the plane is
 * placed and the match state is set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/catalog/ItemStatic.h"
#include "game/freekick/DribbleShootPoints.h"
#include "game/freekick/KickFixture.h"
#include "game/freekick/ShootPointControl.h"
#include "game/freekick/SwipeTrail.h"
#include "game/match/GameData.h"
#include "game/persistence/UserData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class SwipeTrailTest : public testsupport::KickTest {
  protected:
    void SetUp() override {
        KickTest::SetUp();
        engine::Random::InitState(11);
        engine->SetScreenSize(720, 1280);
        engine->BeginBatch();
        GameObject* camObj = GameObject::Create("camera");
        camObj->SetTag("MainCamera");
        camObj->transform()->SetPosition(Vec3(0, 1.5f, 20));
        cam = camObj->AddComponent<engine::Camera>();
        swipe = GameObject::Create("swipe")->AddComponent<SwipeTrail>();
        engine->EndBatch();
        Frames(1);  // Start: the swipe plane goes in front of the camera
        OpenMatchMachine();
        // A single-player free kick is the case that runs against the clock; the tests for other
        // modes override these values.
        GameData::currentGameMode = KvGameMode::Freekick;
        GameData::currentGameStyle = KvGameStyle::Single;
        GameData::gameProgress = KvGameProgress::Play;
        swipe->ActiveSwipeTrail();
    }
    void TearDown() override {
        // The source is static and outlives the test, so a list set here would otherwise feed the
        // dribble kicks of later tests.
        kick::DribbleShootPoints::ClearSource();
        KickTest::TearDown();
    }

    // Two back shooting points of a free-kick scene.
    void BackPoints() {
        // Called by the tests that need it and not by SetUp, because the dribble test begins with
        // a scene that has no back point.
        engine->BeginBatch();
        points = GameObject::Create("shootPoints")->AddComponent<ShootPointControl>();
        for (Vec3 p : {Vec3(-20, 0.1f, 10), Vec3(20, 0.1f, 10)}) {
            GameObject* o = GameObject::Create("back");
            o->transform()->SetPosition(p);
            points->backShootPoint.emplace_back(o);
        }
        engine->EndBatch();
    }
    // A mouse swipe through `path` (screen pixels), one frame per point, released at the last one.
    void Swipe(const std::vector<Vec2>& path, bool release = true) {
        engine->input().MouseDown(0, path.front());
        Frames(1);
        // Starts at 1 because the press has already delivered the first point.
        for (size_t i = 1; i < path.size(); ++i) {
            engine->input().MouseMove(path[i]);
            Frames(1);
        }
        // Without the release the swipe stays held, which the time limit and switch-off tests
        // depend on.
        if (release) {
            engine->input().MouseUp(0, path.back());
            Frames(1);
        }
    }
    // Returns steps + 1 points with both ends included: 5 steps from (300, 900) to (340, 500) give
    // 6 points, each 80 px lower than the last. The step count must be at least 1, since it is the
    // divisor.
    static std::vector<Vec2> Line(Vec2 from, Vec2 to, int steps) {
        std::vector<Vec2> out;
        for (int i = 0; i <= steps; ++i) out.push_back(from + (to - from) * (static_cast<float>(i) / steps));
        return out;
    }
    // Path points on the swipe plane under screen points.
    std::vector<Vec3> OnPlane(const std::vector<Vec2>& screen) const {
        std::vector<Vec3> out;
        for (Vec2 s : screen) {
            // Works once the plane has been placed, which the frame in SetUp takes care of.
            // Raycast fills in the distance along the ray at which it meets the plane.
            const engine::Ray ray = cam->ScreenPointToRay(Vec3(s, 0));
            float enter = 0;
            EXPECT_TRUE(swipe->objPlane.Raycast(ray, enter));
            out.push_back(ray.GetPoint(enter));
        }
        return out;
    }
    // Writes both sources that a kick adds up: the player's own stats and the upgrade record of
    // the equipped ball. The profile must have a ball equipped, as the lookup is dereferenced
    // unchecked.
    void SetStats(int power, int spin, int accuracy, int ballPower, int ballSpin, int ballAccuracy) {
        Profile().playerStat->power = power;
        Profile().playerStat->spin = spin;
        Profile().playerStat->accuracy = accuracy;
        const std::string ball = *Profile().GetEquippedItemOf(ItemType::Ball);
        ItemUpgradeInfo& record = (*Profile().upgradeDict)[ball];
        record.SetPower(ballPower);
        record.SetSpin(ballSpin);
        record.SetAccuracy(ballAccuracy);
    }
    int Trails() const {
        int n = 0;
        // An object marked for destruction can still be in the list until it is removed, so it is
        // left out of the count. Each match adds 1.
        for (GameObject* o : engine->AllObjects()) n += o->Name() == "swipeTrail" && !o->DestroyRequested();
        return n;
    }

    engine::Camera* cam = nullptr;
    SwipeTrail* swipe = nullptr;
    ShootPointControl* points = nullptr;
};

TEST_F(SwipeTrailTest, PlaneFacesTheCameraTenUnitsAhead) {
    EXPECT_NEAR(swipe->transform()->Position().z, 30.f, 1e-4f);
    // The point lies off the view axis, so a distance of 0 shows that the plane is square to the
    // camera and not just at the right depth.
    EXPECT_NEAR(swipe->objPlane.GetDistanceToPoint(Vec3(3, -2, 30)), 0.f, 1e-4f);
    EXPECT_EQ(GameData::swipeObj.Get(), swipe->gameObject());
    cam->transform()->SetPosition(Vec3(5, 1.5f, 25));
    // The plane is recomputed by this call: the camera's new z of 25 plus 10 gives 35.
    swipe->SetPosition();
    EXPECT_NEAR(swipe->objPlane.GetDistanceToPoint(Vec3(0, 0, 35)), 0.f, 1e-4f)
        << "follows the camera when asked";
}

TEST_F(SwipeTrailTest, SpinComesFromTheBowOfThePath) {
    const Vec2 a(360, 200), b(360, 700);
    struct Case {
        const char* name;
        float bowPixels;  // sideways offset of the middle point, + right
        int maxSpin;
        float spin;
    };
    // A bow of h over a chord of L turns by atan2(h, L / 2): 50 px over 500 px is 11.31 degrees.
    for (const Case& c :
         {Case{"straight", 0, 10, 0}, Case{"right", 50, 30, 11.31f}, Case{"left", -50, 30, -11.31f},
          Case{"capped", 50, 10, 10}, Case{"capped left", -200, 10, -10}}) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> screen;
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.f;
            // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the ends stay in place
            // and the sixth point moves sideways by exactly bowPixels.
            screen.push_back(a + (b - a) * t + Vec2(c.bowPixels * 4 * t * (1 - t), 0));
        }
        swipe->vectorList = OnPlane(screen);
        // The cap works on the size of the angle and keeps its sign. 11.31 degrees with a limit of
        // 10 gives 10; a bow of -200 over the half chord of 250 is about -38.7 degrees and gives
        // -10.
        EXPECT_NEAR(swipe->GetSpin(c.maxSpin), c.spin, 0.05f);
    }
    swipe->vectorList.clear();
    EXPECT_EQ(swipe->GetSpin(10), 0.f) << "no path, no spin";
}

TEST_F(SwipeTrailTest, StatsSetTheSpeedAndDampTheWind) {
    // A straight upward path: its own spin is 0, so only the wind bends the kick.
    swipe->vectorList = OnPlane(Line({360, 200}, {360, 700}, 6));
    struct Case {
        int acc, ballAcc;
        float wind, shift, spin;
    };
    // Wind 5 without accuracy moves the target by 1 and adds -5 spin, so the spin is against the
    // wind and five times the shift. Accuracy of 2 for the player and 2 for the ball scales both
    // by 0.3846: 5 * 0.3846 = 1.923 for the spin and a fifth of that for the shift.
    for (const Case& c : {Case{0, 0, 5, 1.0f, -5.f}, Case{2, 2, 5, 0.3846f, -1.923f},
                          Case{0, 0, -2.5f, -0.5f, 2.5f}, Case{3, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.acc * 10 + c.ballAcc);
        SetStats(0, 0, c.acc, 0, 0, c.ballAcc);
        GameData::SetCurrentWind(c.wind);
        swipe->BallShoot(Vec3(1, 1.2f, 52.6f));
        EXPECT_NEAR(GameData::endPoint.x, 1 + c.shift, 1e-3f);
        // Wind acts sideways, so height and depth of the target must come through unchanged.
        EXPECT_FLOAT_EQ(GameData::endPoint.y, 1.2f);
        EXPECT_FLOAT_EQ(GameData::endPoint.z, 52.6f);
        EXPECT_NEAR(GameData::playerSpin, c.spin, 1e-3f);
        EXPECT_FLOAT_EQ(GameData::playerSpeed, 30.f);
    }
    // BallShoot reports the kick itself, so four direct calls without a swipe give four events.
    EXPECT_EQ(events.size(), 4u);

    GameData::SetCurrentWind(0);
    SetStats(3, 0, 0, 1, 0, 0);
    swipe->BallShoot(Vec3(0, 1, 52.6f));
    // The base of 30 plus 4 for the ball's single point leaves 6 for the player's three points,
    // that is 2 for each.
    EXPECT_FLOAT_EQ(GameData::playerSpeed, 40.f) << "each point of ball power is worth 4 km/h";
}

TEST_F(SwipeTrailTest, BallWithoutAnUpgradeRecordKicksWithItsCatalogStats) {
    const std::string id = *Profile().GetEquippedItemOf(ItemType::Ball);
    // With the record gone, the ball's power has to come from its catalog entry, set to 2 below:
    // 30 + 2 * 4 = 38.
    Profile().upgradeDict->erase(id);
    ItemStatic* ball = ItemStatic::Find(id);
    ASSERT_NE(ball, nullptr);
    Profile().playerStat->power = 0;
    ball->power = 2;
    swipe->BallShoot(Vec3(0, 1, 52.6f));
    EXPECT_FLOAT_EQ(GameData::playerSpeed, 38.f);
}

TEST_F(SwipeTrailTest, DownwardSwipeKicksAwayFromTheGoal) {
    BackPoints();
    // Screen y grows upwards, so going from 900 down to 500 is a downward swipe.
    Swipe(Line({300, 900}, {340, 500}, 5));
    ASSERT_EQ(events, std::vector<std::string>{"SHOOT"});
    EXPECT_TRUE(GameData::endPoint == Vec3(-20, 0.1f, 10) || GameData::endPoint == Vec3(20, 0.1f, 10));
    EXPECT_EQ(Trails(), 0) << "the trail goes with the swipe";
    EXPECT_FALSE(swipe->IsTouched());

    // Both points come up over a few kicks.
    bool left = false, right = false;
    for (int i = 0; i < 20; ++i) {
        // The input is not armed again between the swipes, so this also shows that a kick leaves
        // it armed.
        Swipe(Line({300, 900}, {340, 500}, 3));
        left |= GameData::endPoint.x < 0;
        right |= GameData::endPoint.x > 0;
    }
    EXPECT_TRUE(left && right);
}

TEST_F(SwipeTrailTest, DribbleFinishUsesTheDribblePointsAndFallsBackToTheScenes) {
    GameData::currentGameMode = KvGameMode::Dribble;
    // No back point anywhere: no kick.
    Swipe(Line({300, 900}, {300, 500}, 3));
    // Without a back point there is no target, and the swipe must end without reporting a kick.
    EXPECT_TRUE(events.empty());

    BackPoints();
    Swipe(Line({300, 900}, {300, 500}, 3));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(std::fabs(GameData::endPoint.x), 20.f, 1e-4f) << "the free-kick points stand in";

    // The scene's two points are still there, so this end point shows that the dribble source is
    // preferred when it has points.
    kick::DribbleShootPoints::SetSource([] { return std::vector<Vec3>{Vec3(7, 0.1f, -40)}; });
    Swipe(Line({300, 900}, {300, 500}, 3));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(GameData::endPoint, Vec3(7, 0.1f, -40));
}

TEST_F(SwipeTrailTest, ShortOrTimedOutSwipesDoNotKick) {
    BackPoints();
    // Less than 0.1 on the swipe plane (a few pixels).
    Swipe(Line({360, 640}, {360, 636}, 2));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Trails(), 0);

    // The clock ran out while the last kick's result was showing.
    GameData::gameProgress = KvGameProgress::Result;
    // 61 seconds played is past the limit. The 15 bonus seconds set further down move the limit
    // beyond 61, and the same swipe then kicks.
    GameData::gameStartTime = engine::Time::GameTime() - 61;
    Swipe(Line({300, 900}, {300, 500}, 3));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Trails(), 0);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Result);

    // With time left the swipe starts play again.
    GameData::bonusTime = 15;
    Swipe(Line({300, 900}, {300, 500}, 3));
    EXPECT_EQ(events, std::vector<std::string>{"SHOOT"});
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
}

TEST_F(SwipeTrailTest, VersusAndDribbleKicksHaveNoClock) {
    BackPoints();
    // 200 seconds is more than the timed mode would allow even with the bonus used in the test
    // above.
    GameData::gameStartTime = engine::Time::GameTime() - 200;
    for (auto [mode, style] : {std::pair{KvGameMode::Freekick, KvGameStyle::Vs},
                               std::pair{KvGameMode::Dribble, KvGameStyle::Single}}) {
        GameData::currentGameMode = mode;
        GameData::currentGameStyle = style;
        // Set anew in each round because a kick that starts play again changes it to Play.
        GameData::gameProgress = KvGameProgress::Result;
        Swipe(Line({300, 900}, {300, 500}, 3));
    }
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SwipeTrailTest, HeldSwipeEndsAtTheLimitWithThePathSoFar) {
    BackPoints();
    Swipe(Line({300, 900}, {300, 600}, 3), false);
    ASSERT_TRUE(swipe->IsTouched());
    const size_t drawn = swipe->vectorList.size();
    // The hold limit is longer than these 1.2 s. The next 20 frames add 0.4 s and must cross it,
    // which ends the swipe without a release.
    Frames(60, 0.02f);  // 1.2 s more, still held and still
    EXPECT_TRUE(events.empty());
    Frames(20, 0.02f);
    EXPECT_EQ(events, std::vector<std::string>{"SHOOT"});
    EXPECT_FALSE(swipe->IsTouched());
    // The path stays readable after the kick; ending the swipe does not clear it.
    EXPECT_GE(swipe->vectorList.size(), drawn);
    engine->input().MouseMove(Vec2(300, 200));
    Frames(1);
    engine->input().MouseUp(0, Vec2(300, 200));
    Frames(2);
    EXPECT_EQ(events.size(), 1u) << "lifting the finger afterwards does nothing";
}

TEST_F(SwipeTrailTest, TouchesWorkLikeTheMouseAndOffMeansOff) {
    BackPoints();
    engine->input().TouchDown(0, Vec2(300, 900));
    Frames(1);
    engine->input().TouchMove(0, Vec2(300, 700));
    Frames(1);
    // The finger lifts at a place it had not reported before, so the release brings a new position
    // of its own.
    engine->input().TouchUp(0, Vec2(300, 500));
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"SHOOT"});

    // Switched off in mid-swipe: the trail goes and the limit never kicks.
    Swipe(Line({300, 900}, {300, 700}, 2), false);
    EXPECT_EQ(Trails(), 1);
    swipe->DeactiveSwipeTrail();
    Frames(1);
    EXPECT_EQ(Trails(), 0);
    // These 2 s are longer than the hold limit, so a timer still running from the cancelled swipe
    // would show up as a second event.
    Frames(100, 0.02f);
    engine->input().MouseUp(0, Vec2(300, 500));
    Frames(1);
    EXPECT_EQ(events.size(), 1u);
    Swipe(Line({300, 900}, {300, 500}, 2));
    EXPECT_EQ(events.size(), 1u) << "swipes are ignored until the input is armed again";
}

TEST_F(SwipeTrailTest, UpwardSwipeAimsWhereThePointerMeetsTheGoalSurface) {
    // Makes a box collider centred on pos, so a face lies half of size away from it. The object is
    // returned so that the test can remove the wall again.
    auto surface = [&](const char* name, Vec3 pos, Vec3 size, int layer) {
        engine->BeginBatch();
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(pos);
        o->AddComponent<physics::BoxCollider>()->size = size;
        engine->EndBatch();
        return o;
    };
    // Only layer 8 counts: a wall on the default layer gives no target.
    GameObject* other = surface("stand", Vec3(0, 2, 52.6f), Vec3(30, 10, 0.1f), 0);
    Frames(1);
    Swipe(Line({360, 300}, {360, 700}, 4));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Trails(), 0);
    engine->Destroy(other);

    surface("goalSurface", Vec3(0, 2, 52.6f), Vec3(30, 10, 0.1f), 8);
    surface("pitchSurface", Vec3(0, -0.48f, 40), Vec3(50, 1, 60), 8);  // its top at 0.02
    Frames(1);
    Swipe(Line({360, 300}, {360, 700}, 4));
    ASSERT_EQ(events, std::vector<std::string>{"SHOOT"});
    const engine::Ray ray = cam->ScreenPointToRay(Vec3(360, 700, 0));
    // Distance along the ray to the near face of the goal surface, which is 0.1 thick: 52.6 - 0.05
    // = 52.55. The ray goes through the release point, since the end of the swipe sets the aim and
    // not its start.
    const float along = (52.55f - ray.origin.z) / ray.direction.z;
    EXPECT_NEAR(GameData::endPoint.z, 52.55f, 1e-3f);
    EXPECT_NEAR(GameData::endPoint.y, ray.GetPoint(along).y, 1e-3f);

    // Aimed at the turf in front of the goal: the target is lifted to 0.1.
    Swipe(Line({360, 200}, {360, 400}, 4));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(GameData::endPoint.y, 0.1f);
    EXPECT_LT(GameData::endPoint.z, 40.f);
}

}  // namespace
