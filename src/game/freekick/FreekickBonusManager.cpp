/*
 * Decides whether the coming kick has a time bonus and shows the result in the scene. SetBonus
 * reads the kick count, stores the area for BonusArea and passes it to SetBonusMarkToArea, which
 * sets markers, sign and arrow. The count must therefore be up to date before SetBonus is called.
 */
#include "game/freekick/FreekickBonusManager.h"

#include "platform/engine/Random.h"

namespace {
constexpr int kBonusEvery = 5;

// The anchor is a local position, and the angle turns the arrow about its z axis, in degrees.
struct BonusPlace {
    GoalArea area;
    engine::Vec3 anchor;
    float arrowAngle;
};
// Beside each area, outside the frame, a little behind the goal line.
const BonusPlace kPlaces[] = {
    {GoalArea::Left, {-4.94f, 1.15f, -0.12f}, -90.f}, {GoalArea::LeftTop, {-4.48f, 3.45f, -0.12f}, -135.f},
    {GoalArea::Top, {0.f, 3.9f, -0.12f}, -180.f},     {GoalArea::RightTop, {4.48f, 3.45f, -0.12f}, 135.f},
    {GoalArea::Right, {4.94f, 1.15f, -0.12f}, 90.f},
};

void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void FreekickBonusManager::Awake() {
    if (!_instance) _instance.Reset(this);
}

void FreekickBonusManager::SetBonus() {
    const int n = GameData::shootCount;
    GoalArea area = GoalArea::NoHit;
    // Kicks 5, 10, 15 and so on qualify. The first test keeps out 0, which also divides by five.
    if (n >= kBonusEvery && n % kBonusEvery == 0) {
        constexpr GoalArea kChoices[] = {GoalArea::Left, GoalArea::Top, GoalArea::Right};
        area = kChoices[engine::Random::Range(0, 3)];
    }
    _bonusArea = area;
    SetBonusMarkToArea(timeBonusMark.Get(), area);
}

void FreekickBonusManager::SetBonusMarkToArea(engine::GameObject* mark, GoalArea area) {
    // All markers go off first, so the one from an earlier bonus does not stay lit.
    for (auto& obj : bonusArea) Show(obj, false);
    const BonusPlace* place = nullptr;
    for (const auto& p : kPlaces)
        if (p.area == area) place = &p;
    // NoHit has no entry in the table, so a kick without a bonus ends here with the sign hidden.
    if (!place) {
        Show(bonusAnchor, false);
        return;
    }
    const auto index = static_cast<size_t>(area);
    // The area's enum value is the marker's index; a shorter list simply shows no marker.
    if (index < bonusArea.size()) Show(bonusArea[index], true);
    Show(bonusAnchor, true);

    // The anchor goes to its place first: the sign must face the ball from where it will stand.
    if (bonusAnchor) bonusAnchor->transform()->SetLocalPosition(place->anchor);
    if (mark && GameData::ballObj) {
        engine::Vec3 toBall = GameData::ballObj->transform()->Position() - mark->transform()->Position();
        // Height is dropped so that the sign turns without tilting.
        toBall.y = 0;
        if (glm::dot(toBall, toBall) > 0) mark->transform()->SetRotation(engine::LookRotation(toBall));
    }
    if (bonusDirObj) bonusDirObj->transform()->SetLocalEulerAngles(engine::Vec3(0, 0, place->arrowAngle));
}
