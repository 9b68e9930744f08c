#pragma once
// The collision dispatcher of a physics world. Every step runs the narrow phase twice: inside the
// simulation step, and after it for the positions just computed (the reports). Between that second
// pass and the next step's first one most pairs do not move at all: a flying or rolling ball is only
// moved by the simulation, the ground never. Running such a pair again would write into its
// manifold exactly what is there already, so the first pass leaves it as it is.
//
// Only pairs that produced at most one contact point are kept: re-adding a single point finds
// itself in the manifold and replaces itself, where several new points may replace each other in a
// full manifold. A point whose depth is near the manifold's breaking distance is not kept either:
// refreshing the manifold may drop it, and adding it again would then replace another point.
#include <vector>

#include <btBulletCollisionCommon.h>

namespace physics::detail {

class PairDispatcher : public btCollisionDispatcher {
public:
    explicit PairDispatcher(btCollisionConfiguration* config);

    // The pass after the simulation step: what it finds is kept for the next step's own pass.
    void BeginReportPass();
    void EndReportPass();
    // The simulation step's pass is over: nothing kept holds any more.
    void EndSimulationPass() {
        _lastSkipped = _skipped;
        _skipped = 0;
        _kept.clear();
    }
    // An object left the world (its pairs and their manifolds went with it).
    void Forget() { _kept.clear(); }

    // How many pairs the last simulation pass left as they were (for tests).
    int LastSkipped() const { return _lastSkipped; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void Report(btBroadphasePair& pair, const btDispatcherInfo& info);
    bool Unchanged(const btBroadphasePair& pair) const;

    struct Kept {
        const btCollisionAlgorithm* algorithm = nullptr;
        btTransform a, b;  // the poses of the pair's two objects when it was worked out
    };
    bool _reporting = false;
    std::vector<Kept> _kept;  // sorted by algorithm outside the report pass
    int _skipped = 0, _lastSkipped = 0;
};

}  // namespace physics::detail
