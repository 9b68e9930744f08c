#pragma once
// The six planes that bound what a camera sees, and the box test that culling uses.
#include <array>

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

  private:
    // Two groups of four planes; the last two are blanks that never reject a box. _sx.. hold 1 where
    // the normal's component is not negative, else -1: the far corner's offset is the half size
    // times that, which is exactly the half size or its negation.
    alignas(16) float _nx[8], _ny[8], _nz[8], _d[8];
    alignas(16) float _sx[8], _sy[8], _sz[8];
};

}  // namespace engine
