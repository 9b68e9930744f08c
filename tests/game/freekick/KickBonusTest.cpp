/*
 * Checks when a bonus area is offered on the goal and how its sign is placed. SetBonus() reads the
 * shot count from GameData and either draws one area or hides everything, while
 * SetBonusMarkToArea() puts the sign at a given area and turns it towards the ball. The fixture
 * builds a small scene for this: area markers and an anchor under the goal, with the sign and its
 * arrow under the anchor. The ball has to be in GameData::ballObj before a sign is placed, and the
 * random seed is fixed so that the drawn areas repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/freekick/FreekickBonusManager.h"
#include "game/freekick/KickTypes.h"
#include "game/match/GameData.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class KickBonusTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData::ResetAll();
        RegisterKickTypes();
        engine::Random::InitState(3);
        engine->BeginBatch();
        goal = GameObject::Create("goal");
        goal->transform()->SetPosition(Vec3(0, 0, 52.6f));
        manager = GameObject::Create("bonus")->AddComponent<FreekickBonusManager>();
        // The markers' order matters, because bonusArea is indexed by the value of GoalArea.
        for (int i = 0; i < 7; ++i) {
            GameObject* marker = GameObject::Create("area" + std::to_string(i));
            marker->transform()->SetParent(goal->transform());
            manager->bonusArea.emplace_back(marker);
        }
        anchor = GameObject::Create("anchor");
        // As a child of the goal the anchor has local positions measured from the goal's centre
        // line, and hiding it takes the sign and the arrow out of view too.
        anchor->transform()->SetParent(goal->transform());
        mark = GameObject::Create("mark");
        mark->transform()->SetParent(anchor->transform());
        arrow = GameObject::Create("arrow");
        arrow->transform()->SetParent(anchor->transform());
        manager->bonusAnchor.Reset(anchor);
        manager->timeBonusMark.Reset(mark);
        manager->bonusDirObj.Reset(arrow);
        ball = GameObject::Create("ball");
        // The ball lies off centre at x -6, so a sign that merely faced straight out of the goal
        // would fail the direction check.
        ball->transform()->SetPosition(Vec3(-6, 0.11f, 30));
        GameData::ballObj.Reset(ball);
        engine->EndBatch();
    }
    void TearDown() override {
        GameData::ResetAll();
        EngineTest::TearDown();
    }
    // Counts the markers by their own active flag, whatever the state of their parents.
    int Shown() const {
        int n = 0;
        for (auto& m : manager->bonusArea) n += m->ActiveSelf();
        return n;
    }

    GameObject *goal, *anchor, *mark, *arrow, *ball;
    FreekickBonusManager* manager;
};

// Multiples of five bring a bonus, except 0, before any shot has been taken. Going from 5 to 6 and
// from 7 to 10 checks that the sign is taken down and put up again.
TEST_F(KickBonusTest, EveryFifthKickOffersOneSide) {
    struct Case {
        int shots;
        bool bonus;
    };
    for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{6, false}, Case{7, false},
                          Case{10, true}, Case{15, true}}) {
        SCOPED_TRACE(c.shots);
        GameData::shootCount = c.shots;
        manager->SetBonus();
        const GoalArea area = manager->BonusArea();
        if (c.bonus) {
            EXPECT_TRUE(area == GoalArea::Left || area == GoalArea::Top || area == GoalArea::Right);
            EXPECT_TRUE(anchor->ActiveSelf());
            EXPECT_EQ(Shown(), 1);
            EXPECT_TRUE(manager->bonusArea[static_cast<size_t>(area)]->ActiveSelf());
        } else {
            EXPECT_EQ(area, GoalArea::NoHit);
            EXPECT_FALSE(anchor->ActiveSelf());
            EXPECT_EQ(Shown(), 0);
        }
    }
    // One draw only proves that the area is allowed. Sixty draws at the same count show that all
    // three sides come up and that the top corners do not.
    std::set<GoalArea> drawn;
    GameData::shootCount = 5;
    for (int i = 0; i < 60; ++i) {
        manager->SetBonus();
        drawn.insert(manager->BonusArea());
    }
    EXPECT_EQ(drawn, (std::set<GoalArea>{GoalArea::Left, GoalArea::Top, GoalArea::Right}));
}

TEST_F(KickBonusTest, SignSitsBesideItsAreaWithTheArrowPointingIn) {
    struct Case {
        GoalArea area;
        Vec3 anchor;
        float arrow;
    };
    // Left and right mirror each other in x and in the arrow's angle. The z of -0.12 sets the sign
    // slightly in front of the goal, on the ball's side: 52.6 - 0.12 = 52.48, with the ball at 30.
    for (const Case& c :
         {Case{GoalArea::Left, {-4.94f, 1.15f, -0.12f}, -90},
          Case{GoalArea::LeftTop, {-4.48f, 3.45f, -0.12f}, -135}, Case{GoalArea::Top, {0, 3.9f, -0.12f}, 180},
          Case{GoalArea::RightTop, {4.48f, 3.45f, -0.12f}, 135},
          Case{GoalArea::Right, {4.94f, 1.15f, -0.12f}, 90}}) {
        SCOPED_TRACE(static_cast<int>(c.area));
        manager->SetBonusMarkToArea(mark, c.area);
        const Vec3 local = anchor->transform()->LocalPosition();
        EXPECT_NEAR(local.x, c.anchor.x, 1e-4f);
        EXPECT_NEAR(local.y, c.anchor.y, 1e-4f);
        EXPECT_NEAR(local.z, c.anchor.z, 1e-4f);
        const float z = arrow->transform()->LocalEulerAngles().z;
        // Euler angles can come back a full turn away, such as 270 for -90, so the difference is
        // taken around the circle.
        EXPECT_NEAR(engine::DeltaAngle(z, c.arrow), 0, 1e-2f);
        // The sign looks at the ball across the ground, upright.
        const Vec3 fwd = mark->transform()->Forward();
        Vec3 toBall = ball->transform()->Position() - mark->transform()->Position();
        // Height is dropped before comparing, since the sign turns only around the vertical and
        // does not tilt down to the ball. A dot product above 0.9999 means less than one degree
        // off.
        toBall.y = 0;
        EXPECT_NEAR(fwd.y, 0, 1e-4f);
        EXPECT_GT(glm::dot(glm::normalize(toBall), fwd), 0.9999f);
        // One marker shown after each call means that the previous area's marker was switched off.
        EXPECT_EQ(Shown(), 1);
    }
    // The sign is still up at the right side from the last case, so this call has to hide both the
    // anchor and that marker.
    manager->SetBonusMarkToArea(mark, GoalArea::Center);
    EXPECT_FALSE(anchor->ActiveSelf()) << "the middle of the goal never carries the sign";
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
