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
float HitDistance(float x = 0) {
    RaycastHit hit;
    return Physics::Raycast(Vec3(x, 0, -10), Vec3(0, 0, 1), hit, 100) ? hit.distance : -1.f;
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

// Each kind compares its own fields to tell that it is unchanged: a field left out would keep the old
// shape. Every field of the spheres and capsules is changed here, and both what rays see and the
// world's object (a trigger probe beside it, 1.35 m off along x) must follow.
TEST_F(PhysicsTest, SphereAndCapsuleFieldsChangedDirectlyReachRaysAndTheWorld) {
    struct Case {
        const char* what;
        std::function<Collider*(engine::GameObject*)> make;
        std::function<void(Collider*)> change;
        float before, after;  // ray distance along z, -1 for a miss
    };
    const std::vector<Case> cases = {
        {"sphere radius", [](auto* go) { return go->template AddComponent<SphereCollider>(); },
         [](Collider* c) { static_cast<SphereCollider*>(c)->radius = 1.5f; }, 9.5f, 8.5f},
        {"sphere centre", [](auto* go) { return go->template AddComponent<SphereCollider>(); },
         [](Collider* c) { c->center = Vec3(1, 0, 0); }, 9.5f, -1},
        {"capsule height",
         [](auto* go) {
             auto* c = go->template AddComponent<CapsuleCollider>();
             c->height = 1;
             c->direction = 0;
             return c;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->height = 4; }, 9.5f, 9.5f},
        {"capsule direction",
         [](auto* go) {
             auto* c = go->template AddComponent<CapsuleCollider>();
             c->height = 4;
             c->direction = 2;
             return c;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->direction = 0; }, 8, 9.5f},
        {"capsule radius",
         [](auto* go) {
             auto* c = go->template AddComponent<CapsuleCollider>();
             c->height = 4;
             c->direction = 2;
             return c;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->radius = 1.5f; }, 8, 8},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const float x = 10.f * static_cast<float>(i);
        Collider* shape = k.make(Object(k.what, Vec3(x, 0, 0)));
        Rigidbody* probe = Ball("probe", Vec3(x + 1.6f, 0, 0), 0.25f);
        probe->isKinematic = true;
        probe->GetComponent<SphereCollider>()->isTrigger = true;
        probe->gameObject()->AddComponent<Recorder>();
        Steps(2);
        EXPECT_NEAR(HitDistance(x), k.before, 1e-4f) << k.what;
        EXPECT_TRUE(testsupport::Log().empty()) << k.what;
        k.change(shape);
        Steps(2);
        EXPECT_NEAR(HitDistance(x), k.after, 1e-4f) << k.what;
        EXPECT_EQ(testsupport::Log(), std::vector<std::string>{std::string("probe: trigger-enter ") + k.what})
            << k.what;
        testsupport::Log().clear();
    }
}

}  // namespace
