#include "platform/scene/Materials.h"

#include <filesystem>
#include <unordered_map>

#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"

namespace engine::Materials {
namespace {

struct Cache {
    std::string contentDir;
    std::unordered_map<std::string, MaterialPtr> byKey;
};

Cache& TheCache() {
    static Cache cache;
    if (cache.contentDir != Resources::ContentDir()) {
        cache.byKey.clear();
        cache.contentDir = Resources::ContentDir();
    }
    return cache;
}

std::string FilePath(const std::string& key) {
    std::string path = key.find('/') == std::string::npos ? "materials/" + key : key;
    if (!std::filesystem::path(path).has_extension()) path += ".json";
    return path;
}

}  // namespace

MaterialPtr Find(const std::string& key) {
    if (key.empty()) return nullptr;
    Cache& cache = TheCache();
    if (auto it = cache.byKey.find(key); it != cache.byKey.end()) return it->second;
    const std::string path = FilePath(key);
    if (!Resources::Exists(path)) return nullptr;
    auto json = Resources::LoadJson(path);
    MaterialPtr m;
    try {
        m = Material::FromJson(*json, std::filesystem::path(path).stem().string());
    } catch (const std::runtime_error& e) {
        throw ContentError(path + ": " + e.what());
    }
    cache.byKey[key] = m;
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

void Add(const std::string& key, MaterialPtr material) { TheCache().byKey[key] = std::move(material); }

std::string KeyOf(const MaterialPtr& material) {
    if (!material) return "";
    for (auto& [key, m] : TheCache().byKey)
        if (m == material) return key;
    return "";
}

void Unload(const std::string& key) { TheCache().byKey.erase(key); }

void Clear() { TheCache().byKey.clear(); }

}  // namespace engine::Materials
