// The single and mission free kick: classifying and scoring a goal, the wind, the clock.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/audio/KvUtilitySound.h"
#include "game/catalog/KvConst.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/NumberFormat.h"
#include "game/core/PrefabProvider.h"
#include "game/freekick/FreekickScoreListUI.h"
#include "game/match/DataClass.h"
#include "game/match/control/StageCalls.h"
#include "game/match/control/SubGameControl.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Goal frame in world units, measured from x = 0 and the ground; GoalAreaOf counts a ball exactly
// on an outer edge as in.
constexpr float kGoalHalfWidth = 3.6f;
constexpr float kGoalHeight = 2.4f;
constexpr float kTopBand = 2.0f;
// The post bands start just inside 3.2: the designer's value as the single-precision number below it.
constexpr float kPostBand = 3.1999998f;

// The time-bonus area the bonus manager marked for this kick; NoHit without one. The manager's
// own reader is asked first, its stored field after that.
GoalArea BonusArea() {
    // A reader that is absent or answers None falls through to the field lookup below, so a None
    // never gets cast to an area.
    if (auto v = stage::Call(stage::kBonusManager, "GetBonusArea"); v && !v->IsNone())
        return static_cast<GoalArea>(v->AsInt());
    engine::Component* manager = bridge::ResolveTarget(stage::kBonusManager);
    if (!manager) return GoalArea::NoHit;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindByType(typeid(*manager));
    const engine::FieldInfo* field = type ? type->FindField("_bonusArea") : nullptr;
    if (!field) return GoalArea::NoHit;
    engine::SaveContext ctx;
    // The field's own writer turns the value into JSON, which may carry the enum as a number or as
    // its name; both forms are handled below.
    nlohmann::json j = field->write(*manager, ctx);
    if (j.is_number_integer()) return static_cast<GoalArea>(j.get<int>());
    // The index found here is cast straight to GoalArea, so the order must follow the enum:
    // "LeftTop" is found at 3 and becomes the area with value 3. An unlisted name ends as NoHit.
    static const char* names[] = {"NoHit", "Center", "Left", "LeftTop", "Top", "RightTop", "Right"};
    if (j.is_string())
        for (int i = 0; i < 7; ++i)
            if (j.get<std::string>() == names[i]) return static_cast<GoalArea>(i);
    return GoalArea::NoHit;
}

void ShakeCamera(float strength) {
    stage::Call(stage::kCameraControl, "ShakeCamera", {strength});
}

void StartProviderObject(const std::string& name, const std::string& arg) {
    if (auto* provider = GameObjectProvider::Instance()) provider->StartupObject(name, engine::Value(arg));
}

}  // namespace

// Rejects points outside the frame first, so the later tests only split the inside. The top band
// starts strictly above 2.0: (-3.4, 2.2) is LeftTop, while (0, 2.0) is still Center. Depth (z)
// plays no part.
GoalArea SubGameControl::GoalAreaOf(const engine::Vec3& pos) {
    if (pos.y > kGoalHeight || pos.y < 0 || std::fabs(pos.x) > kGoalHalfWidth) return GoalArea::NoHit;
    const bool top = pos.y > kTopBand;
    if (pos.x < -kPostBand) return top ? GoalArea::LeftTop : GoalArea::Left;
    if (pos.x > kPostBand) return top ? GoalArea::RightTop : GoalArea::Right;
    return top ? GoalArea::Top : GoalArea::Center;
}

// A target hit outranks the area: 1 gives 100 and 2 gives 200 wherever the ball crossed. Only a
// zero hit is paid by area, from 10 in the center to 40 in a top corner.
int SubGameControl::GoalPoints(int targetHit, GoalArea area) {
    const int points = targetHit * 100;
    if (points != 0) return points;
    switch (area) {
        case GoalArea::Center:
            return 10;
        case GoalArea::Top:
            return 20;
        case GoalArea::Left:
        case GoalArea::Right:
            return 30;
        case GoalArea::LeftTop:
        case GoalArea::RightTop:
            return 40;
        case GoalArea::NoHit:
            break;
    }
    return 0;
}

// The first hit of a streak pays the plain value and each further one adds a half: combo 0 or 1
// gives 1, 2 gives 1.5, 3 gives 2. The clamp stops the growth at 6, from combo 11 on.
float SubGameControl::ComboMultiplier(int combo) {
    return 1.f + 0.5f * static_cast<float>(std::clamp(combo - 1, 0, 10));
}

// `now` must come from the same clock as gameStartTime. The result goes below zero once time is
// up, so callers should not test for exactly zero.
float SubGameControl::FreekickTimeLeft(float now) {
    return KvConst::freekickSingleTime + GameData::bonusTime - (now - GameData::gameStartTime);
}

