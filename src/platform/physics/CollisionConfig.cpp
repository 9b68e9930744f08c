#include "platform/physics/CollisionConfig.h"

#include <LinearMath/btPoolAllocator.h>

namespace physics::detail {

namespace {

// Half the longest side of a box from which a solid box counts as a pitch.
constexpr btScalar kPitchHalfSize = 20;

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

bool CollisionConfig::ClosedForm(const btCollisionObject* box, const btBoxShape* shape) {
    // The general search finds the face of a box as large as the pitch through its corners tens of
    // metres away, a few millionths off the exact point. Balls rest on the pitch between kicks and
    // every kick starts from that rest: a pitch keeps the general search so that a kick still leaves
    // from exactly where it always did. Triggers push nothing and take the closed form whatever
    // their size.
    if (!box->hasContactResponse()) return true;
    const btVector3 half = shape->getHalfExtentsWithMargin();
    return half[half.maxAxis()] <= kPitchHalfSize;
}

btCollisionAlgorithm* CollisionConfig::SphereBox::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
    const btCollisionObjectWrapper* w1) {
    const btCollisionObjectWrapper* box = m_swapped ? w0 : w1;
    const btCollisionObjectWrapper* sphere = m_swapped ? w1 : w0;
    const bool closedForm =
        !sphere->getCollisionObject()->hasContactResponse() ||
        ClosedForm(box->getCollisionObject(), static_cast<const btBoxShape*>(box->getCollisionShape()));
    return closedForm ? closed.CreateCollisionAlgorithm(ci, w0, w1)
                      : general->CreateCollisionAlgorithm(ci, w0, w1);
}

btCollisionAlgorithm* CollisionConfig::BoxBox::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
    const btCollisionObjectWrapper* w1) {
    const bool overlapOnly = !ci.m_manifold && (!w0->getCollisionObject()->hasContactResponse() ||
                                                !w1->getCollisionObject()->hasContactResponse());
    return overlapOnly ? trigger.CreateCollisionAlgorithm(ci, w0, w1)
                       : general->CreateCollisionAlgorithm(ci, w0, w1);
}

CollisionConfig::CollisionConfig() : btDefaultCollisionConfiguration(Pools()) {
    _boxSphere.m_swapped = _boxSphere.closed.m_swapped = true;
    _sphereBox.general = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(
        SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    _boxSphere.general = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(
        BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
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
