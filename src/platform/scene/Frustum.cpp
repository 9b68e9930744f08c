#include "platform/scene/Frustum.h"

#include <cstdint>
#include <cstring>

namespace engine {

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    const float cx = bounds.center.x, cy = bounds.center.y, cz = bounds.center.z;
    const float ex = bounds.extents.x, ey = bounds.extents.y, ez = bounds.extents.z;
    for (const Plane& p : planes) {
        // The box corner furthest along the normal: if even that is outside, all of the box is.
        const float nx = p.normal.x, ny = p.normal.y, nz = p.normal.z;
        const float x = cx + (nx >= 0 ? ex : -ex);
        const float y = cy + (ny >= 0 ? ey : -ey);
        const float z = cz + (nz >= 0 ? ez : -ez);
        if (nx * x + ny * y + nz * z + p.distance < 0) return false;
    }
    return true;
}

FrustumTest::FrustumTest() {
    // A zero normal and distance put every point on the plane, which is inside.
    std::memset(_nx, 0, sizeof _nx);
    std::memset(_ny, 0, sizeof _ny);
    std::memset(_nz, 0, sizeof _nz);
    std::memset(_d, 0, sizeof _d);
    for (int i = 0; i < 8; ++i) _sx[i] = _sy[i] = _sz[i] = 1;
}

FrustumTest::FrustumTest(const FrustumPlanes& planes) : FrustumTest() {
    for (size_t i = 0; i < planes.size(); ++i) {
        _nx[i] = planes[i].normal.x;
        _ny[i] = planes[i].normal.y;
        _nz[i] = planes[i].normal.z;
        _d[i] = planes[i].distance;
        _sx[i] = _nx[i] >= 0 ? 1.f : -1.f;
        _sy[i] = _ny[i] >= 0 ? 1.f : -1.f;
        _sz[i] = _nz[i] >= 0 ? 1.f : -1.f;
    }
}

namespace {
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

F4 Load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

F4 Splat(float v) { return F4{v, v, v, v}; }

}  // namespace

bool FrustumTest::Sees(const Bounds& b) const {
    const F4 cx = Splat(b.center.x), cy = Splat(b.center.y), cz = Splat(b.center.z);
    const F4 ex = Splat(b.extents.x), ey = Splat(b.extents.y), ez = Splat(b.extents.z);
    I4 outside = {0, 0, 0, 0};
    for (int g = 0; g < 8; g += 4) {
        const F4 nx = Load(_nx + g), ny = Load(_ny + g), nz = Load(_nz + g), d = Load(_d + g);
        const F4 x = cx + ex * Load(_sx + g), y = cy + ey * Load(_sy + g), z = cz + ez * Load(_sz + g);
        outside |= (nx * x + ny * y + nz * z + d) < 0;
    }
    return !(outside[0] | outside[1] | outside[2] | outside[3]);
}

// The same products and sums as Sees, split before the distance is added: a float sum kept and
// added later rounds exactly as the one-expression sum does.
void FrustumTest::SumsOf(const Bounds& b, Sums& out) const {
    const F4 cx = Splat(b.center.x), cy = Splat(b.center.y), cz = Splat(b.center.z);
    const F4 ex = Splat(b.extents.x), ey = Splat(b.extents.y), ez = Splat(b.extents.z);
    for (int g = 0; g < 8; g += 4) {
        const F4 nx = Load(_nx + g), ny = Load(_ny + g), nz = Load(_nz + g);
        const F4 x = cx + ex * Load(_sx + g), y = cy + ey * Load(_sy + g), z = cz + ez * Load(_sz + g);
        const F4 s = nx * x + ny * y + nz * z;
        std::memcpy(out.s + g, &s, sizeof s);
    }
}

bool FrustumTest::SameNormals(const FrustumTest& other) const {
    return std::memcmp(_nx, other._nx, sizeof _nx) == 0 && std::memcmp(_ny, other._ny, sizeof _ny) == 0 &&
           std::memcmp(_nz, other._nz, sizeof _nz) == 0;
}

}  // namespace engine
