#include "platform/physics/CollisionConfig.h"

#include <LinearMath/btPoolAllocator.h>

namespace physics::detail {

namespace {

// Manifolds and algorithms come from pools made with the world; one past them comes from the heap.
// A match keeps a few dozen pairs alive, and the library's pools of 4096 each cost more to lay out
// with every scene than the pairs would ever cost to allocate.
btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

btCollisionAlgorithm* CollisionConfig::BoxBox::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
    const btCollisionObjectWrapper* w1) {
    const bool overlapOnly = !ci.m_manifold && (!w0->getCollisionObject()->hasContactResponse() ||
                                                !w1->getCollisionObject()->hasContactResponse());
    return overlapOnly ? trigger.CreateCollisionAlgorithm(ci, w0, w1)
                       : general->CreateCollisionAlgorithm(ci, w0, w1);
}

CollisionConfig::CollisionConfig() : btDefaultCollisionConfiguration(Pools()) {
    _boxSphere.m_swapped = true;
    // Algorithms live in a pool sized for the library's own; one larger than a slot would write past it.
    _boxBox.general = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE,
                                                                                       BOX_SHAPE_PROXYTYPE);
    _triggerFits =
        getCollisionAlgorithmPool()->getElementSize() >= static_cast<int>(sizeof(TriggerBoxAlgorithm));
    _fits = getCollisionAlgorithmPool()->getElementSize() >=
            static_cast<int>(sizeof(btSphereBoxCollisionAlgorithm));
}

btCollisionAlgorithmCreateFunc* CollisionConfig::getCollisionAlgorithmCreateFunc(int proxyType0,
                                                                                 int proxyType1) {
    if (_fits && proxyType0 == SPHERE_SHAPE_PROXYTYPE && proxyType1 == BOX_SHAPE_PROXYTYPE)
        return &_sphereBox;
    if (_fits && proxyType0 == BOX_SHAPE_PROXYTYPE && proxyType1 == SPHERE_SHAPE_PROXYTYPE)
        return &_boxSphere;
    if (_triggerFits && proxyType0 == BOX_SHAPE_PROXYTYPE && proxyType1 == BOX_SHAPE_PROXYTYPE)
        return &_boxBox;
    return btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(proxyType0, proxyType1);
}

}  // namespace physics::detail
