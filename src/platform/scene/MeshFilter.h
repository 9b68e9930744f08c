#pragma once
// Which mesh an object's MeshRenderer draws.
#include "platform/engine/Component.h"
#include "platform/scene/Meshes.h"

namespace engine {

class MeshFilter : public Component {
  public:
    MeshPtr mesh;  // content: "mesh": "Cube" (see Meshes.h)

    // By name through the mesh library; throws ContentError when there is no such mesh.
    void SetMeshByName(const std::string& name) { mesh = Meshes::Get(name); }
};

}  // namespace engine
