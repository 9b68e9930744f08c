/*
 * Decides pair by pair, in NearCallback, whether the narrow phase has to run. In a report pass
 * Process runs each pair that may collide and stores its algorithm and both poses if a rerun would
 * change nothing. In the following simulation pass Unchanged looks the algorithm up, compares the
 * poses bit for bit and skips the pair on a match. The order has to be BeginReportPass,
 * EndReportPass, the simulation pass, EndSimulationPass. Entries are keyed by algorithm address,
 * which a new pair could reuse, so Forget has to drop them when an object leaves.
 */
#include "platform/physics/PairDispatcher.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace physics::detail {

namespace {

// Notes the local points of everything an algorithm adds, worked out as the manifold does, to
// look for them in the manifold afterwards.
class NotingResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override {
        Note(normalOnBInWorld, pointInWorld, depth);
        btManifoldResult::addContactPoint(normalOnBInWorld, pointInWorld, depth);
    }

    // Every added point is in the manifold, and nothing else wrote to another one.
    bool AllKept(const btPersistentManifold* manifold) const {
        // A null manifold gets past this line only when no point was noted, and then the loop
        // below never reads it.
        if (_overflow || (_count > 0 && _manifold != manifold)) return false;
        for (int i = 0; i < _count; ++i) {
            bool found = false;
            for (int j = 0; j < manifold->getNumContacts() && !found; ++j) {
                const btManifoldPoint& p = manifold->getContactPoint(j);
                found = Same(p.m_localPointA, _points[i].a) && Same(p.m_localPointB, _points[i].b);
            }
            if (!found) return false;
        }
        return true;
    }

private:
    struct Local {
        btVector3 a, b;
    };
    // Compares the bytes of x, y and z and leaves out the unused fourth number. 0 and -0 count as
    // different, which at worst makes a pair run again.
    static bool Same(const btVector3& x, const btVector3& y) {
        return std::memcmp(x.m_floats, y.m_floats, 3 * sizeof(btScalar)) == 0;
    }
    void Note(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) {
        // A point without a manifold, a ninth point or a second manifold cannot be tracked. The
        // flag makes AllKept fail, so the pair is simply run again.
        if (!m_manifoldPtr || _count == kMaxPoints || (_count > 0 && _manifold != m_manifoldPtr)) {
            _overflow = true;
            return;
        }
        _manifold = m_manifoldPtr;
        // The manifold may hold the two bodies in the opposite order to this result, and its local
        // points follow the manifold's order.
        const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        // Depth is negative on penetration: with the normal along +y, depth -0.1 and the point on
        // B at y = 0, the point on A is at y = -0.1.
        const btVector3 pointA = pointInWorld + normalOnBInWorld * depth;
        const btTransform& t0 = m_body0Wrap->getCollisionObject()->getWorldTransform();
        const btTransform& t1 = m_body1Wrap->getCollisionObject()->getWorldTransform();
        Local& l = _points[_count++];
        l.a = (swapped ? t1 : t0).invXform(pointA);
        l.b = (swapped ? t0 : t1).invXform(pointInWorld);
    }

    static constexpr int kMaxPoints = 8;
    Local _points[kMaxPoints];
    int _count = 0;
    bool _overflow = false;
    const btPersistentManifold* _manifold = nullptr;
};

// Shapes whose algorithms keep one manifold of their own and change it only by adding points and
// refreshing it: spheres, capsules and boxes. Compounds and meshes run child algorithms.
bool Primitive(const btCollisionObject* o) {
    const int type = o->getCollisionShape()->getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE;
}

// There is no tolerance, because even a tiny move can change the contact points.
bool SamePose(const btTransform& x, const btTransform& y) {
    return std::memcmp(&x.getBasis(), &y.getBasis(), sizeof(btMatrix3x3)) == 0 &&
           std::memcmp(&x.getOrigin(), &y.getOrigin(), 3 * sizeof(btScalar)) == 0;
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    // The base constructor installs the library's callback, so this one has to be set after it.
    setNearCallback(&PairDispatcher::NearCallback);
}

