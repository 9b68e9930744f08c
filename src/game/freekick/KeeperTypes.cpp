#include "game/freekick/KeeperTypes.h"

#include "game/freekick/CameraControl.h"
#include "game/freekick/LookAtBallObject.h"
#include "game/freekick/SmoothFollowAtTarget.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/SceneTypes.h"

void RegisterKeeperTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterSceneTypes();
    engine::RegisterAnimationTypes();

    auto& r = engine::TypeRegistry::Instance();

    r.Register<CameraControl>("CameraControl")
        .Field("myTrans", &CameraControl::myTrans)
        .Field("_isTrailBall", &CameraControl::_isTrailBall)
        .Field("animator", &CameraControl::animator)
        .Field("camShakeAnchor", &CameraControl::camShakeAnchor)
        .Method("PlayAnim", &CameraControl::PlayAnim)
        .Method("ActiveBallTrail", &CameraControl::ActiveBallTrail)
        .Method("DeactiveBallTrail", &CameraControl::DeactiveBallTrail)
        .Method("ShakeCamera", &CameraControl::ShakeCamera);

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

    bridge::RegisterSingleton(bridge::kCameraControlType, [] { return CameraControl::Instance(); });
    bridge::RegisterSingleton(bridge::kSmoothFollowCamType, [] { return SmoothFollowCamAtTarget::Instance(); });
}
