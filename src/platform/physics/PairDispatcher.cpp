#include "platform/physics/PairDispatcher.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace physics::detail {

namespace {

// Counts what an algorithm adds to its manifold, and whether every point lies well inside the
// manifold's breaking distance.
class CountingResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;
    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override {
        ++points;
        if (!m_manifoldPtr || !(depth <= 0.5f * m_manifoldPtr->getContactBreakingThreshold())) clear = false;
        btManifoldResult::addContactPoint(normalOnBInWorld, pointInWorld, depth);
    }
    int points = 0;
    bool clear = true;
};

// Shape pairs whose algorithm makes at most one point and keeps it in the pair's own manifold:
// spheres and capsules against each other and boxes. Two boxes clip faces into several points;
// compounds and meshes run child algorithms of their own.
bool SinglePointKind(int type) {
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE;
}
bool SinglePointPair(const btCollisionObject* a, const btCollisionObject* b) {
    const int ta = a->getCollisionShape()->getShapeType(), tb = b->getCollisionShape()->getShapeType();
    return SinglePointKind(ta) && SinglePointKind(tb) && !(ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE);
}

bool SamePose(const btTransform& x, const btTransform& y) {
    return std::memcmp(&x.getBasis(), &y.getBasis(), sizeof(btMatrix3x3)) == 0 &&
           std::memcmp(&x.getOrigin(), &y.getOrigin(), 3 * sizeof(btScalar)) == 0;
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&PairDispatcher::NearCallback);
}

void PairDispatcher::BeginReportPass() {
    _kept.clear();
    _reporting = true;
}

void PairDispatcher::EndReportPass() {
    _reporting = false;
    std::sort(_kept.begin(), _kept.end(), [](const Kept& x, const Kept& y) {
        return std::less<const btCollisionAlgorithm*>()(x.algorithm, y.algorithm);
    });
}

bool PairDispatcher::Unchanged(const btBroadphasePair& pair) const {
    if (_kept.empty() || !pair.m_algorithm) return false;
    // An algorithm lives as long as its pair, and a pair only gets one in its own pass: the same
    // algorithm is the same pair with the same manifold as in the report pass.
    const auto it = std::lower_bound(_kept.begin(), _kept.end(), pair.m_algorithm, [](const Kept& k, const void* a) {
        return std::less<const void*>()(k.algorithm, a);
    });
    if (it == _kept.end() || it->algorithm != pair.m_algorithm) return false;
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    return SamePose(it->a, o0->getWorldTransform()) && SamePose(it->b, o1->getWorldTransform());
}

void PairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
    auto& self = static_cast<PairDispatcher&>(dispatcher);
    if (self._reporting) {
        self.Report(pair, info);
        return;
    }
    if (self.Unchanged(pair)) {
        ++self._skipped;
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

// The library's near callback, with the points of the pair counted.
void PairDispatcher::Report(btBroadphasePair& pair, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        defaultNearCallback(pair, *this, info);
        return;
    }
    if (!needsCollision(o0, o1)) return;
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
    if (!pair.m_algorithm) pair.m_algorithm = findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    CountingResult result(&w0, &w1);
    pair.m_algorithm->processCollision(&w0, &w1, info, &result);
    if (result.points <= 1 && result.clear && SinglePointPair(o0, o1))
        _kept.push_back(Kept{pair.m_algorithm, o0->getWorldTransform(), o1->getWorldTransform()});
}

}  // namespace physics::detail