// Scores the kick from lastGoalPoint, which must be set beforehand. The combo is settled before
// the points are multiplied, and the total is updated before the mission reads it.
void SubGameControl::GameFreekickGoal() {
    const GoalArea area = GoalAreaOf(GameData::lastGoalPoint);
    GameData::lastGoalArea = area;

    // The target is stopped before the crossing point is tested against it, so both calls concern
    // the same target position.
    stage::Call(stage::kTargetManager, "StopTarget");
    int hit = 0;
    // The code below knows only the grades 0, 1 and 2, hence the clamp. Without a target manager
    // the hit stays 0 and the area decides the points.
    if (auto v = stage::Call(stage::kTargetManager, "GetTargetHit", {GameData::lastGoalPoint}); v)
        hit = std::clamp(v->AsInt(), 0, 2);

    // A target hit marks only the crossing point: the ring already shows where the ball went.
    stage::Call(stage::kGoalEffect, "PopGoalEffect",
                {static_cast<int>(hit == 0 ? area : GoalArea::NoHit), GameData::lastGoalPoint});

    if (area != GoalArea::NoHit) {
        UnlockAchievement(goalAchievementID);
        if (auto* prefabs = PrefabProvider::Instance())
            prefabs->InstancePrefab("popGoal2", std::nullopt, kUIAnchorTag);
        // GameFreekickResult pays experience and coins by this count, not by the score.
        GameData::goalCount = GameData::goalCount + 1;
        if (hit > 0) {
            SoundPop("net");
            SoundPop("statUp");
            if (hit == 2) SoundPop("statUp2");
            PlayGoalSuccessSound();
            ShakeCamera(hit == 2 ? 1.0f : 0.2f);
            // Only target hits build the combo; a goal that misses the target resets it just as a
            // miss does.
            GameData::SetCurrentCombo(GameData::CurrentCombo() + 1);
        } else {
            SoundPop("net");
            PlayGoalSuccessSound();
            GameData::SetCurrentCombo(0);
        }
    } else {
        GameData::SetCurrentCombo(0);
        SoundPop("goalFailed");
    }

    int points = GoalPoints(hit, area);

    FreekickScoreListUI* scoreList = FreekickScoreListUI::Instance();
    const GoalArea bonus = stage::Exists(stage::kBonusManager) ? BonusArea() : GoalArea::NoHit;
    // The NoHit test is needed because a missed kick without a bonus area would otherwise match
    // NoHit against NoHit and earn extra time.
    if (bonus != GoalArea::NoHit && area == bonus) {
        ShakeCamera(1.0f);
        // FreekickTimeLeft adds bonusTime to the clock, so the gain counts at once. The two texts
        // below are literals and do not follow freekickBonusTime when it changes.
        GameData::bonusTime += KvConst::freekickBonusTime;
        SoundPop("cardOpen");
        StartProviderObject(kBonusTimePop, "15");
        if (scoreList) scoreList->EnterScoreString(std::string("<color=yellow>Time + 15</color>"));
    }
    // The list receives the points before the multiplier, together with the combo.
    if (scoreList) scoreList->EnterScoreString(points, GameData::CurrentCombo());

    // A second target hit in a row worth 100 becomes 1.5 * 100 = 150. Points are multiples of 10
    // and the multiplier moves in halves, so the cast drops no fraction.
    points = static_cast<int>(ComboMultiplier(GameData::CurrentCombo()) * static_cast<float>(points));
    GameData::SetCurrentScore(GameData::CurrentScore() + points);

    if (GameData::currentGameStyle == KvGameStyle::Mission && GameData::currentMissionState)
        if (UserData* profile = Profile(); profile && profile->missionDailyData)
            profile->missionDailyData->SetMissionStep(GameData::currentMissionState->id,
                                                      GameData::CurrentScore());

    StartProviderObject(kScorePop, kv::Format("{0:n0}", points));
}

// Reads shootCount, so it depends on the count being current. The early returns leave the present
// wind untouched rather than clearing it.
void SubGameControl::RandomWind() {
    const int n = GameData::shootCount;
    if (GameData::currentGameStyle == KvGameStyle::Vs) {
        if (n < 2) return;
        GameData::SetCurrentWind(engine::Random::Range(-5.f, 5.f));
        return;
    }
    if (n < 3) return;
    // A draw of 0 to 29 brings wind, roughly three kicks in ten; the other draws set it to 0 so
    // that an earlier kick's wind does not carry over.
    if (engine::Random::Range(0, 100) <= 29)
        GameData::SetCurrentWind(engine::Random::Range(-5.f, 5.f));
    else
        GameData::SetCurrentWind(0);
}
