// A defender's colliders ride at the height of his jump; the keeper's trigger zones start his dive.
#include <gtest/gtest.h>

#include "KeeperFixture.h"
#include "game/freekick/KeeperColliderAnim.h"
#include "game/freekick/PlayerDefenseHeight.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class DefenseHeightTest : public keepertest::KeeperTest {};

// The colliders' centres are worked out anew each frame as the offset plus height times scale,
// added to z alone. The test sets the animator parameter by hand in place of a jump clip.
TEST_F(DefenseHeightTest, CollidersFollowTheHeightParameterAlongLocalZ) {
    GameObject* go = GameObject::Create("defender");
    auto* anim = AddAnimator(go, {"idle"}, nlohmann::json::array({{{"name", "height"}, {"type", "float"}}}));
    auto* capsule = go->AddComponent<physics::CapsuleCollider>();
    auto* box = go->AddComponent<physics::BoxCollider>();
    auto* height = go->AddComponent<PlayerDefenseHeight>();
    height->capsuleCollider.Reset(capsule);
    height->bodyCollider.Reset(box);
    // The two colliders have different offsets, so a mix-up between capsule and body would show in
    // the results.
    height->centerOffset = Vec3(0.1f, 0.2f, 0.9f);
    height->bodyCenterOffset = Vec3(0, -0.1f, 1.4f);
    Frames(1, 0.02f);
    EXPECT_EQ(height->animator.Get(), anim) << "found on its own object";
    EXPECT_EQ(capsule->center, Vec3(0.1f, 0.2f, 0.9f)) << "standing";

    // Pairs of height and scale. For 0.5 and 2 the rise is 1, so the capsule's z is 1.9 and the
    // body's 2.4. The pair with height 0 follows a raised one and must give 0.9 again, which shows
    // that rises do not add up from frame to frame.
    const std::pair<float, float> cases[] = {{0.5f, 1}, {0.5f, 2}, {0, 1}, {1.2f, 0.5f}};
    for (auto [h, scale] : cases) {
        anim->SetFloat("height", h);
        height->heightScale = scale;
        Frames(1, 0.02f);
        EXPECT_NEAR(capsule->center.z, h * scale + 0.9f, 1e-6f) << h << " x " << scale;
        // The x and y of the offset pass through unchanged, whatever the height.
        EXPECT_EQ(capsule->center.x, 0.1f);
        EXPECT_EQ(capsule->center.y, 0.2f);
        EXPECT_NEAR(box->center.z, h * scale + 1.4f, 1e-6f);
        EXPECT_EQ(box->center.y, -0.1f);
    }
}

TEST_F(DefenseHeightTest, WithoutACapsuleNothingMoves) {
    GameObject* go = GameObject::Create("defender");
    auto* anim = AddAnimator(go, {"idle"}, nlohmann::json::array({{{"name", "height"}, {"type", "float"}}}));
    auto* box = go->AddComponent<physics::BoxCollider>();
    auto* height = go->AddComponent<PlayerDefenseHeight>();
    height->bodyCollider.Reset(box);
    height->bodyCenterOffset = Vec3(0, 0, 1);
    anim->SetFloat("height", 0.7f);
    Frames(2, 0.02f);
    // The capsule handle is what switches the update on: with height 0.7 the body would otherwise
    // be at z 1.7, but it keeps its initial centre.
    EXPECT_EQ(box->center, Vec3(0));
}

TEST_F(DefenseHeightTest, ATriggerZoneStartsTheDiveOnlyForTheBallDuringTheApproach) {
    GameObject* keeperObj = GameObject::Create("keeper");
    auto* anim = AddAnimator(keeperObj, {"idle", "upRight", "midLeft"});
    auto* keeper = keeperObj->AddComponent<PlayerKeeperControl>();
    GameObject* zoneObj = GameObject::Create("zone");
    // The zone finds its keeper by looking up the hierarchy, so it has to be his child before the
    // first frame runs.
    zoneObj->transform()->SetParent(keeperObj->transform(), false);
    zoneObj->AddComponent<physics::BoxCollider>()->isTrigger = true;
    auto* zone = zoneObj->AddComponent<KeeperColliderAnim>();
    zone->animName = "upRight";
    zone->distance = 1.5f;

    GameObject* ball = GameObject::Create("ball");
    ball->SetTag("Ball");
    auto* ballCollider = ball->AddComponent<physics::SphereCollider>();
    GameObject* other = GameObject::Create("post");
    auto* otherCollider = other->AddComponent<physics::SphereCollider>();
    Frames(1, 0.02f);
    EXPECT_EQ(zone->keeperContrl.Get(), keeper) << "the keeper above the zone";

    keeper->animType = PlayerKeeperControl::kApproach;
    // The other collider comes first, because the ball's entry changes the keeper's state and the
    // tag check could no longer be seen on its own.
    zone->OnTriggerEnter(*otherCollider);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kApproach) << "only the ball";
    zone->OnTriggerEnter(*ballCollider);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDiveStart);
    EXPECT_EQ(StateOf(anim), "upRight");

    // The keeper is put back by hand and the zone gets a second clip name, so a dive started by
    // mistake would show in the animator as well as in the state.
    keeper->animType = PlayerKeeperControl::kWait;
    zone->animName = "midLeft";
    zone->OnTriggerEnter(*ballCollider);
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kWait) << "not before the approach";
    EXPECT_EQ(StateOf(anim), "upRight");
}

TEST_F(DefenseHeightTest, TheBallFlyingIntoAZoneTriggersItThroughThePhysics) {
    GameObject* keeperObj = GameObject::Create("keeper");
    AddAnimator(keeperObj, {"idle", "midLeft"});
    auto* keeper = keeperObj->AddComponent<PlayerKeeperControl>();
    keeperObj->transform()->SetPosition(Vec3(0, 0, 52));
    GameObject* zoneObj = GameObject::Create("zone");
    zoneObj->transform()->SetParent(keeperObj->transform(), false);
    auto* box = zoneObj->AddComponent<physics::BoxCollider>();
    box->isTrigger = true;
    // Centred on the keeper, the zone spans z 51.5 to 52.5 and y up to 1. The ball's centre flies
    // along that upper edge, so the lower half of the ball passes through the zone.
    box->size = Vec3(2, 2, 1);
    zoneObj->AddComponent<KeeperColliderAnim>()->animName = "midLeft";

    GameObject* ball = GameObject::Create("ball");
    ball->SetTag("Ball");
    ball->transform()->SetPosition(Vec3(0, 1, 48));
    ball->AddComponent<physics::SphereCollider>()->radius = 0.11f;
    auto* body = ball->AddComponent<physics::Rigidbody>();
    // Without gravity the ball stays at y = 1 instead of sinking on its way to the zone.
    body->useGravity = false;
    Frames(1, 0.02f);
    keeper->animType = PlayerKeeperControl::kApproach;
    // Start and centre are the same point, so the approach does not carry the keeper and his zone
    // away from the ball's path.
    keeper->startPosition = keeper->centerPosition = Vec3(0, 0, 52);
    // At 10 per second the ball moves 0.2 a step and has about 3.4 to go before its surface meets
    // the zone. That takes some 17 steps, well within the 50 allowed.
    body->SetVelocity(Vec3(0, 0, 10));
    for (int i = 0; i < 50 && keeper->animType == PlayerKeeperControl::kApproach; ++i) {
        keeper->moveTime = 0;  // hold the approach while the ball flies in
        Frames(1, 0.02f);
    }
    EXPECT_EQ(keeper->animType, PlayerKeeperControl::kDiveStart);
}

}  // namespace
