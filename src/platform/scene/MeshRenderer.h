#pragma once
// Draws the mesh of the object's MeshFilter, or the object's 3D text, with the renderer's materials.
#include "platform/scene/Renderer.h"

namespace engine {

class MeshFilter;
class TextMesh;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    // The mesh's box, the 3D text's estimated box, or an empty box at the origin.
    Bounds LocalBounds() const override;

  private:
    // Where the box comes from, looked up again only when components come or go.
    mutable uint64_t _sourceVersion = 0;
    mutable const MeshFilter* _filter = nullptr;
    mutable const TextMesh* _text = nullptr;
};

}  // namespace engine
