/*
 * Moves the camera through layered transforms, so that several motions can run at once without
 * writing the same one. FixedUpdate eases the rig after the target, the SetCam methods tween the
 * anchor's local pose, ShootTraceCam moves animAnchor and ShakeCamera uses camShakeAnchor. Each
 * SetCam method first kills the anchor's running tweens, since two of them would fight over one
 * pose. Start records the pose that ResetCam restores, so it has to run before the first reset.
 */
#include "game/freekick/SmoothFollowCamAtTarget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/freekick/CameraControl.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/EngineTweens.h"

namespace {

// The runner's pinned local position (a component of the dribble runner, reached by its registered
// field so this camera does not depend on the dribble code). Null when the runner has none.
struct RunnerPin {
    // component and field are either both set or both null, so testing component is enough before
    // Get or Set, which use both unchecked.
    engine::Component* component = nullptr;
    const engine::FieldInfo* field = nullptr;

    static RunnerPin Find() {
        RunnerPin pin;
        engine::GameObject* runner = GameData::playerObj.Get();
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("LocalPositionFix");
        if (!runner || !type) return pin;
        for (const auto& c : runner->Components()) {
            if (c->Alive() && c->TypeName() == "LocalPositionFix") {
                pin.component = c.get();
                pin.field = type->FindField("pos");
                break;
            }
        }
        if (!pin.field) pin.component = nullptr;
        return pin;
    }
    engine::Vec3 Get() const {
        engine::SaveContext save;
        engine::Vec3 v{0};
        engine::LoadContext load;
        engine::FieldCodec<engine::Vec3>::Read(v, field->write(*component, save), load);
        return v;
    }
    void Set(const engine::Vec3& v) const {
        engine::SaveContext save;
        engine::LoadContext load;
        field->read(*component, engine::FieldCodec<engine::Vec3>::Write(v, save), load);
    }
};

}  // namespace

