#include "game/freekick/KickTypes.h"

#include "game/freekick/BallMoveManager.h"
#include "game/freekick/FreekickBonusManager.h"
#include "game/freekick/FreekickTargetManager.h"
#include "game/freekick/GoalEffect.h"
#include "game/freekick/PlayerAnimationEvent.h"
#include "game/freekick/ShootPointControl.h"
#include "game/freekick/SwipeTrail.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Animator.h"

namespace {
template <class T>
void Singleton(const char* name) {
    bridge::RegisterSingleton(name, [] { return static_cast<engine::Component*>(T::Instance()); });
}
}  // namespace

void RegisterKickTypes() {
    auto& reg = engine::TypeRegistry::Instance();

    reg.Register<SwipeTrail>("SwipeTrail")
        .Field("trailPrefab", &SwipeTrail::trailPrefab)
        .Field("limitTime", &SwipeTrail::limitTime)
        .Field("layerMask", &SwipeTrail::layerMask)
        .Method("ActiveSwipeTrail", &SwipeTrail::ActiveSwipeTrail)
        .Method("DeactiveSwipeTrail", &SwipeTrail::DeactiveSwipeTrail)
        .Method("SetPosition", &SwipeTrail::SetPosition)
        .Method("BallShoot", &SwipeTrail::BallShoot)
        .Method("GetSpin", &SwipeTrail::GetSpin)
        .Method("EndTouchEvent", &SwipeTrail::EndTouchEvent);
    reg.Register<TrailRenderOpt>("TrailRenderOpt")
        .Field("trailTime", &TrailRenderOpt::trailTime)
        .Method("TrailReset", &TrailRenderOpt::TrailReset);

    reg.Register<BallMoveManager>("BallMoveManager")
        .Method("ShootBall", &BallMoveManager::ShootBall)
        .Method("FindBallVelocity", &BallMoveManager::FindBallVelocity);
    reg.Register<PlayerAnimationEvent>("PlayerAnimationEvent")
        .Field("charAnim", &PlayerAnimationEvent::charAnim)
        .Method("ShootingAnim", &PlayerAnimationEvent::ShootingAnim)
        .Method("ShootingTime", &PlayerAnimationEvent::ShootingTime);
    reg.Register<PlayerAnimationEventRelay>("PlayerAnimationEventRelay")
        .Field("target", &PlayerAnimationEventRelay::target)
        .Method("ShootingTime", &PlayerAnimationEventRelay::ShootingTime);

    reg.Register<ShootPointControl>("ShootPointControl")
        .Field("point", &ShootPointControl::point)
        .Field("keeperPoint", &ShootPointControl::keeperPoint)
        .Field("shootingArea", &ShootPointControl::shootingArea)
        .Field("backShootPoint", &ShootPointControl::backShootPoint)
        .Field("ballPref", &ShootPointControl::ballPref)
        .Field("charObj", &ShootPointControl::charObj)
        .Field("keeperObj", &ShootPointControl::keeperObj)
        .Field("camObj", &ShootPointControl::camObj)
        .Field("ballLocalOffset", &ShootPointControl::ballLocalOffset)
        .Field("charLocalOffset", &ShootPointControl::charLocalOffset)
        .Field("camLocalOffset", &ShootPointControl::camLocalOffset)
        .Field("camLocalRotOffset", &ShootPointControl::camLocalRotOffset)
        .Field("loserLocalOffset", &ShootPointControl::loserLocalOffset)
        .Method("SetPosition", &ShootPointControl::SetPosition)
        .Method("RandomSetPoint", &ShootPointControl::RandomSetPoint)
        .Method("ObjToSetPosition", &ShootPointControl::ObjToSetPosition)
        .Method("RadomShootArea", &ShootPointControl::RadomShootArea)
        .Method("GetBackShootPoint", &ShootPointControl::GetBackShootPoint);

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
        .Method("GetBonusArea", &FreekickBonusManager::BonusArea)
        .Method("SetBonusMarkToArea", &FreekickBonusManager::SetBonusMarkToArea);

    reg.Register<GoalEffect>("GoalEffect")
        .Field("goalAreaObj", &GoalEffect::goalAreaObj)
        .Field("goalEffectColor", &GoalEffect::goalEffectColor)
        .Field("startColor", &GoalEffect::startColor)
        .Field("endColor", &GoalEffect::endColor)
        .Field("goalPosEffect", &GoalEffect::goalPosEffect)
        .Method("PopGoalEffect", &GoalEffect::PopGoalEffect);

    Singleton<SwipeTrail>("SwipeTrail");
    Singleton<ShootPointControl>("ShootPointControl");
    Singleton<FreekickTargetManager>("FreekickTargetManager");
    Singleton<FreekickBonusManager>("FreekickBonusManager");
    Singleton<GoalEffect>("GoalEffect");
}
