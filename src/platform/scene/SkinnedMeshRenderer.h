#pragma once
// A mesh deformed by bones and blend shapes (faces, the card deck's fold). Headless: keeps the
// blend-shape weights by index, which the renderer applies; BakeMesh gives the deformed result.
#include <string>
#include <vector>

#include "platform/scene/Meshes.h"
#include "platform/scene/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;

    std::vector<std::string> bones;  // bone object names, in the mesh's bone order

    const MeshPtr& sharedMesh() const { return _mesh; }
    // A new mesh starts with every blend-shape weight at 0.
    void SetSharedMesh(MeshPtr mesh);
    void SetSharedMeshByName(const std::string& name) { SetSharedMesh(Meshes::Get(name)); }

    int BlendShapeCount() const { return _mesh ? _mesh->BlendShapeCount() : 0; }
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const {
        return _mesh ? _mesh->GetBlendShapeIndex(name) : -1;
    }
    std::string GetBlendShapeName(int index) const;
    // Weights run 0..100. An index outside the mesh's shapes is ignored on write and reads 0.
    float GetBlendShapeWeight(int index) const;
    float GetBlendShapeWeight(const std::string& name) const {
        return GetBlendShapeWeight(GetBlendShapeIndex(name));
    }
    void SetBlendShapeWeight(int index, float weight);
    void SetBlendShapeWeight(const std::string& name, float weight) {
        SetBlendShapeWeight(GetBlendShapeIndex(name), weight);
    }

    // The mesh with the weighted blend shapes applied to its vertices.
    Mesh BakeMesh() const;
    Bounds LocalBounds() const override { return _mesh ? _mesh->LocalBounds() : Bounds(); }

  private:
    friend void RegisterSceneTypes();
    MeshPtr _mesh;
    std::vector<float> _weights;  // may be shorter than the shape list: missing weights are 0
};

}  // namespace engine
