#pragma once
// The six planes that bound what a camera sees, and the box test that culling uses.
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/scene/Bounds.h"
#include "platform/scene/Plane.h"

namespace engine {

// Left, right, bottom, top, near, far; every normal points into the visible volume.
using FrustumPlanes = std::array<Plane, 6>;

// True unless the box lies wholly on the outer side of one of the planes. Boxes near a corner of the
// frustum may pass although they are outside, which is what culling can afford.
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);

// The same test for many boxes against one frustum: the planes are laid out once, so that four of
// them are tested at a time. Every plane's sum is made in the same order as in TestPlanesAABB, so
// both give the same answer for every box.
class FrustumTest {
  public:
    FrustumTest();  // sees everything
    explicit FrustumTest(const FrustumPlanes& planes);
    bool Sees(const Bounds& bounds) const;

    // A box's part of the test that depends only on the plane normals: for each plane, the normal
    // dotted with the box's far corner along it. Course boxes stand still while the camera slides
    // along the course without turning; their sums are kept and each frame only the planes'
    // distances are added, the same additions Sees makes, so the answers are the same.
    struct Sums {
        alignas(16) float s[8];
    };
    void SumsOf(const Bounds& bounds, Sums& out) const;
    bool SeesSums(const Sums& sums) const {
        using F4 = float __attribute__((vector_size(16)));
        using I4 = int32_t __attribute__((vector_size(16)));
        F4 s0, s1, d0, d1;
        std::memcpy(&s0, sums.s, sizeof s0);
        std::memcpy(&s1, sums.s + 4, sizeof s1);
        std::memcpy(&d0, _d, sizeof d0);
        std::memcpy(&d1, _d + 4, sizeof d1);
        const I4 outside = ((s0 + d0) < 0) | ((s1 + d1) < 0);
        uint64_t half[2];
        std::memcpy(half, &outside, sizeof half);
        return (half[0] | half[1]) == 0;
    }
    // Bit for bit the same normals (and so the same far corners): sums taken against one serve
    // the other.
    bool SameNormals(const FrustumTest& other) const;

  private:
    // Two groups of four planes; the last two are blanks that never reject a box. _sx.. hold 1 where
    // the normal's component is not negative, else -1: the far corner's offset is the half size
    // times that, which is exactly the half size or its negation.
    alignas(16) float _nx[8], _ny[8], _nz[8], _d[8];
    alignas(16) float _sx[8], _sy[8], _sz[8];
};

}  // namespace engine
