#pragma once
// Draws the mesh of the object's MeshFilter, or the object's 3D text, with the renderer's materials.
#include "platform/scene/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    // The mesh's box, the 3D text's estimated box, or an empty box at the origin.
    Bounds LocalBounds() const override;
};

}  // namespace engine
