/*
 * Checks which trigger and collision callbacks arrive, in which step, on which object and with
 * what contact data. A Recorder added to an object writes its callbacks to the shared Log() as
 * lines such as "Zone: trigger-enter Ball", receiver first, and keeps the Collision of each enter
 * in its enters list. Tests set up shapes, advance with Steps, then compare the lines that Only
 * picks out. The log keeps growing during a test, so a later check sees the earlier lines too, and
 * a Recorder has to be in place before the contact it should report.
 */
#include <algorithm>

#include "PhysicsFixture.h"

using namespace physics;
using namespace physicstest;
using engine::Vec3;
using testsupport::Log;

namespace {

// Keeps the lines that start with the prefix, in log order. Searching at position 0 only means
// that "Ball" picks what the ball received, not "Zone: trigger-enter Ball", where it is the other
// party.
std::vector<std::string> Only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& line : Log())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceToBothSides) {
    auto* zone = Box("Zone", {0, 0, 5}, {4, 4, 1});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Recorder>();
    auto* ball = Ball("Ball", {0, 0, 0}, 0.2f);
    ball->useGravity = false;
    ball->gameObject()->AddComponent<Recorder>();
    ball->SetVelocity({0, 0, 5});
    // The ball covers 10 m at 0.1 m a step, while the zone spans z = 4.5 to 5.5, so both enter and
    // exit fall well inside the run.
    Steps(100);  // through the zone and far beyond
    EXPECT_EQ(Only("Zone"), (std::vector<std::string>{"Zone: trigger-enter Ball", "Zone: trigger-exit Ball"}));
    EXPECT_EQ(Only("Ball"), (std::vector<std::string>{"Ball: trigger-enter Zone", "Ball: trigger-exit Zone"}));
    EXPECT_NEAR(ball->Velocity().z, 5, 1e-4f) << "triggers do not push";
}

TEST_F(PhysicsTest, TriggerEntersInTheStepThatOverlaps) {
    auto* zone = Box("Zone", {0, 0, 1}, {4, 4, 1});  // front face at z = 0.5
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Recorder>();
    auto* ball = Ball("Ball", {0, 0, 0}, 0.2f);
    ball->useGravity = false;
    ball->SetVelocity({0, 0, 10});  // 0.2 m a step: the front reaches 0.6 after two steps
    // After this step the ball's front is at 0.2 + 0.2 = 0.4, still short of the zone's face at
    // 0.5.
    Steps(1);
    EXPECT_TRUE(Only("Zone").empty());
    Steps(1);
    EXPECT_EQ(Only("Zone"), (std::vector<std::string>{"Zone: trigger-enter Ball"}));
}

// Triggers riding on bodies are moved with them after the step, before the reports: one that joins
// a moving body later must enter in the same step as one that was there from the start.
TEST_F(PhysicsTest, ATriggerJoiningAMovingBodyLaterFollowsItInTheSameStep) {
    auto rider = [&](const std::string& name, float x) {
        auto* go = Object(name, {x, 0, 0});
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->SetVelocity({0, 0, 10});  // 0.2 m a step
        Box("Post" + name, {x, 0, 3}, {1, 1, 1})->gameObject()->AddComponent<Recorder>();  // front face at z = 2.5
        return go;
    };
    auto addTrigger = [&](engine::GameObject* go) {
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {0.4f, 0.4f, 0.4f};
    };
    auto* early = rider("Early", -5);
    auto* late = rider("Late", 5);
    addTrigger(early);
    Steps(3);
    // The body has already moved 0.6 m without a collider, so the new trigger must start from the
    // body's present pose to keep level with the early one.
    addTrigger(late);
    int earlyStep = -1, lateStep = -1;
    for (int step = 4; step <= 20; ++step) {
        Steps(1);
        const auto lines = Only("Post");
        for (const auto& line : lines) {
            // Only returns old lines again on every round, so the test for a negative value keeps
            // the first step in which the line appeared.
            if (line == "PostEarly: trigger-enter Early" && earlyStep < 0) earlyStep = step;
            if (line == "PostLate: trigger-enter Late" && lateStep < 0) lateStep = step;
        }
    }
    // The trigger's front is 0.2 * n + 0.2 after n steps: 2.4 at eleven, short of the post's face
    // at 2.5, and 2.6 at twelve.
    EXPECT_EQ(earlyStep, 12);  // the front reaches 2.6 after twelve steps
    EXPECT_EQ(lateStep, earlyStep);
}

