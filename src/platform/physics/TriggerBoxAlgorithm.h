#pragma once
// A trigger box against another box only asks whether the two overlap: it pushes nothing, so the
// contact points the general box-box clipping works out are never used. A separating-axis test
// answers in a fraction of the time; sweeping blocks carry trigger boxes over the floor tiles in
// every step.
#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>

namespace physics::detail {

// Whether two boxes overlap or touch (half extents with margins, as the boxes stand).
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB);

class TriggerBoxAlgorithm : public btActivatingCollisionAlgorithm {
  public:
    TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                        const btCollisionObjectWrapper* w1);
    ~TriggerBoxAlgorithm() override;

    // One point at the middle of the two boxes while they overlap, none otherwise.
    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override {
            void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxAlgorithm));
            return new (mem) TriggerBoxAlgorithm(ci, w0, w1);
        }
    };

  private:
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace physics::detail
