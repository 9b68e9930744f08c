/*
 * Makes SubGameControl reachable by name. The function first registers the play pieces' types,
 * then gives the bridge two lookups under one type name, for the live instance and for its state
 * machine, and last enters the class with its fields and methods in the type registry. The match
 * graph calls handlers through those strings, so a new handler needs an entry here as well as a
 * declaration in the class.
 */
#include "game/dribble/DribbleFieldTypes.h"
#include "game/dribble/DribbleRunnerTypes.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/KickTypes.h"
#include "game/match/BridgeTargets.h"
#include "game/match/control/SubGameControl.h"
#include "game/outfit/OutfitTypes.h"
#include "game/versus/VersusTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"

void RegisterMatchControlTypes() {
    // The match scenes hold the play pieces this controller drives.
    RegisterKickTypes();
    // The handlers reach such pieces by registered name. When a name is not in the registry,
    // stage::CallOn returns nullopt and the step is skipped without an error, so a dropped
    // registration shows up only as something that does not happen on the pitch.
    RegisterKeeperTypes();
    RegisterOutfitTypes();
    RegisterVersusTypes();
    RegisterFreekickHudTypes();
    RegisterDribbleFieldTypes();
    RegisterDribbleRunnerTypes();
    // Passed as a function because the controller changes with the match scene; Instance gives
    // null once the current one has been destroyed.
    bridge::RegisterSingleton(bridge::kSubGameControlType, [] { return SubGameControl::Instance(); });
    // The static_cast is unchecked, so the owner handed in must really be a SubGameControl. The
    // result is null while its fsm handle is empty.
    bridge::RegisterMachineOwner(bridge::kSubGameControlType, [](engine::Component& owner) {
        return static_cast<SubGameControl&>(owner).fsm.Get();
    });

    using S = SubGameControl;
    // The strings are lookup keys and have to match the callers letter for letter. The compiler
    // checks the member pointers but not the strings, so GameFreeckickNewPosition or
    // GameFreekickRewradAdsContinue respelled here alone would no longer be found under the old
    // name. Empty handlers such as GameVSShootIdle are listed too, so a step that names them still
    // finds a method. Overloading a listed method would make its member pointer ambiguous.
    engine::TypeRegistry::Instance()
        .Register<S>(bridge::kSubGameControlType)
        .Field("fsm", &S::fsm)
        .Field("goalAchievementID", &S::goalAchievementID)
        .Field("vsWinAchievementID", &S::vsWinAchievementID)
        .Method("GameFreekickInit", &S::GameFreekickInit)
        .Method("GameVSFreekickInit", &S::GameVSFreekickInit)
        .Method("GameFreekickReady", &S::GameFreekickReady)
        .Method("GameVSFreekickReady", &S::GameVSFreekickReady)
        .Method("GameFreekickStart", &S::GameFreekickStart)
        .Method("GameVSFreekickStart", &S::GameVSFreekickStart)
        .Method("GameFreeckickNewPosition", &S::GameFreeckickNewPosition)
        .Method("GameVSFreeckickNewPosition", &S::GameVSFreeckickNewPosition)
        .Method("RandomWind", &S::RandomWind)
        .Method("GameFreekickShootIdle", &S::GameFreekickShootIdle)
        .Method("GameVSShootIdle", &S::GameVSShootIdle)
        .Method("SwipeTrailActive", &S::SwipeTrailActive)
        .Method("SwipeTrailDeactive", &S::SwipeTrailDeactive)
        .Method("AIShooting", &S::AIShooting)
        .Method("NoGoalShoot", &S::NoGoalShoot)
        .Method("GameFreekickShooting", &S::GameFreekickShooting)
        .Method("GameVSFreekickShooting", &S::GameVSFreekickShooting)
        .Method("GameFreekickShootResult", &S::GameFreekickShootResult)
        .Method("GameVSShootResult", &S::GameVSShootResult)
        .Method("FreekickTimeOver", &S::FreekickTimeOver)
        .Method("GameFreekickRewradAdsContinue", &S::GameFreekickRewradAdsContinue)
        .Method("GameVSFreekickFirstOverTime", &S::GameVSFreekickFirstOverTime)
        .Method("GameFreekickGoal", &S::GameFreekickGoal)
        .Method("GameVSFreekickGoal", &S::GameVSFreekickGoal)
        .Method("GameVSFreekickNogoal", &S::GameVSFreekickNogoal)
        .Method("GameFreekickShootOutro", &S::GameFreekickShootOutro)
        .Method("GameVSFreekickShootOutro", &S::GameVSFreekickShootOutro)
        .Method("PlayerWinAnim", &S::PlayerWinAnim)
        .Method("PlayerWinLoseAnimation", &S::PlayerWinLoseAnimation)
        .Method("GameFreekickResult", &S::GameFreekickResult)
        .Method("GameVSFreekickResult", &S::GameVSFreekickResult)
        .Method("GameFreekickResultDoubleScore", &S::GameFreekickResultDoubleScore)
        .Method("GameMissionResult", &S::GameMissionResult)
        .Method("PreloadLeaderboard", &S::PreloadLeaderboard)
        .Method("PostLoadLeaderboard", &S::PostLoadLeaderboard)
        .Method("GameDribbleInit", &S::GameDribbleInit)
        .Method("GameVSDribbleInit", &S::GameVSDribbleInit)
        .Method("GameDribbleReady", &S::GameDribbleReady)
        .Method("GameVSDribbleReady", &S::GameVSDribbleReady)
        .Method("GameDribbleStart", &S::GameDribbleStart)
        .Method("GameVSDribbleStart", &S::GameVSDribbleStart)
        .Method("ActiveDribbleFieldMove", &S::ActiveDribbleFieldMove)
        .Method("DeactiveDribbleFieldMove", &S::DeactiveDribbleFieldMove)
        .Method("GameDribblePlayerShow", &S::GameDribblePlayerShow)
        .Method("GameDribbleShooting", &S::GameDribbleShooting)
        .Method("GameDribbleGoal", &S::GameDribbleGoal)
        .Method("GameDribbleEndAnim", &S::GameDribbleEndAnim)
        .Method("DribbleFailed", &S::DribbleFailed)
        .Method("DribbleMissionFailed", &S::DribbleMissionFailed)
        .Method("DribbleRetry", &S::DribbleRetry)
        .Method("DribbleContinue", &S::DribbleContinue)
        .Method("DribbleReset", &S::DribbleReset)
        .Method("GameDribbleWaitOtherPlayer", &S::GameDribbleWaitOtherPlayer)
        .Method("GameDribbleResult", &S::GameDribbleResult)
        .Method("GameVSDribbleResult", &S::GameVSDribbleResult)
        .Method("GameDribbleResultDoubleScore", &S::GameDribbleResultDoubleScore)
        .Method("SoundPop", &S::SoundPop)
        .Method("EndGameShowAds", &S::EndGameShowAds)
        .Method("RequestEndGameAds", &S::RequestEndGameAds)
        .Method("SetRefocusPauseFlag", &S::SetRefocusPauseFlag)
        .Method("BGTrackLoaded", &S::BGTrackLoaded)
        .Method("GetGoalAreaIndex", &S::GetGoalAreaIndex);
}
