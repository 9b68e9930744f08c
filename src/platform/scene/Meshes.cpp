/*
 * Resolves mesh names to shared meshes through one cache, and lets content read and write a mesh
 * as its name. Find tries the cache by name, then the built-in shapes, then a file whose path is
 * derived from the name, and stores what it finds for later calls. The field codec at the end
 * reads through Find and writes through NameOf, adding a mesh that has no name here yet.
 */
#include "platform/scene/Meshes.h"

#include <filesystem>

#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Resources.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/MeshFile.h"
#include "platform/scene/MeshPrimitives.h"

namespace engine::Meshes {
namespace {

AssetCache<MeshPtr>& TheCache() {
    static AssetCache<MeshPtr> cache;
    return cache;
}

// A dot in the last part counts as an extension: "head01" becomes "meshes/head01.obj", while
// "rock.v2" becomes "meshes/rock.v2".
std::string FilePath(const std::string& name) {
    std::string path = name.find('/') == std::string::npos ? "meshes/" + name : name;
    if (!std::filesystem::path(path).has_extension()) path += ".obj";
    return path;
}

}  // namespace

MeshPtr Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = TheCache();
    if (MeshPtr m = cache.FindName(name)) return m;
    if (MeshPrimitives::IsPrimitive(name)) {
        MeshPtr m = MeshPrimitives::Create(name);
        cache.Put(name, "", m);
        return m;
    }
    const std::string path = FilePath(name);
    // Two names can lead to one file: "head01" and "meshes/head01" both give "meshes/head01.obj".
    // The second name is tied to the mesh already loaded, so both share it.
    if (MeshPtr m = cache.FindPath(path)) {
        cache.Put(name, path, m);
        return m;
    }
    const auto text = Resources::ReadText(path);
    if (!text) return nullptr;
    std::string error;
    MeshPtr mesh = MeshFile::Parse(*text, std::filesystem::path(path).stem().string(), error);
    if (!mesh) throw ContentError(path + ": " + error);
    cache.Put(name, path, mesh);
    return mesh;
}

MeshPtr Get(const std::string& name) {
    MeshPtr m = Find(name);
    if (!m) throw ContentError("no mesh '" + name + "' (looked for " + FilePath(name) + ")");
    return m;
}

void Add(const std::string& name, MeshPtr mesh) {
    TheCache().Put(name, "", std::move(mesh));
}

std::string NameOf(const MeshPtr& mesh) {
    return mesh ? TheCache().NameOf(mesh) : "";
}

void Unload(const std::string& name) {
    TheCache().Forget(name);
}

void Clear() {
    TheCache().Clear();
}

}  // namespace engine::Meshes

namespace engine {

void FieldCodec<MeshPtr>::Read(MeshPtr& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a mesh name");
    MeshPtr m;
    try {
        m = Meshes::Find(j.get<std::string>());
    } catch (const ContentError& e) {
        // Reported through the context, like a wrong type or a missing mesh, so all three reach
        // the loader the same way.
        ctx.Fail(e.what());
    }
    if (!m) ctx.Fail("no mesh '" + j.get<std::string>() + "'");
    out = std::move(m);
}

nlohmann::json FieldCodec<MeshPtr>::Write(const MeshPtr& m, SaveContext&) {
    if (!m) return nullptr;
    const std::string name = Meshes::NameOf(m);
    // A mesh this library does not know is re-added under its own name, so that a copy of the
    // object finds the very same mesh.
    if (!name.empty()) return name;
    const std::string own = m->name.empty() ? "mesh" : m->name;
    std::string key = own;
    // Stops at the first key that is free or already finds m. With "Head" taken by another mesh, m
    // is added as "Head#1".
    for (int n = 1; Meshes::Find(key) && Meshes::Find(key) != m; ++n) key = own + "#" + std::to_string(n);
    Meshes::Add(key, m);
    return key;
}

}  // namespace engine