TEST_F(PhysicsTest, StaticObjectsDoNotTriggerEachOther) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Recorder>();
    // Lies wholly inside the zone, so the log stays empty because neither object has a Rigidbody,
    // not for want of an overlap.
    Box("Post", {0, 0, 0}, {1, 1, 1});
    Steps(5);
    EXPECT_TRUE(Log().empty());
}

TEST_F(PhysicsTest, CollisionEnterCarriesContactsTagAndBodyThenExit) {
    auto* ground = Ground();
    ground->gameObject()->SetTag("Ground");
    ground->gameObject()->AddComponent<Recorder>();
    auto* ball = Ball("Ball", {0, 1.5f, 0});
    ball->gameObject()->SetTag("Ball");
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(60);
    ASSERT_EQ(rec->enters.size(), 1u);
    const Collision& c = rec->enters[0];
    EXPECT_EQ(c.collider, ground);
    EXPECT_TRUE(c.gameObject->CompareTag("Ground"));
    EXPECT_EQ(c.rigidbody, nullptr);
    // The velocity is the other side's minus the receiver's own. Falling 1 m brings the ball to
    // about -4.4 m/s, so the ground at rest appears to move at +4.4.
    EXPECT_GT(c.relativeVelocity.y, 3.f) << "the ground rises towards the falling ball";
    ASSERT_FALSE(c.contacts.empty());
    for (const auto& p : c.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "from the ground towards the ball";
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_NEAR(p.point.x, 0, 0.05f);
        EXPECT_EQ(p.thisCollider, ball->GetComponent<Collider>());
        EXPECT_EQ(p.otherCollider, ground);
    }
    auto* groundRec = ground->GetComponent<Recorder>();
    ASSERT_EQ(groundRec->enters.size(), 1u);
    EXPECT_EQ(groundRec->enters[0].rigidbody, ball);
    // Normals point towards the receiver, so the ground sees the same contact with the opposite
    // sign.
    EXPECT_NEAR(groundRec->enters[0].contacts.at(0).normal.y, -1, 1e-3f);
    EXPECT_EQ(Only("Ball"), (std::vector<std::string>{"Ball: collision-enter Ground"})) << "resting does not flicker";

    ball->SetVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(Only("Ball"), (std::vector<std::string>{"Ball: collision-enter Ground", "Ball: collision-exit Ground"}));
    EXPECT_EQ(Only("Ground").back(), "Ground: collision-exit Ball");
}

TEST_F(PhysicsTest, ChildCollidersFormOneCompoundBody) {
    Ground();
    // A body with no collider of its own and two feet on child objects, one scaled.
    auto* root = Object("Table", {0, 3, 0});
    auto* body = root->AddComponent<Rigidbody>();
    auto* rec = root->AddComponent<Recorder>();
    auto* left = Object("Left", {-1, 3, 0});
    left->transform()->SetParent(root->transform());
    left->AddComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
    auto* right = Object("Right", {1, 3, 0});
    right->transform()->SetParent(root->transform());
    // Doubles the 1 m box to 2 m, so this foot ends 1 m below the root and the left one 0.5 m
    // below. With the root at 3 m, the long foot has 2 m to fall.
    right->transform()->SetLocalScale({1, 2, 1});  // reaches 0.5 m lower
    auto* rightBox = right->AddComponent<BoxCollider>();
    rightBox->size = {0.5f, 1, 0.5f};
    EXPECT_EQ(rightBox->AttachedRigidbody(), body);
    EXPECT_EQ(root->GetComponent<Rigidbody>(), body);

    Steps(40);  // about 3 m of fall: the long foot (2 m up) lands first
    ASSERT_GE(rec->enters.size(), 1u);
    // The callback arrives on the root, which has no collider, so thisCollider is the only way to
    // tell which foot landed.
    EXPECT_EQ(rec->enters[0].contacts.at(0).thisCollider, rightBox) << "the child that touched";
    EXPECT_EQ(Only("Table").front(), "Table: collision-enter Ground");
    // The children move with the body and stay where they are on it.
    EXPECT_NEAR(right->transform()->LocalPosition().x, 1, 1e-4f);
    EXPECT_LT(root->transform()->Position().y, 2.2f);
    Steps(200);
    EXPECT_GT(root->transform()->Position().y, 0.5f) << "rests on its feet, not fallen through";
}

