/*
 * Looks materials up by key and shares the resulting objects through one cache. Find tries the
 * cached keys, then the cached paths, then the content file; Get turns a miss into an error.
 * Create and Add enter materials made in code, which need no file.
 */
#include "platform/scene/Materials.h"

#include <filesystem>

#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"
#include "platform/scene/AssetCache.h"

namespace engine::Materials {
namespace {

AssetCache<MaterialPtr>& TheCache() {
    static AssetCache<MaterialPtr> cache;
    return cache;
}

// "grass" becomes "materials/grass.json", while "props/wood.mat" has both a slash and an extension
// and stays as it is.
std::string FilePath(const std::string& key) {
    std::string path = key.find('/') == std::string::npos ? "materials/" + key : key;
    if (!std::filesystem::path(path).has_extension()) path += ".json";
    return path;
}

}  // namespace

MaterialPtr Find(const std::string& key) {
    if (key.empty()) return nullptr;
    auto& cache = TheCache();
    if (MaterialPtr m = cache.FindName(key)) return m;
    const std::string path = FilePath(key);
    // "grass" and "materials/grass" lead to one path, so the second spelling shares the object
    // already loaded instead of parsing the file again.
    if (MaterialPtr m = cache.FindPath(path)) {
        cache.Put(key, path, m);
        return m;
    }
    if (!Resources::Exists(path)) return nullptr;
    auto json = Resources::LoadJson(path);
    MaterialPtr m;
    try {
        m = Material::FromJson(*json, std::filesystem::path(path).stem().string());
    } catch (const std::runtime_error& e) {
        throw ContentError(path + ": " + e.what());
    }
    // Reached only after a successful parse, so a broken file leaves nothing in the cache.
    cache.Put(key, path, m);
    return m;
}

MaterialPtr Get(const std::string& key) {
    MaterialPtr m = Find(key);
    if (!m) throw ContentError("no material '" + key + "' (looked for " + FilePath(key) + ")");
    return m;
}

MaterialPtr Create(const std::string& name, const std::string& shader) {
    auto m = std::make_shared<Material>(shader);
    m->SetName(name);
    Add(name, m);
    return m;
}

void Add(const std::string& key, MaterialPtr material) {
    TheCache().Put(key, "", std::move(material));
}

std::string KeyOf(const MaterialPtr& material) {
    return material ? TheCache().NameOf(material) : "";
}

void Unload(const std::string& key) {
    TheCache().Forget(key);
}

void Clear() {
    TheCache().Clear();
}

}  // namespace engine::Materials
