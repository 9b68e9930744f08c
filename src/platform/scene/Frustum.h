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

}  // namespace engine
