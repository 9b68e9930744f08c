#pragma once
// The collision setup of a physics world: the library's defaults, with a sphere against a box worked
// out in closed form (the nearest point of the box to the sphere's centre) instead of by the general
// convex distance search, which takes many rounds to settle on a sphere. The ball meets boxes (tiles,
// boards, the goal frame and net, keeper and wall shapes, trigger zones) in nearly every step. On a
// box as large as the pitch the general search also lands a few millionths off the face, which a
// ball resting there between kicks would carry into every kick.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/TriggerBoxAlgorithm.h"

namespace physics::detail {

class CollisionConfig : public btDefaultCollisionConfiguration {
  public:
    CollisionConfig();

    btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int proxyType0, int proxyType1) override;

  private:
    btSphereBoxCollisionAlgorithm::CreateFunc _sphereBox, _boxSphere;
    // A trigger box against a box: only the overlap, unless the pair shares a compound's manifold.
    struct BoxBox : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* general = nullptr;
        TriggerBoxAlgorithm::CreateFunc trigger;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override;
    };
    BoxBox _boxBox;
    bool _fits = false, _triggerFits = false;
};

}  // namespace physics::detail
