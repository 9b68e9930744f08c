/*
 * Exercises the link between engine objects and the simulated world: which colliders take part,
 * how edits to them arrive there, and how bodies come to rest, pause and resume. Most tests place
 * objects, run fixed steps of 0.02 s and compare positions, ray hits or the shared callback log. A
 * separate scene is run repeatedly in engines of its own and hashed to show that equal input gives
 * equal motion, and the last test builds its objects from JSON.
 */
#include <cstring>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/engine/ContentLoader.h"

using namespace physics;
using namespace physicstest;
using engine::Vec3;

namespace {

// A hit on some other collider counts as false too, so a negative check alone does not prove that
// the way is clear. The collider is read only after a hit.
bool Hits(const Vec3& origin, const Vec3& dir, const std::string& name) {
    RaycastHit hit;
    return Physics::Raycast(origin, dir, hit) && hit.collider->Name() == name;
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreInTheWorld) {
    auto* wall = Box("Wall", {0, 0, 5}, {4, 4, 1});
    const Vec3 o(0), fwd(0, 0, 1);
    EXPECT_TRUE(Hits(o, fwd, "Wall")) << "queries see a collider before any step";
    // No step runs between the switches below, so each query has to pick up the latest enabled and
    // active state by itself.
    wall->SetEnabled(false);
    EXPECT_FALSE(Hits(o, fwd, "Wall"));
    wall->SetEnabled(true);
    EXPECT_TRUE(Hits(o, fwd, "Wall"));
    wall->gameObject()->SetActive(false);
    EXPECT_FALSE(Hits(o, fwd, "Wall"));
    wall->gameObject()->SetActive(true);
    EXPECT_TRUE(Hits(o, fwd, "Wall"));
    engine->Destroy(wall->gameObject());
    Steps(1);
    EXPECT_FALSE(Hits(o, fwd, "Wall"));
}

TEST_F(PhysicsTest, DisabledAndDestroyedCollidersStopBlocking) {
    struct Case {
        const char* what;
        // A plain function pointer cannot capture the fixture's engine, so the engine is handed in
        // as an argument.
        void (*remove)(engine::Engine&, BoxCollider*);
    };
    const Case cases[] = {
        {"disabled", [](engine::Engine&, BoxCollider* c) { c->SetEnabled(false); }},
        {"deactivated", [](engine::Engine&, BoxCollider* c) { c->gameObject()->SetActive(false); }},
        {"destroyed", [](engine::Engine& e, BoxCollider* c) { e.Destroy(c->gameObject()); }},
        {"collider destroyed", [](engine::Engine& e, BoxCollider* c) { e.Destroy(c); }},
    };
    for (const auto& c : cases) {
        auto* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
        auto* ball = Ball("Ball", {0, 0.5f, 0});
        Steps(20);
        // Makes sure that the ball really rests on the floor (top at 0, radius 0.5) before the
        // floor goes; otherwise the fall below would prove nothing.
        ASSERT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f) << c.what;
        c.remove(*engine, floor);
        // 40 steps are 0.8 s, in which a free fall covers about 3.1 m, well past the -1 limit.
        Steps(40);
        EXPECT_LT(ball->transform()->Position().y, -1.f) << c.what;
        // The cases share one engine, so ball and floor must be gone before the next round.
        // Destroying just the collider, for instance, leaves the Floor object behind.
        engine->DestroyImmediate(ball->gameObject());
        if (engine->Find("Floor")) engine->DestroyImmediate(engine->Find("Floor"));
        // An inactive floor is not found by name; clear it through the object list.
        for (auto* go : engine->AllObjects())
            if (go->Name() == "Floor") engine->DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, DeactivatedBodyStopsAndKeepsItsVelocityForLater) {
    auto* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    ball->SetVelocity({1, 0, 0});
    Steps(10);
    ball->gameObject()->SetActive(false);
    // Read after the deactivation, so it is the place where the body must stay, compared exactly
    // below.
    const Vec3 at = ball->transform()->Position();
    Steps(10);
    EXPECT_EQ(ball->transform()->Position(), at);
    ball->gameObject()->SetActive(true);
    Steps(10);
    // The velocity of 1 m/s is not set again: 10 steps of 0.02 s must add 0.2 m to x.
    EXPECT_NEAR(ball->transform()->Position().x, at.x + 10 * kStep, 1e-4f);
}

TEST_F(PhysicsTest, MovingStaticAndTriggerCollidersMovesThemInTheWorld) {
    auto* floor = Box("Floor", {0, -0.5f, 0}, {2, 1, 2});
    auto* ball = Ball("Ball", {10, 3, 0});
    floor->transform()->SetPosition({10, -0.5f, 0});  // slid under the ball
    // The ball falls 2.5 m in about 0.7 s; the 2 s run here leaves time to settle.
    Steps(100);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
    // These rays pass through the floor's mid height at its new place and at its old one, so a
    // copy left behind would be found.
    EXPECT_TRUE(Hits({10, -0.5f, 5}, {0, 0, -1}, "Floor"));
    EXPECT_FALSE(Hits({0, -0.5f, 5}, {0, 0, -1}, "Floor"));

    auto* zone = Box("Zone", {0, 20, 0}, {1, 1, 1});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Recorder>();
    // The zone first spends a step far above the ball, so the single enter in the log can come
    // only from the move.
    Steps(1);
    zone->transform()->SetPosition(ball->transform()->Position());
    Steps(1);
    EXPECT_EQ(testsupport::Log(), (std::vector<std::string>{"Zone: trigger-enter Ball"}));
}

TEST_F(PhysicsTest, ChangedShapeSizesTakeEffect) {
    Ground();
    auto* ball = Ball("Ball", {0, 3, 0});
    Steps(150);
    ASSERT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
    // The ball now reaches 0.5 into the ground and has to be pushed out until its centre is at 1.
    // It has lain still for a while, so it is woken to make the solver deal with it.
    ball->GetComponent<SphereCollider>()->radius = 1;
    ball->WakeUp();
    Steps(50);
    EXPECT_NEAR(ball->transform()->Position().y, 1.f, 0.03f);
    auto* ground = engine->Find("Ground");
    // Scaling works about the object's centre at y = -0.5: a height of 3 reaches from -2 to 1, and
    // the ball of radius 1 ends at 2.
    ground->transform()->SetLocalScale({1, 3, 1});  // top now at 1
    ball->WakeUp();
    Steps(50);
    EXPECT_NEAR(ball->transform()->Position().y, 2.f, 0.05f);
}

TEST_F(PhysicsTest, EachEngineHasItsOwnWorld) {
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    Physics::SetGravity({0, 1, 0});
    {
        // The static Physics calls act on the current engine. Inside this block they must see an
        // empty world with default gravity, and after it the first engine's wall and changed
        // gravity again.
        engine::Engine other;  // current while it lives
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
        EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
    }
    EXPECT_TRUE(Hits(Vec3(0), {0, 0, 1}, "Wall"));
    EXPECT_EQ(Physics::Gravity(), Vec3(0, 1, 0));
}

// A small game: a ball bouncing between walls, over boxes and a kinematic sweeper. The hash covers
// every body's pose and velocity bit for bit.
uint64_t RunScene(int steps) {
    // A local engine for each run, so nothing carries over from one run to the next.
    engine::Engine e;
    auto place = [](const std::string& name, const Vec3& p) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go;
    };
    place("Ground", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {30, 1, 30};
    for (int i = 0; i < 4; ++i) {
        // Walls 0 and 1 stand at x = -6 and 6 and are long in z; walls 2 and 3 stand at z = -6 and
        // 6 and are long in x.
        auto* wall = place("Wall", {i < 2 ? (i ? 6.f : -6.f) : 0.f, 1, i >= 2 ? (i == 3 ? 6.f : -6.f) : 0.f});
        wall->AddComponent<BoxCollider>()->size = i < 2 ? Vec3(0.5f, 2, 12) : Vec3(12, 2, 0.5f);
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        // Positions, turns and masses all differ with i, which gives uneven contacts. Crate 5, for
        // example, starts at (2, 2.5, 1), turned by 75 degrees, with mass 6.
        auto* go = place("Crate", {-3.f + i, 0.5f + (i % 3), (i % 2) ? 1.f : -1.f});
        go->AddComponent<BoxCollider>()->size = Vec3(0.8f);
        go->transform()->SetEulerAngles({0, 15.f * i, 0});
        auto* b = go->AddComponent<Rigidbody>();
        b->mass = 1 + i;
        bodies.push_back(b);
    }
    auto* ball = place("Ball", {0, 2, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* rb = ball->AddComponent<Rigidbody>();
    // At about 17 m/s the ball covers some 0.34 m a step, more than its own radius of 0.3.
    rb->collisionDetection = CollisionDetection::Continuous;
    rb->SetVelocity({14, 3, 9});
    rb->SetAngularVelocity({0, 20, 0});
    bodies.push_back(rb);
    auto* sweeper = place("Sweeper", {-5, 0.5f, 3});
    sweeper->AddComponent<CapsuleCollider>()->direction = 2;
    auto* kin = sweeper->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    kin->SetVelocity({2, 0, 0});
    bodies.push_back(kin);

    for (int i = 0; i < steps; ++i) e.Step(kStep);
    uint64_t h = 1469598103934665603ull;
    // Works on the raw bits, so a difference in the last bit, or between 0 and -0, changes the
    // hash. The multiplication makes the order of the values count, and unsigned overflow simply
    // wraps.
    auto mix = [&h](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (auto* b : bodies) {
        const Vec3 p = b->transform()->Position(), v = b->Velocity();
        const engine::Quat q = b->transform()->Rotation();
        // Spin is not mixed in directly; it shows through the rotation it has produced.
        for (float f : {p.x, p.y, p.z, v.x, v.y, v.z, q.w, q.x, q.y, q.z}) mix(f);
    }
    return h;
}

TEST(PhysicsDeterminism, IdenticalWorldsGiveIdenticalStates) {
    // This test does not use the fixture, so it has to register the component types itself.
    RegisterPhysicsTypes();
    const uint64_t first = RunScene(500);
    EXPECT_EQ(RunScene(500), first);
    // Guards against a hash that is constant or a scene that has come to rest: one step fewer must
    // give another value.
    EXPECT_NE(RunScene(499), first) << "the hash does see the motion";
}

TEST_F(PhysicsTest, SceneContentPlacesBodiesAndColliders) {
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Goal", "position": [0, 1, 8], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [6, 2, 1], "center": [0, 0.5, 0]}]},
      {"name": "Ball", "position": [0, 0.11, 0], "components": [
        {"type": "SphereCollider", "radius": 0.11},
        {"type": "Rigidbody", "mass": 0.45, "drag": 0.1, "angularDrag": 0.2, "useGravity": true,
         "isKinematic": false, "collisionDetection": "Continuous"}]},
      {"name": "Keeper", "position": [0, 1, 7], "components": [
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 1},
        {"type": "Rigidbody", "isKinematic": true}]},
      {"name": "Touch", "components": [{"type": "BoxCollider2D", "size": [300, 200], "offset": [10, -5]}]}
    ]})"),
                                  "scenes/test.json", nullptr);
    // The fields are read back before anything moves, with values chosen per object so that a key
    // that was ignored or mixed up would show.
    auto* ball = engine->Find("Ball")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(ball->mass, 0.45f);
    EXPECT_FLOAT_EQ(ball->drag, 0.1f);
    EXPECT_FLOAT_EQ(ball->angularDrag, 0.2f);
    EXPECT_EQ(ball->collisionDetection, CollisionDetection::Continuous);
    EXPECT_TRUE(engine->Find("Keeper")->GetComponent<Rigidbody>()->isKinematic);
    auto* capsule = engine->Find("Keeper")->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    auto* goal = engine->Find("Goal")->GetComponent<BoxCollider>();
    EXPECT_TRUE(goal->isTrigger);
    EXPECT_EQ(goal->center, Vec3(0, 0.5f, 0));
    auto* touch = engine->Find("Touch")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(touch->size, engine::Vec2(300, 200));
    EXPECT_EQ(touch->offset, engine::Vec2(10, -5));

    // Kicked from the spot: through the keeper's gap beside him and into the goal trigger.
    goal->gameObject()->AddComponent<Recorder>();
    // The ball gets to the goal's front at z = 7.5 after roughly 0.6 s. By then it is about 1.2 to
    // the side, clear of the keeper's 0.3 radius, and still above the trigger's lower edge at y =
    // 0.5, which its centre offset lifts off the ground.
    ball->SetVelocity({2, 4, 12});
    Steps(60);
    // Must be an ASSERT, since front() on an empty log is undefined. Only the first entry is
    // compared, because the ball may leave the goal again within the 60 steps.
    ASSERT_FALSE(testsupport::Log().empty());
    EXPECT_EQ(testsupport::Log().front(), "Goal: trigger-enter Ball");
}

}  // namespace
