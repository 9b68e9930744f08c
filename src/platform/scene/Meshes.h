#pragma once
// Meshes by name: the built-in shapes ("Cube", "Sphere", ... see MeshPrimitives.h), meshes made in
// code and added here, and mesh files under content/ (see MeshFile.h), each loaded once.
//
// A name without '/' is a built-in shape, an added mesh or "meshes/<name>.obj"; a name with '/' is a
// content path, ".obj" added when it has no extension.
#include <memory>
#include <string>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/scene/Mesh.h"

namespace engine::Meshes {

// Null when there is no such mesh. Throws ContentError naming the file when the file is broken.
MeshPtr Find(const std::string& name);
// As Find, but a missing mesh is a ContentError too.
MeshPtr Get(const std::string& name);
// Makes a code-built mesh findable under `name` (replacing an earlier one of that name).
void Add(const std::string& name, MeshPtr mesh);
// The name the mesh is known by here, or "" for a mesh this library never handed out.
std::string NameOf(const MeshPtr& mesh);
// Forgets one mesh (it is read again on the next use) or all of them.
void Unload(const std::string& name);
void Clear();

}  // namespace engine::Meshes

namespace engine {

// Content names a mesh by its name: "mesh": "Cube" or "mesh": "meshes/head01".
template <>
struct FieldCodec<MeshPtr> {
    static const char* Name() { return "mesh"; }
    static void Read(MeshPtr& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const MeshPtr& m, SaveContext& ctx);
};

}  // namespace engine
