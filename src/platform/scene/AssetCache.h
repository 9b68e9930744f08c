#pragma once
// The table behind the scene's asset libraries (meshes, materials): each asset is known by every
// name it was asked for, all names of one file share one object, and the table empties itself when
// the content folder changes (the game sets it once; tests switch it per test).
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Resources.h"

namespace engine {

template <class Ptr>
class AssetCache {
  public:
    Ptr FindName(const std::string& name) {
        Refresh();
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : it->second;
    }
    Ptr FindPath(const std::string& path) {
        Refresh();
        auto it = _byPath.find(path);
        return it == _byPath.end() ? nullptr : it->second;
    }
    void Put(const std::string& name, const std::string& path, Ptr asset) {
        Refresh();
        if (!path.empty()) _byPath[path] = asset;
        _byName[name] = std::move(asset);
    }
    // The smallest of the asset's names, so the answer does not depend on the table's order.
    std::string NameOf(const Ptr& asset) {
        Refresh();
        std::string best;
        for (auto& [name, a] : _byName)
            if (a == asset && (best.empty() || name < best)) best = name;
        return best;
    }
    // Forgets the asset behind `name` under all its names.
    void Forget(const std::string& name) {
        const Ptr asset = FindName(name);
        if (!asset) return;
        std::erase_if(_byName, [&](const auto& e) { return e.second == asset; });
        std::erase_if(_byPath, [&](const auto& e) { return e.second == asset; });
    }
    void Clear() {
        _byName.clear();
        _byPath.clear();
    }

  private:
    void Refresh() {
        if (_dir == Resources::ContentDir()) return;
        Clear();
        _dir = Resources::ContentDir();
    }
    std::string _dir;
    std::unordered_map<std::string, Ptr> _byName;
    std::unordered_map<std::string, Ptr> _byPath;
};

}  // namespace engine
