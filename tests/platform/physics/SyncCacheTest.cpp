// Colliders keep their last shape between steps: changes made directly to fields or to the
// transforms above must reach the next step or query.
#include <functional>

#include "PhysicsFixture.h"
#include "platform/engine/Math.h"

using namespace physics;
using namespace physicstest;
using engine::Vec3;

namespace {

// Distance along +z from z = -10 to the first thing hit on the z axis, or -1.
float HitDistance() {
    RaycastHit hit;
    return Physics::Raycast(Vec3(0, 0, -10), Vec3(0, 0, 1), hit, 100) ? hit.distance : -1.f;
}

TEST_F(PhysicsTest, ShapesFollowFieldsAndTransformsChangedBetweenQueries) {
    auto* parent = Object("parent", Vec3(0));
    BoxCollider* box = Box("box", Vec3(0), Vec3(2));
    box->transform()->SetParent(parent->transform());
    EXPECT_NEAR(HitDistance(), 9, 1e-4f);

    struct Case {
        const char* what;
        std::function<void()> change;
        float distance;
    };
    const std::vector<Case> cases = {
        {"size set directly", [&] { box->size = Vec3(4); }, 8},
        {"centre set directly", [&] { box->center = Vec3(0, 0, 1); }, 9},
        {"parent moved", [&] { parent->transform()->SetPosition(Vec3(0, 0, 2)); }, 11},
        {"parent scaled", [&] { parent->transform()->SetLocalScale(Vec3(0.5f)); }, 11.5f},
        {"moved off the axis", [&] { box->transform()->SetLocalPosition(Vec3(20, 0, 0)); }, -1},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_NEAR(HitDistance(), c.distance, 1e-4f) << c.what;
    }
}

}  // namespace
