/*
 * Makes the target, the bonus manager and the goal effect reachable by name, in two steps: their
 * fields and methods go into the type registry, then a getter for each live instance goes to the
 * bridge. Both steps use the same string for a class, so the two have to be changed together.
 */
#include "game/freekick/KickTypes.h"

#include "game/freekick/FreekickBonusManager.h"
#include "game/freekick/FreekickTargetManager.h"
#include "game/freekick/GoalEffect.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"

namespace {
template <class T>
void Singleton(const char* name) {
    // The cast gives each getter the same return type, engine::Component*, whatever T is. It needs
    // the full class definition, so a forward declaration of T would not compile.
    bridge::RegisterSingleton(name, [] { return static_cast<engine::Component*>(T::Instance()); });
}
}  // namespace

void RegisterKickTypes() {
    auto& reg = engine::TypeRegistry::Instance();

    // _targetSpeed is private and can be named here only because the class declares this function
    // a friend; moving the line into a helper would lose that access. GetAnimDuration is
    // overloaded, so the cast picks the version taking three floats, and the Vec3 one has no key.
    reg.Register<FreekickTargetManager>("FreekickTargetManager")
        .Field("targetObj", &FreekickTargetManager::targetObj)
        .Field("targetScaleCurve", &FreekickTargetManager::targetScaleCurve)
        .Field("_targetSpeed", &FreekickTargetManager::_targetSpeed)
        .Field("allDirSeq", &FreekickTargetManager::allDirSeq)
        .Method("HideTarget", &FreekickTargetManager::HideTarget)
        .Method("ResetMode", &FreekickTargetManager::ResetMode)
        .Method("StopTarget", &FreekickTargetManager::StopTarget)
        .Method("GetTargetHit", &FreekickTargetManager::GetTargetHit)
        .Method("GetRandomPos", &FreekickTargetManager::GetRandomPos)
        .Method("SetBound", &FreekickTargetManager::SetBound)
        .Method("SetMoveAllDirAnim", &FreekickTargetManager::SetMoveAllDirAnim)
        .Method("GetRandomPosOutter", &FreekickTargetManager::GetRandomPosOutter)
        .Method("GetAnimDuration", static_cast<float (FreekickTargetManager::*)(float, float, float) const>(
                                       &FreekickTargetManager::GetAnimDuration));

    reg.Register<FreekickBonusManager>("FreekickBonusManager")
        .Field("bonusArea", &FreekickBonusManager::bonusArea)
        .Field("bonusAnchor", &FreekickBonusManager::bonusAnchor)
        .Field("timeBonusMark", &FreekickBonusManager::timeBonusMark)
        .Field("bonusDirObj", &FreekickBonusManager::bonusDirObj)
        .Method("SetBonus", &FreekickBonusManager::SetBonus)
        .Method("SetBonusMarkToArea", &FreekickBonusManager::SetBonusMarkToArea);

    // The renderer list has no key because Awake rebuilds it from goalAreaObj.
    reg.Register<GoalEffect>("GoalEffect")
        .Field("goalAreaObj", &GoalEffect::goalAreaObj)
        .Field("goalEffectColor", &GoalEffect::goalEffectColor)
        .Field("startColor", &GoalEffect::startColor)
        .Field("endColor", &GoalEffect::endColor)
        .Field("goalPosEffect", &GoalEffect::goalPosEffect)
        .Method("PopGoalEffect", &GoalEffect::PopGoalEffect);

    Singleton<FreekickTargetManager>("FreekickTargetManager");
    Singleton<FreekickBonusManager>("FreekickBonusManager");
    Singleton<GoalEffect>("GoalEffect");
}
