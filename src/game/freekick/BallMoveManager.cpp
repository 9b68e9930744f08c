#include "game/freekick/BallMoveManager.h"

#include "game/audio/KvUtilitySound.h"
#include "game/freekick/BallFlightMath.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kStepsPerSecond = 50;  // one step of 50 x v gives a body of mass 1 the velocity v

void Send(const char* event) {
    if (fsm::StateGraphRunner* machine = bridge::SubMachine()) machine->SendEvent(event);
}

// Whether the step from `a` to `b` comes near any goal mouth. A ray through the whole world costs
// a shape test per collider; a ball far from the goal is ruled out by the goal's box alone (the
// ray cannot hit a collider whose bounds the step's box does not reach).
bool StepNearGoalMouth(const engine::Vec3& a, const engine::Vec3& b) {
    constexpr float kSlack = 0.01f;
    const engine::Vec3 lo = glm::min(a, b) - kSlack, hi = glm::max(a, b) + kSlack;
    for (engine::GameObject* goal : engine::Engine::Current().FindGameObjectsWithTag("Goalin"))
        for (const physics::Collider* c : goal->GetComponents<physics::Collider>()) {
            const engine::Bounds box = c->WorldBounds();
            const engine::Vec3 bMin = box.Min(), bMax = box.Max();
            if (lo.x <= bMax.x && hi.x >= bMin.x && lo.y <= bMax.y && hi.y >= bMin.y && lo.z <= bMax.z &&
                hi.z >= bMin.z)
                return true;
        }
    return false;
}
}  // namespace

void BallMoveManager::ShootBall(const engine::Vec3& target, float speed, float spinDegrees,
                                float rangeOffset) {
    spin = spinDegrees;
    count = 0;
    rb.Reset(GetComponent<physics::Rigidbody>());

    // Face the target, upright.
    engine::Transform* t = transform();
    engine::Vec3 toTarget = target - t->Position();
    toTarget.y = 0;
    if (glm::dot(toTarget, toTarget) > 0) t->SetRotation(engine::LookRotation(toTarget));

    if (GameData::currentGameMode == KvGameMode::Dribble) speed *= 2;
    const engine::Vec3 v = FindBallVelocity(t->Position(), target, speed, rangeOffset);
    isCurve = true;
    isTracking = true;
    isGoain = false;
    if (rb) {
        rb->AddForce(v * kStepsPerSecond);
        prePosition = rb->Position();
    } else {
        prePosition = t->Position();
    }

    const engine::Vec3 ball = t->Position();
    engine::GameObject* keeper = GameData::keeperObj.Get();
    const engine::Vec3 keeperPos = keeper ? keeper->transform()->Position() : ball;
    indexA = engine::Vec2(keeperPos.x, keeperPos.z);
    indexB = engine::Vec2(ball.x, ball.z);
    indexC = engine::Vec2(target.x, target.z);
    const kick::KeeperLine line = kick::KeeperDistanceToPath(keeperPos, ball, target);
    lenA = line.lenA;
    lenB = line.lenB;
    lenC = line.lenC;
    indexF1 = line.indexF1;
    lenH = line.lenH;
    if (auto* control = keeper ? keeper->GetComponent<PlayerKeeperControl>() : nullptr)
        control->ShootInfo(totalFlightTime, lenH);
}

engine::Vec3 BallMoveManager::FindBallVelocity(const engine::Vec3& startPosition,
                                               const engine::Vec3& finalPosition, float speed,
                                               float rangeOffset) {
    // From facing the target to facing the launch direction: the ball's right is now the side the
    // bending force pushes towards (negative force: its left).
    transform()->Rotate(engine::Vec3(0, spin, 0), engine::Space::Self);
    _curveDir = transform()->Right();
    const kick::BallLaunch launch = kick::ComputeBallLaunch(startPosition, finalPosition, speed, spin,
                                                            rangeOffset, physics::Physics::Gravity().y);
    curvePow = launch.curvePow;
    maxYPos = launch.maxYPos;
    timeToMax = launch.timeToMax;
    totalFlightTime = launch.totalFlightTime;
    return launch.velocity;
}

void BallMoveManager::FixedUpdate() {
    if (isCurve) {
        count += 1;
        if (rb) rb->AddForce(curvePow * _curveDir);
    }
    if (!isTracking || isGoain) return;
    const engine::Vec3 now = rb ? rb->Position() : transform()->Position();
    const float moved = glm::length(now - prePosition);
    if (moved > kSkipDistance && StepNearGoalMouth(prePosition, now)) {
        // A fast ball can pass the goal trigger between two steps without touching it: look back
        // along the step for the goal mouth.
        const engine::Ray back(now, prePosition - now);
        for (const physics::RaycastHit& hit : physics::Physics::RaycastAll(back, moved)) {
            if (hit.collider && hit.collider->gameObject()->CompareTag("Goalin")) {
                isCurve = false;
                Goal(hit.point);
                break;
            }
        }
    }
    prePosition = now;
}

void BallMoveManager::Goal(const engine::Vec3& where) {
    isTracking = false;
    isGoain = true;
    GameData::lastGoalPoint = where;
    Send("GOALIN");
}

void BallMoveManager::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject* obj = other.gameObject();
    if (obj->CompareTag("Wall")) {
        if (!isGoain) Send("NOGOAL");
    } else if (obj->CompareTag("Goalin")) {
        isCurve = false;
        if (!isGoain) Goal(transform()->Position());
    } else if (obj->CompareTag("Fence")) {
        if (GameData::currentGameStyle == KvGameStyle::Vs) Send("FENCE");
    }
}

void BallMoveManager::OnCollisionEnter(const physics::Collision& collision) {
    if (isCurve && count > kIgnoredContactSteps) {
        isCurve = false;
        Send("NOGOAL");
    }
    for (const physics::ContactPoint& contact : collision.contacts) {
        engine::GameObject* obj =
            contact.otherCollider ? contact.otherCollider->gameObject() : collision.gameObject;
        if (obj && (obj->CompareTag("Defense") || obj->CompareTag("Keeper"))) {
            KvUtility::soundPopAtOrigin("pass");
            KvUtility::soundPopAtOrigin("goalFailed");
        }
    }
}
