/*
 * Fills the type registry with the components of a dribble scene: the ball, the runner, the touch
 * source, the spawners and the screens. A single guarded function first runs the registrations of
 * the engine and free-kick types, then adds each dribble class under a string name, with its
 * fields and methods as member pointers. Whatever finds a component by name goes through these
 * strings, so a string and its member have to stay paired. A member that is left out here keeps
 * its C++ default or is set by the class itself.
 */
#include "game/dribble/DribbleRunnerTypes.h"

#include "game/dribble/BallDribbleManager.h"
#include "game/dribble/DribbleShootPointControl.h"
#include "game/dribble/DribbleTopUI.h"
#include "game/dribble/LocalPositionFix.h"
#include "game/dribble/PlayerDribbleAnimationEvent.h"
#include "game/dribble/SingleDribbleResultUI.h"
#include "game/dribble/SpawnInCollider.h"
#include "game/dribble/SpawnInterval.h"
#include "game/dribble/TouchHandler.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/KickTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/pool/PoolTypes.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneTypes.h"

void RegisterDribbleRunnerTypes() {
    // The flag is set before any work is done, so a second call, even one made from inside the
    // registrations below, returns at once and adds nothing twice.
    static bool done = false;
    if (done) return;
    done = true;
    // The runner kicks the free-kick ball, and the screens are built of the free-kick HUD's widgets.
    engine::RegisterSceneTypes();
    // These calls come ahead of the dribble entries, so whatever they register is already in place
    // when the classes below are added.
    engine::RegisterAnimationTypes();
    physics::RegisterPhysicsTypes();
    pool::RegisterPoolTypes();
    RegisterKickTypes();
    RegisterFreekickHudTypes();
    // Bound as a reference, so the entries land in the shared registry and not in a local copy.
    auto& r = engine::TypeRegistry::Instance();

    // The strings are the outward names: renaming a C++ member needs only its pointer changed
    // here, while changing a string breaks every lookup by the old one.
    r.Register<BallDribbleManager>("BallDribbleManager")
        .Field("rd", &BallDribbleManager::rd)
        .Field("basicSpeed", &BallDribbleManager::basicSpeed)
        .Field("forwardSpeed", &BallDribbleManager::forwardSpeed)
        .Field("sideSpeed", &BallDribbleManager::sideSpeed)
        .Field("dir", &BallDribbleManager::dir)
        .Field("backupPosition", &BallDribbleManager::backupPosition)
        .Method("BallReset", &BallDribbleManager::BallReset)
        .Method("BallStop", &BallDribbleManager::BallStop)
        .Method("ScoreChange", &BallDribbleManager::ScoreChange)
        .Method("GameOverEvent", &BallDribbleManager::GameOverEvent);

    // "DeativeCharacter" is spelled alike in the string and the member, and callers by name depend
    // on that spelling. ReadyForFreekick takes no arguments because it reads charLocalOffset, so
    // the value set through this field decides where the final run-up starts.
    r.Register<DribbleShootPointControl>("DribbleShootPointControl")
        .Field("charObj", &DribbleShootPointControl::charObj)
        .Field("ballObj", &DribbleShootPointControl::ballObj)
        .Field("charLocalOffset", &DribbleShootPointControl::charLocalOffset)
        .Field("backShootPoint", &DribbleShootPointControl::backShootPoint)
        .Method("ActiveCharacter", &DribbleShootPointControl::ActiveCharacter)
        .Method("DeativeCharacter", &DribbleShootPointControl::DeativeCharacter)
        .Method("ReadyForFreekick", &DribbleShootPointControl::ReadyForFreekick)
        .Method("ResetBallAndChar", &DribbleShootPointControl::ResetBallAndChar);

    // The three methods are separate moments of the runner's animation: ShootingAnim starts the
    // kick and ShootingTime launches the ball. The two state hashes are not registered, as the
    // constructor fills them.
    r.Register<PlayerDribbleAnimationEvent>("PlayerDribbleAnimationEvent")
        .Field("charAnim", &PlayerDribbleAnimationEvent::charAnim)
        .Method("ShootingAnim", &PlayerDribbleAnimationEvent::ShootingAnim)
        .Method("ShootingTime", &PlayerDribbleAnimationEvent::ShootingTime)
        .Method("GameOver", &PlayerDribbleAnimationEvent::GameOver);

    // The dribble camera moves the runner's pin by this type and field name.
    r.Register<LocalPositionFix>("LocalPositionFix")
        .Field("trans", &LocalPositionFix::trans)
        .Field("pos", &LocalPositionFix::pos)
        .Method("Apply", &LocalPositionFix::Apply);

    // Fields only: nothing on this type can be called by name.
    r.Register<TouchHandler>("TouchHandler")
        .Field("touchStart", &TouchHandler::touchStart)
        .Field("camUI", &TouchHandler::camUI);

    // This type and SpawnInCollider name similar settings differently, for example spawnPoolName
    // here and poolName there, so data written for one does not fit the other.
    r.Register<SpawnInterval>("SpawnInterval")
        .Field("numOfItem", &SpawnInterval::numOfItem)
        .Field("startDelay", &SpawnInterval::startDelay)
        .Field("intervalOfSpawn", &SpawnInterval::intervalOfSpawn)
        .Field("repeatCount", &SpawnInterval::repeatCount)
        .Field("repeatInterval", &SpawnInterval::repeatInterval)
        .Field("spawnArea", &SpawnInterval::spawnArea)
        .Field("spawnEntity", &SpawnInterval::spawnEntity)
        .Field("spawnPoolName", &SpawnInterval::spawnPoolName);

    // startTime and nextSpawnTime are registered beside the settings, so they can be reached by
    // name as well. Keep the spelling of "rotateToOutter", since it is the name that data has to
    // use.
    r.Register<SpawnInCollider>("SpawnInCollider")
        .Field("areaCollider", &SpawnInCollider::areaCollider)
        .Field("poolName", &SpawnInCollider::poolName)
        .Field("spawnPrefab", &SpawnInCollider::spawnPrefab)
        .Field("spawnInterval", &SpawnInCollider::spawnInterval)
        .Field("spawnIntervalRandomRange", &SpawnInCollider::spawnIntervalRandomRange)
        .Field("startDelay", &SpawnInCollider::startDelay)
        .Field("spawnCount", &SpawnInCollider::spawnCount)
        .Field("spawnCountRandomRange", &SpawnInCollider::spawnCountRandomRange)
        .Field("rotateToOutter", &SpawnInCollider::rotateToOutter)
        .Field("startTime", &SpawnInCollider::startTime)
        .Field("nextSpawnTime", &SpawnInCollider::nextSpawnTime);

    // ScoreChange and StepChange are also the handlers this bar attaches to the GameData events. A
    // call by name has the same effects, including the bar leaving when StepChange gets the pass
    // point.
    r.Register<DribbleTopUI>("DribbleTopUI")
        .Field("stageText", &DribbleTopUI::stageText)
        .Field("stagePhaseText", &DribbleTopUI::stagePhaseText)
        .Field("playerName", &DribbleTopUI::playerName)
        .Field("playerProfileImage", &DribbleTopUI::playerProfileImage)
        .Field("scoreText", &DribbleTopUI::scoreText)
        .Field("stepText", &DribbleTopUI::stepText)
        .Field("stepGauge", &DribbleTopUI::stepGauge)
        .Method("Refresh", &DribbleTopUI::Refresh)
        .Method("ScoreChange", &DribbleTopUI::ScoreChange)
        .Method("StepChange", &DribbleTopUI::StepChange);

    // scoreText also exists on DribbleTopUI; each entry points at the member of its own class.
    r.Register<SingleDribbleResultUI>("SingleDribbleResultUI")
        .Field("totalScoreText", &SingleDribbleResultUI::totalScoreText)
        .Field("bestScoreText", &SingleDribbleResultUI::bestScoreText)
        .Field("scoreText", &SingleDribbleResultUI::scoreText)
        .Field("coinNumText", &SingleDribbleResultUI::coinNumText)
        .Field("globalRankTab", &SingleDribbleResultUI::globalRankTab)
        .Field("rewardsAdsBtn", &SingleDribbleResultUI::rewardsAdsBtn)
        .Method("UpdateUI", &SingleDribbleResultUI::UpdateUI)
        .Method("UpdateCoinNum", &SingleDribbleResultUI::UpdateCoinNum)
        .Method("ButtonAct_RewardAds", &SingleDribbleResultUI::ButtonAct_RewardAds)
        .Method("Action_RewardsAds", &SingleDribbleResultUI::Action_RewardsAds)
        .Method("ButtonAct_LeaderboardTotalScore", &SingleDribbleResultUI::ButtonAct_LeaderboardTotalScore)
        .Method("ButtonAct_LeaderboardBestScore", &SingleDribbleResultUI::ButtonAct_LeaderboardBestScore);
}