void SmoothFollowCamAtTarget::Awake() {
    // A second instance destroys its own object and returns before touching _instance, so the
    // first stays registered. OnDestroy likewise clears the handle only when it refers to this
    // object.
    if (Instance() && Instance() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    if (!myTF) myTF.Reset(gameObject());
}

void SmoothFollowCamAtTarget::Start() {
    GameData::followCam.Reset(gameObject());
    // The rig is saved as a world position, the anchor below as a local pose; ResetCam writes each
    // back in the same space.
    backupPositoin = Rig()->Position();
    if (anchor) {
        backupRotation = anchor->transform()->LocalRotation();
        _backupAnchorPosition = anchor->transform()->LocalPosition();
    }
    if (animAnchor) animAnchor->transform()->SetLocalPosition(engine::Vec3(0));
}

void SmoothFollowCamAtTarget::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

engine::Transform* SmoothFollowCamAtTarget::Rig() const {
    return myTF ? myTF->transform() : transform();
}

void SmoothFollowCamAtTarget::FixedUpdate() {
    if (GameData::gameProgress == KvGameProgress::Result || !target) return;
    engine::Transform* rig = Rig();
    const engine::Vec3 t = target->transform()->Position();
    // x aims at 0 and not at the target's x, so a rig that stands off centre also eases back to
    // the middle.
    const engine::Vec3 goal(0, t.y, t.z);
    const engine::Vec3 p = rig->Position();
    rig->SetPosition(p + (goal - p) * std::clamp(moveSpeed * engine::Time::DeltaTime(), 0.f, 1.f));
}

void SmoothFollowCamAtTarget::ResetTrace() {
    _trace.Kill();
    if (animAnchor) animAnchor->transform()->SetLocalPosition(engine::Vec3(0));
}

// The sequence is killed first, then whatever else still targets the anchor, because ToPose also
// starts tweens whose handles nobody keeps.
void SmoothFollowCamAtTarget::KillAnchorTweens() {
    _introToDribble.Kill();
    if (anchor) tween::KillTweens(anchor.Get());
}

void SmoothFollowCamAtTarget::ToPose(engine::GameObject* pose, float duration, tween::Tween* move,
                                     tween::Tween* turn) {
    // The out handles stay untouched when anchor or pose is missing, so a caller that goes on to
    // use them has to test the same two conditions.
    if (!anchor || !pose) return;
    const engine::Transform* p = pose->transform();
    tween::Tween m = tween::LocalMove(anchor.Get(), p->LocalPosition(), duration);
    tween::Tween r = tween::LocalRotate(anchor.Get(), p->LocalEulerAngles(), duration);
    if (move) *move = m;
    if (turn) *turn = r;
}

void SmoothFollowCamAtTarget::SetCamToIntro() {
    ResetTrace();
    KillAnchorTweens();
    // The camera jumps to the first pose and glides to the second in 3 s. Without two valid poses
    // nothing moves, though the trace and the old tweens are already stopped.
    if (!anchor || introAnchor.size() < 2 || !introAnchor[0] || !introAnchor[1]) return;
    anchor->transform()->SetLocalPosition(introAnchor[0]->transform()->LocalPosition());
    anchor->transform()->SetLocalRotation(introAnchor[0]->transform()->LocalRotation());
    ToPose(introAnchor[1].Get(), kIntroTime, nullptr, nullptr);
}

// Slides the runner's pin back by 1 along z, so a pin at z = 0 ends at -1. Without a pin it
// returns an empty delayed call of the same length, which the caller can join without a special
// case.
tween::Tween SmoothFollowCamAtTarget::PinStep(float duration) {
    const RunnerPin pin = RunnerPin::Find();
    if (!pin.component) return tween::Tweens().DelayedCall(duration, [] {});
    const engine::Vec3 from = pin.Get();
    // The tween may outlive the runner, so this handle is tested before each write; the bare
    // pointer inside pin could not tell.
    engine::Handle<engine::Component> alive(pin.component);
    return tween::Tweens().FromTo<engine::Vec3>(
        [pin, alive](const engine::Vec3& v) {
            if (alive) pin.Set(v);
        },
        from, from - engine::Vec3(0, 0, 1), duration);
}

void SmoothFollowCamAtTarget::SetCamIntroToDribble() {
    KillAnchorTweens();
    if (!anchor || dribbleAnchor.size() < 2 || !dribbleAnchor[0] || !dribbleAnchor[1]) return;
    tween::Tween move0, turn0, move1, turn1;
    ToPose(dribbleAnchor[0].Get(), 0.5f, &move0, &turn0);
    move0.SetEase(tween::Ease::OutSine);
    turn0.SetEase(tween::Ease::OutSine);
    ToPose(dribbleAnchor[1].Get(), 0.6f, &move1, &turn1);
    move1.SetEase(tween::Ease::InSine);
    turn1.SetEase(tween::Ease::InSine);
    _introToDribble = tween::Tweens().CreateSequence();
    // Append starts a step after the one before, Join runs beside it: the first pose and the
    // runner's pin take 0 to 0.5 s, the second pose 0.5 to 1.1 s.
    _introToDribble.Append(move0).Join(turn0).Join(PinStep(0.5f)).Append(move1).Join(turn1);
    _introToDribble.SetTarget(anchor.Get());
}

void SmoothFollowCamAtTarget::SetCamToDribble() {
    ResetTrace();
    KillAnchorTweens();
    if (dribbleAnchor.size() < 2) return;
    ToPose(dribbleAnchor[1].Get(), kToDribbleTime, nullptr, nullptr);
}

void SmoothFollowCamAtTarget::SetCamToFreekick() {
    KillAnchorTweens();
    tween::Tween move;
    ToPose(freekickAnchor.Get(), kToFreekickTime, &move, nullptr);
    if (!anchor || !freekickAnchor) return;
    move.OnComplete([] {
        // The swipe plane faces the camera from its new pose; then kicks are accepted.
        if (engine::GameObject* swipe = GameData::swipeObj.Get()) {
            swipe->SendMessage("SetPosition");
            swipe->SendMessage("ActiveSwipeTrail");
        }
    });
}

void SmoothFollowCamAtTarget::ShakeCamera(float strength) {
    CameraShake::Start(camShakeAnchor.Get(), strength, _shake);
}

void SmoothFollowCamAtTarget::ShootTraceCam() {
    _trace.Kill();
    if (!animAnchor) return;
    engine::Transform* t = animAnchor->transform();
    // Forward along the world's z, whatever the rig's own turn.
    engine::Vec3 step(0, 0, kTraceDistance);
    // LocalMove works in the parent's space, so the world step is turned into it and divided by
    // its scale: under an unturned parent scaled by 2, 5 units become 2.5.
    if (const engine::Transform* parent = t->Parent()) step = parent->InverseTransformDirection(step) / parent->LossyScale();
    _trace = tween::LocalMove(animAnchor.Get(), t->LocalPosition() + step, kTraceTime).SetEase(tween::Ease::OutSine);
}

void SmoothFollowCamAtTarget::ResetCam() {
    ResetTrace();
    // A pose tween still running would carry the camera off again after the reset.
    KillAnchorTweens();
    if (anchor) {
        anchor->transform()->SetLocalRotation(backupRotation);
        anchor->transform()->SetLocalPosition(_backupAnchorPosition);
    }
    Rig()->SetPosition(backupPositoin);
}
