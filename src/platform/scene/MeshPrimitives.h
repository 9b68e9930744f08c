#pragma once
// The built-in shapes, made in code. Sizes follow what scenes are built around:
//   "Cube"     1 x 1 x 1, centred
//   "Sphere"   diameter 1
//   "Capsule"  height 2 along y, diameter 1
//   "Cylinder" height 2 along y, diameter 1, with caps
//   "Plane"    10 x 10 on the xz plane facing up (+y), 10 x 10 cells
//   "Quad"     1 x 1 on the xy plane facing the camera's default view (-z)
//   "Disc"     diameter 1 on the xy plane facing -z
//   "Ring"     outer diameter 1, inner diameter 0.8, on the xy plane facing -z
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Mesh.h"

namespace engine::MeshPrimitives {

// Null when `name` is not one of the shapes above.
std::shared_ptr<Mesh> Create(const std::string& name);
bool IsPrimitive(const std::string& name);
const std::vector<std::string>& Names();

}  // namespace engine::MeshPrimitives
