#pragma once
// The collision setup of a physics world: the library's defaults, with a sphere against a box worked
// out in closed form (the nearest point of the box to the sphere's centre) instead of by the general
// convex distance search, which takes many rounds to settle on a sphere. The ball meets boxes (tiles,
// boards, the goal frame and net, keeper and wall shapes, trigger zones) in nearly every step.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/TriggerBoxAlgorithm.h"

namespace physics::detail {

class CollisionConfig : public btDefaultCollisionConfiguration {
  public:
    CollisionConfig();

    btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int proxyType0, int proxyType1) override;

    // Whether a sphere against this box is worked out in closed form.
    static bool ClosedForm(const btCollisionObject* box, const btBoxShape* shape);

  private:
    // Picks the algorithm per pair, as ClosedForm says.
    struct SphereBox : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* general = nullptr;
        btSphereBoxCollisionAlgorithm::CreateFunc closed;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override;
    };
    SphereBox _sphereBox, _boxSphere;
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
