#pragma once
// Meshes on the GPU. Shared meshes are uploaded once and dropped when the scene lets go of them;
// a skinned renderer with blend-shape weights gets its own copy, baked again when the weights move.
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/scene/Mesh.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace render {

class GpuMesh {
  public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the buffers' contents (normals and uv filled in when the mesh has none).
    void Upload(const engine::Mesh& mesh);
    void Draw() const;
    bool Empty() const { return _indexCount == 0; }
    // Every triangle's corners share one normal (boxes, planes, quads), so light worked out per
    // corner is the light all over the face.
    bool FlatFaces() const { return _flatFaces; }

  private:
    GLuint _vao = 0;
    GLuint _buffers[4] = {};  // positions, normals, uv, indices
    GLsizei _indexCount = 0;
    bool _flatFaces = false;
};

class MeshCache {
  public:
    // The uploaded form of a shared mesh; null for a mesh with nothing to draw.
    const GpuMesh* Get(const engine::MeshPtr& mesh);
    // The renderer's mesh with its blend shapes applied.
    const GpuMesh* GetSkinned(const engine::SkinnedMeshRenderer& renderer);
    // Lets go of meshes nothing else holds and of skinned copies not drawn since the last sweep.
    void Sweep();
    size_t Size() const { return _shared.size() + _skinned.size(); }

  private:
    struct Shared {
        std::weak_ptr<const engine::Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
    };
    struct Skinned {
        engine::MeshPtr mesh;
        std::vector<float> weights;
        std::unique_ptr<GpuMesh> gpu;
        bool used = false;
    };
    std::unordered_map<const engine::Mesh*, Shared> _shared;
    std::unordered_map<const engine::SkinnedMeshRenderer*, Skinned> _skinned;
};

}  // namespace render
