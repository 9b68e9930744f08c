#pragma once
// The collision dispatcher of a physics world. Every step runs the narrow phase twice: inside the
// simulation step, and after it for the positions just computed (the reports). Between that second
// pass and the next step's first one most pairs do not move at all: a flying or rolling ball is only
// moved by the simulation, the ground never. Running such a pair again would write into its
// manifold exactly what is there already, so the first pass leaves it as it is.
//
// "Exactly" is checked, not assumed: a pair is kept only when every point its algorithm added in the
// report pass is still in the manifold afterwards. Adding such a point again finds itself (points in
// a manifold never share a local position) and replaces itself with the same values, and refreshing
// a manifold that was just refreshed at the same poses changes nothing. A point that was dropped (too
// far, or pushed out of a full manifold) would replace another point when added again: such a pair
// is worked out again. Nothing writes into manifolds between the two passes (the solver runs after
// the simulation step's own pass).
#include <vector>

#include <btBulletCollisionCommon.h>

namespace physics::detail {

class PairDispatcher : public btCollisionDispatcher {
public:
    explicit PairDispatcher(btCollisionConfiguration* config);

    // The pass after the simulation step: what it works out is kept for the next step's own pass.
    void BeginReportPass();
    void EndReportPass();
    // The simulation step's own pass is over: nothing kept holds any more.
    void EndSimulationPass();
    // An object left the world (its pairs and their manifolds went with it).
    void Forget() {
        _kept.clear();
        _byAlgorithm.clear();
    }

    // How many pairs the last simulation pass left as they were (for tests).
    int LastSkipped() const { return _lastSkipped; }

private:
    struct Kept {
        const btCollisionAlgorithm* algorithm = nullptr;
        btTransform a, b;  // the poses of the pair's two objects when it was worked out
    };
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    // The report pass's work on one pair: keeps it when running it again would change nothing.
    void Process(btBroadphasePair& pair, const btDispatcherInfo& info);
    bool Unchanged(const btBroadphasePair& pair);
    const Kept* Find(const btCollisionAlgorithm* algorithm);

    bool _reporting = false;
    // In the order the report pass met the pairs; the simulation pass meets them in the same order
    // while no pair comes or goes, so the one after the last found is tried first.
    std::vector<Kept> _kept;
    size_t _next = 0;
    std::vector<const Kept*> _byAlgorithm;  // made when a long list is searched out of order
    int _skips = 0, _lastSkipped = 0;
    btManifoldArray _manifolds;
};

}  // namespace physics::detail
