/*
 * Runs the keeper's dive as a state machine on animType, stepped once per Update. ShootInfo(time,
 * move) gathers the kick from GameData, lets KeeperDive::Plan choose the animation, start time,
 * end point and arc, and enters the wait state. Update then leads through a turn or an approach
 * into the dive and back to standing. The timed states share moveTime as their clock, and
 * startPosition serves both as the spot a standing keeper is pinned to and as the beginning of the
 * approach and dive paths.
 */
#include "game/freekick/PlayerKeeperControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/freekick/DefenseManager.h"
#include "game/freekick/KeeperMatchup.h"
#include "game/freekick/KeeperOutfit.h"
#include "game/match/GameData.h"
#include "platform/engine/Time.h"

namespace {

// Degrees from 0 to 360, measured from +z towards +x: (1, 0, 0) gives 90, and (-1, 0, 0) gives
// -90, which wraps to 270.
float YawOf(const engine::Vec3& localDirection) {
    float yaw = std::atan2(localDirection.x, localDirection.z) * engine::kRad2Deg;
    if (yaw < 0) yaw += 360;
    return yaw;
}

}  // namespace

void PlayerKeeperControl::Awake() {
    if (!tf) tf.Reset(gameObject());
    if (!charAnim) charAnim.Reset(tf->GetComponentInChildren<engine::Animator>(true));
}

void PlayerKeeperControl::Start() {
    if (DefenseManager* wall = DefenseManager::Instance()) KeeperOutfit::Dress(*Body()->gameObject(), wall->GetKeeperOutfit());
    keeperLevel = 1;
}

engine::Transform* PlayerKeeperControl::Body() const {
    return tf ? tf->transform() : transform();
}

void PlayerKeeperControl::Play(const std::string& state) {
    if (charAnim) charAnim->Play(state);
}

void PlayerKeeperControl::SetPosition(const engine::Vec3& p) {
    Play("idle");
    // Must be cleared along with the idle state, because PlaySideAnim ignores a type equal to the
    // stored one.
    sideAniType = 0;
    engine::Transform* body = Body();
    body->SetPosition(p);
    if (engine::GameObject* ball = GameData::ballObj.Get()) body->LookAt(ball->transform()->Position());
    // Update writes startPosition back in every standing frame, so moving the body alone would be
    // undone.
    startPosition = p;
    animType = kStand;
    // A reach left over from the last dive must not carry into the next kick.
    SetHandWeights(0, 0);
}

void PlayerKeeperControl::ShootInfo(float time, float move) {
    engine::Transform* body = Body();
    const engine::Vec3 target = GameData::endPoint;

    float yaw;
    // Both branches measure the target's yaw in the keeper's own frame; the second does it without
    // turning a helper object.
    if (dirTf) {
        dirTf->transform()->LookAt(target);
        yaw = dirTf->transform()->LocalEulerAngles().y;
    } else {
        yaw = YawOf(body->InverseTransformDirection(target - body->Position()));
    }

    const KeeperMatchup matchup =
        KeeperMatchups::For(GameData::currentGameStyle, GameData::isKeeperPlay, KeeperMatchups::UserStats(),
                            KeeperMatchups::OpponentStats(), keeperLevel);
    // Only a versus match takes the level from the matchup; in other styles keeperLevel stays as
    // it was before the kick.
    if (GameData::currentGameStyle == KvGameStyle::Vs) keeperLevel = matchup.keeperLevel;

    KeeperDiveInput in;
    // A target straight ahead has yaw 0 and enters CalcAngle180 as 180; one to his right, at yaw
    // 90, enters as 270.
    in.sideAngle = CalcAngle180(yaw + 180);
    in.move = move;
    in.spin = GameData::playerSpin;
    in.target = target;
    in.flightTime = time;
    in.keeperPosition = body->Position();
    in.keeperRight = body->Right();
    in.kickStrength = matchup.kickStrength;
    in.keeperLevel = keeperLevel;
    _plan = KeeperDive::Plan(in);

    animName = _plan.animName;
    moveDis = _plan.moveDis;
    addHeight = _plan.addHeight;
    hitTime = _plan.hitTime;
    endPosition = _plan.endPosition;
    _fooled = _plan.fooled;
    animType = kWait;
    moveTime = 0;
}

void PlayerKeeperControl::ShootInfo() {
    animType = kApproach;
}

void PlayerKeeperControl::AnimationPlay(const std::string& name, float /*dis*/) {
    // kApproach is the only state above kDive, so a zone touched while he stands, waits, turns or
    // already dives changes nothing.
    if (animType <= kDive) return;
    animType = kDiveStart;
    moveTime = 0;
    Play(name);
}

void PlayerKeeperControl::ActiveKeeper() {
    animType = kWait;
    _isTouched = false;
}

void PlayerKeeperControl::DeactiveKeeper() {
    animType = kStand;
}

void PlayerKeeperControl::PlaySideAnim(int type) {
    static const char* const kNames[] = {"idle", "moveRight", "moveLeft"};
    // The range check must come before the lookup, since type indexes kNames directly.
    if (type == sideAniType || type < 0 || type > 2) return;
    sideAniType = type;
    if (charAnim) charAnim->CrossFadeInFixedTime(kNames[type], 0.1f);
}

void PlayerKeeperControl::SetKeeperDirbblePosition() {
    engine::Transform* body = Body();
    body->SetLocalPosition(engine::Vec3(0, 0, 14.5f));
    body->SetLocalEulerAngles(engine::Vec3(0, 180, 0));
    // The placement above is relative to the parent, but the standing state writes startPosition
    // as a world position, so it is read back in world space.
    startPosition = body->Position();
}

