#pragma once
// Triangle meshes as the renderer draws them and as skinned renderers deform them.
//
// Winding: a triangle (a, b, c) faces the side of cross(b - a, c - a), which is clockwise when seen
// from the front in this left-handed world; the renderer culls back faces by that rule.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/scene/Bounds.h"

namespace engine {

// Per-vertex offsets that a skinned renderer blends in by weight (0..100, 100 = the full offsets).
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;  // one per mesh vertex
};

class Mesh {
  public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;        // empty or one per vertex
    std::vector<Vec2> uv;             // empty or one per vertex
    std::vector<uint32_t> triangles;  // three vertex indices per triangle
    std::vector<BlendShape> blendShapes;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // Index of the named shape, or -1.
    int GetBlendShapeIndex(const std::string& shapeName) const;

    // The box around the vertices, in the mesh's own units.
    const Bounds& LocalBounds() const { return _bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles, weighted by their areas.
    void RecalculateNormals();
    // Empty when consistent; otherwise what is wrong (sizes that disagree, indices out of range).
    std::string Validate() const;

  private:
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
