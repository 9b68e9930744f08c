/*
 * Gives the keeper, the wall, the cameras and their helpers string names through which their
 * fields and methods can be reached. One guarded function does all the work: it registers the
 * engine's types first, then chains each class's members onto the entry that Register returns, and
 * last hands the bridge a getter for each of the two cameras. The compiler does not compare the
 * strings with the members, so renaming a member means changing its pointer here, while its key
 * can stay as it is.
 */
#include "game/freekick/KeeperTypes.h"

#include "game/freekick/CameraControl.h"
#include "game/freekick/DefenseManager.h"
#include "game/freekick/KeeperColliderAnim.h"
#include "game/freekick/LookAtBallObject.h"
#include "game/freekick/PlayerDefenseHeight.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/freekick/SmoothFollowAtTarget.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/SceneTypes.h"

void RegisterKeeperTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work begins, so a call that came back here from one of the registrations
    // below would return at once instead of starting over.
    done = true;
    // The physics, scene and animation types go in ahead of the game's own, so a caller need not
    // register them first.
    physics::RegisterPhysicsTypes();
    engine::RegisterSceneTypes();
    engine::RegisterAnimationTypes();

    using engine::Value;
    using engine::ValueKind;
    auto& r = engine::TypeRegistry::Instance();

    // Members bind straight through their pointers except for two that need a lambda: ShootInfo,
    // which is called with either no arguments or two, and CalcAngle180, which is static and so
    // has no member pointer. The keys repeat the members' exact spelling, as in
    // SetKeeperDirbblePosition; correcting only the string would break any lookup by the present
    // name.
    r.Register<PlayerKeeperControl>("PlayerKeeperControl")
        .Field("tf", &PlayerKeeperControl::tf)
        .Field("charAnim", &PlayerKeeperControl::charAnim)
        .Field("animName", &PlayerKeeperControl::animName)
        .Field("ik_R", &PlayerKeeperControl::ik_R)
        .Field("ik_L", &PlayerKeeperControl::ik_L)
        .Field("ik_R_Weight", &PlayerKeeperControl::ik_R_Weight)
        .Field("ik_L_Weight", &PlayerKeeperControl::ik_L_Weight)
        .Field("dirTf", &PlayerKeeperControl::dirTf)
        .Field("animType", &PlayerKeeperControl::animType)
        .Field("moveTime", &PlayerKeeperControl::moveTime)
        .Field("addHeight", &PlayerKeeperControl::addHeight)
        .Field("hitTime", &PlayerKeeperControl::hitTime)
        .Field("keeperLevel", &PlayerKeeperControl::keeperLevel)
        .Field("speed", &PlayerKeeperControl::speed)
        .Field("basicIK", &PlayerKeeperControl::basicIK)
        .Field("handSpeed", &PlayerKeeperControl::handSpeed)
        .Field("moveDis", &PlayerKeeperControl::moveDis)
        .Field("startPosition", &PlayerKeeperControl::startPosition)
        .Field("centerPosition", &PlayerKeeperControl::centerPosition)
        .Field("endPosition", &PlayerKeeperControl::endPosition)
        .Field("sideAniType", &PlayerKeeperControl::sideAniType)
        .Method("SetPosition", &PlayerKeeperControl::SetPosition)
        .MethodCustom("ShootInfo", {ValueKind::Float, ValueKind::Float}, ValueKind::None,
                      [](PlayerKeeperControl& k, const std::vector<Value>& args) {
                          // It takes both values or neither: a single argument is dropped and
                          // ShootInfo() runs, while a third would be ignored. The size check has
                          // to come before args[1] is read, since indexing past the end of a
                          // vector is undefined.
                          if (args.size() < 2)
                              k.ShootInfo();
                          else
                              k.ShootInfo(args[0].AsFloat(), args[1].AsFloat());
                          // An empty Value matches the ValueKind::None declared as the return
                          // kind.
                          return Value();
                      })
        .Method("AnimationPlay", &PlayerKeeperControl::AnimationPlay)
        .Method("ActiveKeeper", &PlayerKeeperControl::ActiveKeeper)
        .Method("DeactiveKeeper", &PlayerKeeperControl::DeactiveKeeper)
        .Method("PlaySideAnim", &PlayerKeeperControl::PlaySideAnim)
        .MethodCustom("CalcAngle180", {ValueKind::Float}, ValueKind::Float,
                      [](PlayerKeeperControl&, const std::vector<Value>& args) {
                          // The keeper instance goes unused because the function is static. An
                          // empty argument list counts as an angle of 0, which avoids reading
                          // args[0] from an empty vector.
                          return Value(PlayerKeeperControl::CalcAngle180(args.empty() ? 0.f : args[0].AsFloat()));
                      })
        .Method("SetKeeperDirbblePosition", &PlayerKeeperControl::SetKeeperDirbblePosition);

    // These fields are the zone's whole setup: OnTriggerEnter passes animName and distance to
    // keeperContrl's AnimationPlay. keeperContrl may be left unset, since Awake then searches the
    // parents for it.
    r.Register<KeeperColliderAnim>("KeeperColliderAnim")
        .Field("keeperContrl", &KeeperColliderAnim::keeperContrl)
        .Field("animName", &KeeperColliderAnim::animName)
        .Field("distance", &KeeperColliderAnim::distance);

    // Method is given no list of kinds, unlike MethodCustom, so the signature comes from the
    // member pointer. Changing the parameters of SetDefense therefore changes what a caller by
    // name has to pass, with no edit here.
    r.Register<DefenseManager>("DefenseManager")
        .Field("defensePrefab", &DefenseManager::defensePrefab)
        .Field("defenseAnchor", &DefenseManager::defenseAnchor)
        .Field("defenseNumCurve", &DefenseManager::defenseNumCurve)
        .Field("defenseInterval", &DefenseManager::defenseInterval)
        .Field("distanceFromStrikerRatio", &DefenseManager::distanceFromStrikerRatio)
        .Method("SetRandomUniform", &DefenseManager::SetRandomUniform)
        .Method("ClearDefense", &DefenseManager::ClearDefense)
        .Method("SetDefense", &DefenseManager::SetDefense)
        .Method("SetDefensePos", &DefenseManager::SetDefensePos)
        .Method("JumpDefense", &DefenseManager::JumpDefense);

    // Only data is exposed for this class. A field added to it stays out of reach by name until it
    // gets its own entry here.
    r.Register<PlayerDefenseHeight>("PlayerDefenseHeight")
        .Field("heightHash", &PlayerDefenseHeight::heightHash)
        .Field("animator", &PlayerDefenseHeight::animator)
        .Field("capsuleCollider", &PlayerDefenseHeight::capsuleCollider)
        .Field("centerOffset", &PlayerDefenseHeight::centerOffset)
        .Field("bodyCollider", &PlayerDefenseHeight::bodyCollider)
        .Field("bodyCenterOffset", &PlayerDefenseHeight::bodyCenterOffset)
        .Field("heightScale", &PlayerDefenseHeight::heightScale);

    // The key _isTrailBall includes the underscore, so a lookup has to spell it that way.
    r.Register<CameraControl>("CameraControl")
        .Field("myTrans", &CameraControl::myTrans)
        .Field("_isTrailBall", &CameraControl::_isTrailBall)
        .Field("animator", &CameraControl::animator)
        .Field("camShakeAnchor", &CameraControl::camShakeAnchor)
        .Method("PlayAnim", &CameraControl::PlayAnim)
        .Method("ActiveBallTrail", &CameraControl::ActiveBallTrail)
        .Method("DeactiveBallTrail", &CameraControl::DeactiveBallTrail)
        .Method("ShakeCamera", &CameraControl::ShakeCamera);

    // Keys belong to the entry of one class, so ShakeCamera can appear both here and on
    // CameraControl, and target, myTF and moveSpeed both here and on SmoothFollowAtTarget.
    r.Register<SmoothFollowCamAtTarget>("SmoothFollowCamAtTarget")
        .Field("target", &SmoothFollowCamAtTarget::target)
        .Field("anchor", &SmoothFollowCamAtTarget::anchor)
        .Field("camShakeAnchor", &SmoothFollowCamAtTarget::camShakeAnchor)
        .Field("animAnchor", &SmoothFollowCamAtTarget::animAnchor)
        .Field("myTF", &SmoothFollowCamAtTarget::myTF)
        .Field("moveSpeed", &SmoothFollowCamAtTarget::moveSpeed)
        .Field("introAnchor", &SmoothFollowCamAtTarget::introAnchor)
        .Field("dribbleAnchor", &SmoothFollowCamAtTarget::dribbleAnchor)
        .Field("freekickAnchor", &SmoothFollowCamAtTarget::freekickAnchor)
        .Method("SetCamToIntro", &SmoothFollowCamAtTarget::SetCamToIntro)
        .Method("SetCamIntroToDribble", &SmoothFollowCamAtTarget::SetCamIntroToDribble)
        .Method("SetCamToDribble", &SmoothFollowCamAtTarget::SetCamToDribble)
        .Method("SetCamToFreekick", &SmoothFollowCamAtTarget::SetCamToFreekick)
        .Method("ShakeCamera", &SmoothFollowCamAtTarget::ShakeCamera)
        .Method("ShootTraceCam", &SmoothFollowCamAtTarget::ShootTraceCam)
        .Method("ResetCam", &SmoothFollowCamAtTarget::ResetCam);

    r.Register<SmoothFollowAtTarget>("SmoothFollowAtTarget")
        .Field("target", &SmoothFollowAtTarget::target)
        .Field("myTF", &SmoothFollowAtTarget::myTF)
        .Field("moveSpeed", &SmoothFollowAtTarget::moveSpeed)
        .Field("isSmooth", &SmoothFollowAtTarget::isSmooth)
        .Field("isFollow", &SmoothFollowAtTarget::isFollow)
        .Field("fixX", &SmoothFollowAtTarget::fixX)
        .Field("fixY", &SmoothFollowAtTarget::fixY)
        .Field("fixZ", &SmoothFollowAtTarget::fixZ)
        .Method("SetPosition", &SmoothFollowAtTarget::SetPosition);

    r.Register<LookAtBallObject>("LookAtBallObject").Field("tf", &LookAtBallObject::tf);

    // The bridge receives a getter rather than a pointer, so these lines do not themselves need
    // either camera to exist yet.
    bridge::RegisterSingleton(bridge::kCameraControlType, [] { return CameraControl::Instance(); });
    bridge::RegisterSingleton(bridge::kSmoothFollowCamType, [] { return SmoothFollowCamAtTarget::Instance(); });
}
