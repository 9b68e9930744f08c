/*
 * Derives a mesh's bounds and normals from its public arrays and checks that those arrays agree.
 * Nothing recalculates by itself, so code that edits vertices must call the Recalculate methods
 * again.
 */
#include "platform/scene/Mesh.h"

namespace engine {

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts from a real vertex, not zero, so a mesh far from the origin does not get a box
    // stretched to reach it.
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The mesh parser calls this before Validate, so bad indices must be skipped here and are
        // reported there.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product's length is twice the area, so large faces weigh more.
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex without faces, or whose faces cancel out, keeps a zero normal; normalizing it would
    // divide by zero.
    for (Vec3& n : normals)
        if (glm::dot(n, n) > 0) n = glm::normalize(n);
}

std::string Mesh::Validate() const {
    const size_t n = vertices.size();
    if (!normals.empty() && normals.size() != n) return "normals do not match the vertices";
    if (!uv.empty() && uv.size() != n) return "uv do not match the vertices";
    if (triangles.size() % 3 != 0) return "triangle indices are not a multiple of three";
    for (uint32_t i : triangles)
        if (i >= n) return "triangle index " + std::to_string(i) + " is out of range";
    for (const BlendShape& s : blendShapes)
        if (s.deltaVertices.size() != n) return "blend shape '" + s.name + "' does not match the vertices";
    return "";
}

}  // namespace engine
