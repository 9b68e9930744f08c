#include "platform/physics/TriggerBoxAlgorithm.h"

#include <cmath>

namespace physics::detail {

bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB) {
    // Box b in the frame of box a, and the separating axes of two boxes: the 3 face normals of each
    // and the 9 cross products of their edges.
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 t = a.getBasis().transpose() * (b.getOrigin() - a.getOrigin());
    // Edges that are nearly parallel make a cross product of nearly nothing: the small addition
    // keeps such an axis from separating boxes that touch.
    constexpr btScalar kParallel = 1e-6f;
    btScalar ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]) + kParallel;
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = halfB[0] * ar[i][0] + halfB[1] * ar[i][1] + halfB[2] * ar[i][2];
        if (std::fabs(t[i]) > halfA[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = halfA[0] * ar[0][j] + halfA[1] * ar[1][j] + halfA[2] * ar[2][j];
        const btScalar d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(d) > ra + halfB[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = halfA[i1] * ar[i2][j] + halfA[i2] * ar[i1][j];
            const btScalar rb = halfB[j1] * ar[i][j2] + halfB[j2] * ar[i][j1];
            const btScalar d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(d) > ra + rb) return false;
        }
    }
    return true;
}

TriggerBoxAlgorithm::TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* w0,
                                         const btCollisionObjectWrapper* w1)
    : btActivatingCollisionAlgorithm(ci, w0, w1) {
    if (m_dispatcher->needsCollision(w0->getCollisionObject(), w1->getCollisionObject()))
        _manifold = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
}

TriggerBoxAlgorithm::~TriggerBoxAlgorithm() {
    if (_manifold) m_dispatcher->releaseManifold(_manifold);
}

void TriggerBoxAlgorithm::processCollision(const btCollisionObjectWrapper* w0,
                                           const btCollisionObjectWrapper* w1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (!_manifold) return;
    result->setPersistentManifold(_manifold);
    _manifold->clearManifold();
    const auto* box0 = static_cast<const btBoxShape*>(w0->getCollisionShape());
    const auto* box1 = static_cast<const btBoxShape*>(w1->getCollisionShape());
    const btTransform& t0 = w0->getWorldTransform();
    const btTransform& t1 = w1->getWorldTransform();
    if (!BoxesOverlap(t0, box0->getHalfExtentsWithMargin(), t1, box1->getHalfExtentsWithMargin())) return;
    // Only the overlap counts: a point halfway between the centres, sunk (a negative distance).
    btVector3 normal = t0.getOrigin() - t1.getOrigin();
    normal = normal.length2() > SIMD_EPSILON ? normal.normalized() : btVector3(0, 1, 0);
    result->addContactPoint(normal, (t0.getOrigin() + t1.getOrigin()) * btScalar(0.5), btScalar(-1e-3));
}

}  // namespace physics::detail
