/*
 * Turns pointer input into a kick. Update reads one pointer state per frame: a start opens a trail
 * and a time limit, moves add points to vectorList, and the release or the limit leads to
 * EndTouchEvent, which picks a target and hands it to BallShoot. Input counts only while _isActive
 * is set, and SetPosition has to run again after the camera moves, or swipes land on the old
 * plane. A companion class at the end blanks a trail renderer briefly on reset.
 */
#include "game/freekick/SwipeTrail.h"

#include <algorithm>
#include <cmath>

#include "game/core/PrefabProvider.h"
#include "game/freekick/DribbleShootPoints.h"
#include "game/freekick/KickStats.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TrailRenderer.h"

namespace {
// Only the single and mission free kick run a clock; a versus kick or a dribble finish never times out.
bool FreekickClockExpired() {
    if (GameData::currentGameMode != KvGameMode::Freekick || GameData::currentGameStyle == KvGameStyle::Vs)
        return false;
    DataClass* data = DataClass::Instance();
    return data && data->IsFreekickTimeOver();
}
}  // namespace

void SwipeTrail::Awake() {
    if (!_instance) _instance.Reset(this);
    _isActive = false;
    _isTouched = false;
    myTF.Reset(gameObject());
}

void SwipeTrail::Start() {
    vectorList.clear();
    SetPosition();
    GameData::swipeObj.Reset(gameObject());
}

void SwipeTrail::OnDestroy() {
    RemoveTrail();
}

void SwipeTrail::ActiveSwipeTrail() {
    _isActive = true;
}

void SwipeTrail::DeactiveSwipeTrail() {
    _isActive = false;
    _isTouched = false;
    if (_limit) StopRoutine(_limit);
    _limit = 0;
    RemoveTrail();
}

void SwipeTrail::SetPosition() {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::Transform* t = transform();
    t->SetPosition(cam->transform()->Position());
    t->SetRotation(cam->transform()->Rotation());
    t->Translate(engine::Vec3(0, 0, kPlaneDistance), engine::Space::Self);
    // The plane faces back to the camera and passes through this object's position, so the object
    // has to be moved before the plane is built.
    objPlane = engine::Plane(-cam->transform()->Forward(), t->Position());
}

SwipeTrail::Pointer SwipeTrail::ReadPointer(engine::Vec2& pos) const {
    const engine::Input& in = engine::Engine::Current().input();
    // Touch goes before the mouse: a resting finger returns None here, and the mouse buttons below
    // are not looked at.
    if (in.TouchCount() > 0) {
        const engine::Touch& touch = in.GetTouch(0);
        pos = touch.position;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                return Pointer::Began;
            case engine::TouchPhase::Moved:
                return Pointer::Moved;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                return Pointer::Ended;
            case engine::TouchPhase::Stationary:
                return Pointer::None;
        }
    }
    pos = in.MousePosition();
    if (in.GetMouseButtonDown(0)) return Pointer::Began;
    if (in.GetMouseButton(0)) return Pointer::Moved;
    if (in.GetMouseButtonUp(0)) return Pointer::Ended;
    return Pointer::None;
}

bool SwipeTrail::RayToPlane(const engine::Vec2& screen, engine::Vec3& hit) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vec3(screen, 0));
    float enter = 0;
    if (!objPlane.Raycast(ray, enter)) return false;
    rayDistance = enter;
    hit = ray.GetPoint(enter);
    return true;
}

void SwipeTrail::Update() {
    if (!_isActive) return;
    engine::Vec2 screen;
    const Pointer pointer = ReadPointer(screen);
    if (pointer == Pointer::Began) {
        _lastPointer = screen;
        BeginSwipe(screen);
        return;
    }
    // Moves and releases count only after a start seen while active. This also drops the rest of a
    // swipe that the time limit has already ended while the finger is still down.
    if (!_isTouched) return;
    if (pointer == Pointer::Moved) {
        _lastPointer = screen;
        engine::Vec3 hit;
        if (thisTrail && RayToPlane(screen, hit)) {
            thisTrail->transform()->SetPosition(hit);
            vectorList.push_back(thisTrail->transform()->Position());
        }
    } else if (pointer == Pointer::Ended) {
        _lastPointer = screen;
        _isTouched = false;
        if (_limit) StopRoutine(_limit);
        _limit = 0;
        EndTouchEvent();
    }
}

void SwipeTrail::BeginSwipe(const engine::Vec2& screen) {
    RemoveTrail();
    engine::GameObject* trail =
        trailPrefab.Valid()
            ? PrefabProvider::InstancePrefab(trailPrefab, transform()->Position(), transform()->Rotation())
            : nullptr;
    // Without a trail template the swipe still needs something to follow the finger.
    if (!trail) {
        trail = engine::GameObject::Create("swipeTrail");
        trail->transform()->SetPosition(transform()->Position());
    }
    thisTrail.Reset(trail);
    _isTouched = true;
    engine::Vec3 hit;
    if (RayToPlane(screen, hit)) {
        startPos = hit;
        trail->transform()->SetPosition(hit);
        vectorList.clear();
        vectorList.push_back(startPos);
    }
    if (_limit) StopRoutine(_limit);
    _limit = StartRoutine(SwipeLimit());
}