void PairDispatcher::BeginReportPass() {
    _kept.clear();
    _byAlgorithm.clear();
    _reporting = true;
}

void PairDispatcher::EndReportPass() {
    _reporting = false;
    _next = 0;
    _byAlgorithm.clear();
}

void PairDispatcher::EndSimulationPass() {
    _lastSkipped = _skips;
    _skips = 0;
    _kept.clear();
    _byAlgorithm.clear();
}

// Tries the expected entry first, then scans a short list or bisects a sorted index of a long one.
// Only the first way moves _next. With A, B, C kept and A, C, B asked for, C is found by the scan
// while _next stays on B, so B is again found at once.
const PairDispatcher::Kept* PairDispatcher::Find(const btCollisionAlgorithm* algorithm) {
    if (_next < _kept.size() && _kept[_next].algorithm == algorithm) return &_kept[_next++];
    constexpr size_t kShort = 16;
    if (_kept.size() <= kShort) {
        for (const Kept& k : _kept)
            if (k.algorithm == algorithm) return &k;
        return nullptr;
    }
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    const auto less = std::less<const btCollisionAlgorithm*>();
    if (_byAlgorithm.empty()) {
        // These pointers stay valid because _kept grows only in a report pass, while lookups
        // happen only outside one, and both lists are emptied together.
        for (const Kept& k : _kept) _byAlgorithm.push_back(&k);
        std::sort(_byAlgorithm.begin(), _byAlgorithm.end(),
                  [&](const Kept* x, const Kept* y) { return less(x->algorithm, y->algorithm); });
    }
    const auto it = std::lower_bound(_byAlgorithm.begin(), _byAlgorithm.end(), algorithm,
                                     [&](const Kept* k, const btCollisionAlgorithm* a) { return less(k->algorithm, a); });
    return it != _byAlgorithm.end() && (*it)->algorithm == algorithm ? *it : nullptr;
}

bool PairDispatcher::Unchanged(const btBroadphasePair& pair) {
    // A pair without an algorithm has not been worked out yet, so it has to run.
    if (_kept.empty() || !pair.m_algorithm) return false;
    // An algorithm lives as long as its pair and a pair only gets one in its own pass: the same
    // algorithm is the same pair with the same manifold as in the report pass.
    const Kept* kept = Find(pair.m_algorithm);
    if (!kept) return false;
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    return SamePose(kept->a, o0->getWorldTransform()) && SamePose(kept->b, o1->getWorldTransform());
}

void PairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
    auto& self = static_cast<PairDispatcher&>(dispatcher);
    // Other dispatch kinds, such as time of impact, ask a different question than the kept
    // contacts answer, so they always go to the library.
    if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        defaultNearCallback(pair, dispatcher, info);
    } else if (self._reporting) {
        self.Process(pair, info);
    } else if (self.Unchanged(pair)) {
        ++self._skips;
    } else {
        defaultNearCallback(pair, dispatcher, info);
    }
}

// The library's near callback, noting the points the pair's algorithm adds.
void PairDispatcher::Process(btBroadphasePair& pair, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!needsCollision(o0, o1)) return;
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
    if (!pair.m_algorithm) pair.m_algorithm = findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    NotingResult result(&w0, &w1);
    pair.m_algorithm->processCollision(&w0, &w1, info, &result);
    // Other shapes have been processed in full by now; they are just not kept, so the simulation
    // pass runs them again.
    if (!Primitive(o0) || !Primitive(o1)) return;
    _manifolds.resize(0);  // keeps its memory, where clear would free it
    pair.m_algorithm->getAllContactManifolds(_manifolds);
    // AllKept can check the noted points against one manifold only.
    if (_manifolds.size() > 1) return;
    if (!result.AllKept(_manifolds.size() == 1 ? _manifolds[0] : nullptr)) return;
    _kept.push_back(Kept{pair.m_algorithm, o0->getWorldTransform(), o1->getWorldTransform()});
}

}  // namespace physics::detail