TEST_F(PhysicsTest, FastBallIsCaughtByAThinWallOnlyWithContinuousDetection) {
    struct Case {
        CollisionDetection mode;
        bool stopped;
    };
    for (const Case c : {Case{CollisionDetection::Continuous, true}, Case{CollisionDetection::Discrete, false}}) {
        auto* wall = Box("Wall", {0, 0, 5}, {4, 4, 0.12f});
        auto* ball = Ball("Ball", {0, 0, 0}, 0.11f);
        ball->useGravity = false;
        ball->collisionDetection = c.mode;
        // Discrete detection looks only at the end of each step: at z = 4.8 the ball's front is at
        // 4.91, before the wall's face at 4.94, and at 5.4 its back is at 5.29, past the far face
        // at 5.06. No step ends in an overlap.
        ball->SetVelocity({0, 0, 30});  // 0.6 m a step, five times the wall's thickness
        Steps(20);
        const float z = ball->transform()->Position().z;
        EXPECT_EQ(z < 5, c.stopped) << static_cast<int>(c.mode) << " z=" << z;
        engine->DestroyImmediate(ball->gameObject());
        engine->DestroyImmediate(wall->gameObject());
    }
}

TEST_F(PhysicsTest, CallbacksMayDestroyAndDisableSafely) {
    // A listener that switches off the other collider and destroys itself in its callbacks.
    struct Breaker : engine::Component, CollisionListener {
        void OnTriggerEnter(Collider& other) override {
            other.SetEnabled(false);
            // Destroy does not take effect on the spot: the zone must still get its callback for
            // the second ball in the same step, and is gone only when looked up later.
            engine::Engine::Current().Destroy(gameObject());
            Log().push_back("hit " + other.Name());
        }
    };
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Breaker>();
    auto* a = Ball("A", {0, 0, 0}, 0.2f);
    // With radii of 0.2 and centres 0.5 apart the balls do not touch each other, so the zone is
    // all they meet.
    auto* b = Ball("B", {0.5f, 0, 0}, 0.2f);
    a->useGravity = b->useGravity = false;
    Steps(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"hit A", "hit B"})) << "both balls, in the order they joined";
    Steps(3);
    EXPECT_EQ(engine->Find("Zone"), nullptr);
    EXPECT_FALSE(a->GetComponent<Collider>()->Enabled());
}

}  // namespace

namespace {

TEST_F(PhysicsTest, TriggerOnAMovingBodysChildReportsToTheBody) {
    // A keeper (kinematic) with a hand trigger on a child sweeps across a resting ball.
    auto* keeper = Object("Keeper", {-3, 1, 0});
    auto* body = keeper->AddComponent<Rigidbody>();
    body->isKinematic = true;
    keeper->AddComponent<CapsuleCollider>();
    keeper->AddComponent<Recorder>();
    auto* hand = Object("Hand", {-3, 0, 1});
    hand->transform()->SetParent(keeper->transform());
    auto* handBox = hand->AddComponent<BoxCollider>();
    handBox->isTrigger = true;
    handBox->size = {0.4f, 0.4f, 0.4f};
    EXPECT_EQ(handBox->AttachedRigidbody(), body);
    auto* ball = Ball("Ball", {0, 0, 1}, 0.11f);
    ball->useGravity = false;
    ball->gameObject()->AddComponent<Recorder>();
    body->SetVelocity({3, 0, 0});
    Steps(100);  // the hand passes over the ball, the keeper's body passes 1 m behind it
    // The hand has no body of its own, so its events go to the keeper that carries it, while the
    // ball is told the name of the collider's object, Hand.
    EXPECT_EQ(Only("Keeper"), (std::vector<std::string>{"Keeper: trigger-enter Ball", "Keeper: trigger-exit Ball"}));
    EXPECT_EQ(Only("Ball"), (std::vector<std::string>{"Ball: trigger-enter Hand", "Ball: trigger-exit Hand"}));
    EXPECT_NEAR(glm::length(ball->Velocity()), 0, 1e-6f) << "the hand does not push";
}

}  // namespace
