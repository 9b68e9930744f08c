#include "platform/scene/Frustum.h"

namespace engine {

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner furthest along the normal: if even that is outside, all of the box is.
        const Vec3 c = bounds.center + Vec3(p.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x,
                                            p.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y,
                                            p.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z);
        if (p.GetDistanceToPoint(c) < 0) return false;
    }
    return true;
}

}  // namespace engine