engine::Routine SwipeTrail::SwipeLimit() {
    co_await engine::WaitForSeconds{limitTime};
    // Cleared before the swipe is ended: if that leads to DeactiveSwipeTrail, the call finds no
    // routine to stop, instead of stopping the one it is running in.
    _limit = 0;
    _isTouched = false;
    EndTouchEvent();
}

void SwipeTrail::RemoveTrail() {
    if (thisTrail) engine::Engine::Current().Destroy(thisTrail.Get());
    thisTrail.Reset();
}

void SwipeTrail::EndTouchEvent() {
    if (!thisTrail) return;  // no swipe under way (the input was switched off meanwhile)
    if (GameData::gameProgress != KvGameProgress::Play) {
        // An expired clock leaves the progress as it is. Otherwise play resumes before the length
        // test below, so even a swipe too short to kick resumes it.
        if (FreekickClockExpired()) {
            RemoveTrail();
            return;
        }
        GameData::gameProgress = KvGameProgress::Play;  // the first swipe after a kick's result
    }
    const engine::Vec3 end = thisTrail->transform()->Position();
    if (glm::length(end - startPos) < kMinSwipeLength) {
        RemoveTrail();
        return;
    }

    engine::Vec3 target;
    if (end.y < startPos.y) {
        // A downward swipe kicks away from the goal, wherever the finger ended.
        std::optional<engine::Vec3> back = kick::PickBackShootPoint(GameData::currentGameMode);
        if (!back) {
            RemoveTrail();
            return;
        }
        target = *back;
    } else {
        engine::Camera* cam = engine::Camera::Main();
        physics::RaycastHit hit;
        // The ray starts from the last screen point and not from the trail, and runs on past the
        // swipe plane to whatever layerMask lets it hit within 100 units. A miss ends the swipe
        // without a kick.
        if (!cam || !physics::Physics::Raycast(cam->ScreenPointToRay(engine::Vec3(_lastPointer, 0)), hit,
                                               kTargetRayLength, layerMask)) {
            RemoveTrail();
            return;
        }
        target = hit.point;
        target.y = std::max(target.y, kLowestTarget);
    }
    BallShoot(target);
    RemoveTrail();
}

void SwipeTrail::BallShoot(const engine::Vec3& endPoint) {
    const kick::KickStats stats = kick::CurrentStats();
    const float wind = stats.DampedWind(GameData::CurrentWind());
    // The damped wind enters twice: a wind of 2 moves the end point by 0.4 in x and lowers the
    // spin by 2. It comes off after GetSpin has clamped, so playerSpin can end outside the stats'
    // range.
    GameData::endPoint = engine::Vec3(endPoint.x + 0.2f * wind, endPoint.y, endPoint.z);
    GameData::playerSpin = GetSpin(stats.MaxSpin()) - wind;
    GameData::playerSpeed = stats.Speed();
    // Sent last, so that whatever reacts to the event finds the finished kick in GameData.
    if (fsm::StateGraphRunner* machine = bridge::SubMachine()) machine->SendEvent("SHOOT");
}

float SwipeTrail::GetSpin(int maxSpin) const {
    if (vectorList.empty()) return 0;
    engine::Camera* cam = engine::Camera::Main();
    auto screen = [cam](const engine::Vec3& p) {
        return cam ? engine::Vec2(cam->WorldToScreenPoint(p)) : engine::Vec2(p.x, p.y);
    };
    const engine::Vec2 p0 = screen(vectorList.front());
    // The middle is taken by sample count, not by distance along the path. With a single point all
    // three coincide and the chord test returns 0.
    const engine::Vec2 pm = screen(vectorList[vectorList.size() / 2]);
    const engine::Vec2 p1 = screen(vectorList.back());
    const float chord = glm::length(p1 - p0);
    if (chord <= 0) return 0;
    // Signed distance of the middle point from the straight line between the ends. From (0,0) to
    // (0,100) with the middle at (10,50) it is 100 * 10 / 100 = 10, so a bulge towards larger x on
    // an upward swipe is positive.
    const float bow = ((p1.y - p0.y) * (pm.x - p0.x) - (p1.x - p0.x) * (pm.y - p0.y)) / chord;
    // The angle between the chord and a line rising by bow over half its length: 10 over 50 gives
    // about 11.3 degrees.
    const float spin = std::atan2(bow, chord / 2) * 57.29578f;
    // A negative maxSpin counts as 0, which keeps the clamp's bounds in order and yields no spin.
    const float limit = static_cast<float>(std::max(maxSpin, 0));
    return std::clamp(spin, -limit, limit);
}

// ---------------------------------------------------------------------------------------------------

void TrailRenderOpt::Awake() {
    // The trail's own time has to be read before TrailReset sets it to 0, or 0 would be saved as
    // the value to restore.
    if (auto* trail = GetComponent<engine::TrailRenderer>(); trail && trailTime < 0) trailTime = trail->time;
}

void TrailRenderOpt::OnEnable() {
    TrailReset();
}

void TrailRenderOpt::TrailReset() {
    auto* trail = GetComponent<engine::TrailRenderer>();
    if (!trail) return;
    trail->time = 0;
    // A reset during a pending restore replaces it, so only the newest routine puts the time back.
    if (_restore) StopRoutine(_restore);
    _restore = StartRoutine(RestoreAtEndOfFrame());
}

engine::Routine TrailRenderOpt::RestoreAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    _restore = 0;
    if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->time = trailTime;
}
