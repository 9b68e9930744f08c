// The tabs that may glide: scales and the marker.
#include "game/core/KvUtilityMath.h"
#include "game/ui/KvTab.h"
#include "platform/tween/EngineTweens.h"

void KvTabScaleSelect::ActivateEntity(int num) {
    ScaleTo(num, activateScle);
}

void KvTabScaleSelect::DeactivateEntity(int num) {
    ScaleTo(num, deactivateScale);
}

// Both hooks end here, so one TabSelect rescales every face that is set, including those already
// at the wanted scale.
void KvTabScaleSelect::ScaleTo(int num, const engine::Vec3& scale) {
    engine::GameObject* go = KvUtility::getObjectFromList(tabs, num).Get();
    if (!go) return;
    if (!animateSelect) {
        go->transform()->SetLocalScale(scale);
        return;
    }
    // A quick second switch would otherwise leave two tweens pulling one face to different scales.
    tween::KillTweens(go);
    tween::Scale(go, scale, kTabAnimTime).SetEase(tween::Ease::InOutSine);
}

void KvTabPosSelect::OutOfRange() {
    if (selectObj) selectObj->SetActive(false);
}

void KvTabPosSelect::ActivateEntity(int num) {
    engine::GameObject* face = KvUtility::getObjectFromList(tabs, num).Get();
    engine::GameObject* marker = selectObj.Get();
    if (!face || !marker) return;
    marker->SetActive(true);
    // The offset is added in the chosen space: a face at local x 100 with an offset of 10 sends
    // the marker to local x 110.
    const engine::Vec3 to =
        (isWorldCood ? face->transform()->Position() : face->transform()->LocalPosition()) + posOffset;
    // Needed for the jump as well, since a running glide would carry the marker off again.
    tween::KillTweens(marker);
    if (animateSelect) {
        auto move =
            isWorldCood ? tween::Move(marker, to, kTabAnimTime) : tween::LocalMove(marker, to, kTabAnimTime);
        move.SetEase(tween::Ease::InOutSine);
    } else if (isWorldCood) {
        marker->transform()->SetPosition(to);
    } else {
        marker->transform()->SetLocalPosition(to);
    }
}