// Both ways into a dive (turning on the spot or walking to the centre first) take the turn time.
void PlayerKeeperControl::DiveAfterTurn() {
    if (moveTime < kTurnTime) return;
    moveTime = 0;
    // Follow trails the planned path, so the dive starts from where he really is; using the
    // planned point would make him jump.
    startPosition = Body()->Position();
    animType = kDive;
}

void PlayerKeeperControl::TurnToField(float dt) {
    engine::Transform* body = Body();
    const engine::Quat facing = engine::LookRotation(engine::Vec3(0, 0, -1));
    // The share applies to the turn still left, so he slows as he nears the facing: a dt of 0.02
    // gives 0.084, about 8% of the rest.
    body->SetRotation(engine::Slerp(body->Rotation(), facing, dt * kTurnRate));
}

void PlayerKeeperControl::Follow(const engine::Vec3& planned, float dt) {
    engine::Transform* body = Body();
    const engine::Vec3 p = body->Position();
    // With speed 10, a dt of 0.02 closes 20% of the gap. The clamp keeps a frame longer than 0.1 s
    // from carrying him past the planned point.
    body->SetPosition(p + (planned - p) * std::clamp(dt * speed, 0.f, 1.f));
}

void PlayerKeeperControl::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform* body = Body();
    switch (animType) {
        case kStand:
            body->SetPosition(startPosition);
            break;
        case kWait: {
            moveTime += dt;
            if (moveTime < hitTime) break;
            moveTime = 0;
            // The animation starts here for both ways into the dive; DiveAfterTurn changes only
            // the movement and plays nothing.
            Play(animName);
            const engine::Vec3 d = endPosition - body->Position();
            // Compares squared lengths: an end point 4 units away gives 16 and he dives from the
            // spot, while 5 units gives 25 and he approaches first.
            if (glm::dot(d, d) < kNearDive) {
                animType = kDiveStart;
            } else {
                startPosition = body->Position();
                // The approach heads for the middle of the goal, x 0 on the ground, at the depth
                // of the kick's target.
                centerPosition = engine::Vec3(0, 0, GameData::endPoint.z);
                animType = kApproach;
            }
            break;
        }
        case kDiveStart:
            moveTime += dt;
            TurnToField(dt);
            DiveAfterTurn();
            break;
        case kApproach: {
            moveTime += dt;
            const float t = std::clamp(moveTime / kTurnTime, 0.f, 1.f);
            Follow(startPosition + (centerPosition - startPosition) * t, dt);
            TurnToField(dt);
            DiveAfterTurn();
            break;
        }
        case kDive: {
            moveTime += dt;
            const float t = std::clamp(moveTime / kDiveTime, 0.f, 1.f);
            Follow(startPosition + (endPosition - startPosition) * t, dt);
            if (addHeight > 0) {
                // One arc over the dive; held at the ground once the dive time is up.
                engine::Vec3 p = body->Position();
                // The height is set, not added, so it replaces what Follow gave. With addHeight
                // 1.2 he is at 1.2 halfway, after 0.2 s, and back at 0 after 0.4 s.
                p.y = addHeight * std::sin(t * std::numbers::pi_v<float>);
                body->SetPosition(p);
            }
            if (GameData::currentGameStyle == KvGameStyle::Vs) ReachForBall(dt);
            if (moveTime >= kDiveTime) {
                animType = kStand;
                // The standing state pins him here from the next frame, which closes any gap
                // Follow has left.
                startPosition = endPosition;
            }
            break;
        }
        default:
            break;
    }
}

void PlayerKeeperControl::ReachForBall(float dt) {
    engine::GameObject* ball = GameData::ballObj.Get();
    if (!ball || !ik_R || !ik_L) return;
    engine::Transform* body = Body();
    const engine::Vec3 ballPos = ball->transform()->Position();
    // A ball outside the angle leaves both hand weights as they are; they are not eased back to 0.
    if (engine::Angle(body->Forward(), ballPos - body->Position()) > kReachAngle) return;

    const engine::Vec3 toR = ballPos - ik_R->transform()->Position();
    const engine::Vec3 toL = ballPos - ik_L->transform()->Position();
    const float dR = glm::dot(toR, toR), dL = glm::dot(toL, toL);
    // Full weight while the squared distance is below basicIK, then falling with it: at 0.437, a
    // squared distance of 0.874 gives 0.5. The first case also avoids dividing by zero when the
    // hand is at the ball.
    auto reach = [this](float d2) { return d2 < basicIK ? 1.f : basicIK / d2; };
    // Only the nearer hand reaches, the right one on a tie; the other eases back towards 0.
    const float targetR = dR <= dL ? reach(dR) : 0.f;
    const float targetL = dR <= dL ? 0.f : reach(dL);
    const float f = std::clamp(dt * handSpeed, 0.f, 1.f);
    SetHandWeights(ik_R_Weight + (targetR - ik_R_Weight) * f, ik_L_Weight + (targetL - ik_L_Weight) * f);
    if (charAnim) {
        charAnim->SetIKPosition(engine::AvatarIKGoal::RightHand, ballPos);
        charAnim->SetIKPosition(engine::AvatarIKGoal::LeftHand, ballPos);
    }
}

void PlayerKeeperControl::SetHandWeights(float right, float left) {
    // Stored even without an animator, because ReachForBall eases from these values on the next
    // frame.
    ik_R_Weight = right;
    ik_L_Weight = left;
    if (!charAnim) return;
    charAnim->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, right);
    charAnim->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, left);
}
