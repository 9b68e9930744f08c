/*
 * Turns a number into a position or rotation copied from a pose object. The base class stores the
 * number and calls one of two virtual methods, for a glide or a jump. The derived classes look up
 * the pose, then either start a tween or write the transform directly, and kill the target's
 * running tween before a new one starts.
 */
#include "game/ui/KvSelect.h"
#include "game/core/KvUtilityMath.h"

#include "platform/tween/EngineTweens.h"

void KvSelect::Select(int num, bool isAnimation) {
    currentSelect = num;
    if (isAnimation)
        ActivateSelect(num);
    else
        ActivateSelectImmediatley(num);
}

void KvSelect::Awake() {
    selectLength = GetSelectLength();
}

void KvSelect::OnEnable() {
    // With dontInit set, which is the default, nothing is placed until Select is called.
    if (dontInit) return;
    currentSelect = firstSelect;
    ActivateSelectImmediatley(firstSelect);
}

engine::GameObject* KvSelectPosition::Pose(int num) const {
    return KvUtility::getObjectFromList(posSelect, num).Get();
}

void KvSelectPosition::Place(engine::GameObject* pose) {
    // Copying local values lands the target on the pose only if the parents of both share the same
    // frame; otherwise isLocal has to be false.
    if (isLocal)
        target->transform()->SetLocalPosition(pose->transform()->LocalPosition());
    else
        target->transform()->SetPosition(pose->transform()->Position());
}

void KvSelectPosition::ActivateSelect(int num) {
    if (!target) return;
    engine::GameObject* pose = Pose(num);
    if (!pose) {
        // Because the target is now inactive, the next valid number places it directly rather than
        // gliding from its old position.
        target->SetActive(false);
        return;
    }
    if (!target->ActiveSelf()) {
        target->SetActive(true);
        Place(pose);
        return;
    }
    tween::KillTweens(target);
    auto move = isLocal ? tween::LocalMove(target, pose->transform()->LocalPosition(), animTime)
                        : tween::Move(target, pose->transform()->Position(), animTime);
    move.SetEase(easeType);
}

void KvSelectPosition::ActivateSelectImmediatley(int num) {
    if (!target) return;
    engine::GameObject* pose = Pose(num);
    if (!pose) {
        target->SetActive(false);
        return;
    }
    target->SetActive(true);
    // A glide still running would pull the target away from the pose it is about to take.
    tween::KillTweens(target);
    Place(pose);
}

engine::GameObject* KvSelectRotate::Pose(int num) const {
    return KvUtility::getObjectFromList(rotSelect, num).Get();
}

void KvSelectRotate::ActivateSelect(int num) {
    engine::GameObject* pose = Pose(num);
    if (!target || !pose) return;
    tween::KillTweens(target);
    // The tween is given Euler angles, while the immediate path copies the rotation itself.
    auto turn = isLocal ? tween::LocalRotate(target, pose->transform()->LocalEulerAngles(), animTime)
                        : tween::Rotate(target, pose->transform()->EulerAngles(), animTime);
    turn.SetEase(easeType);
}

void KvSelectRotate::ActivateSelectImmediatley(int num) {
    engine::GameObject* pose = Pose(num);
    if (!target || !pose) return;
    tween::KillTweens(target);
    if (isLocal)
        target->transform()->SetLocalRotation(pose->transform()->LocalRotation());
    else
        target->transform()->SetRotation(pose->transform()->Rotation());
}
