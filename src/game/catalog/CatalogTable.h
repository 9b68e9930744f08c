#pragma once
// The registry behind each catalog: entries by template object name in registration order, where
// the first entry of a name wins. The entries are the template components themselves; they leave
// the table when their object is destroyed, so nothing points at a dead template.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class CatalogTable {
  public:
    // False (and nothing changes) when `name` is already registered.
    bool Add(const std::string& name, T* entry) {
        if (_index.contains(name)) return false;
        _index.emplace(name, _entries.size());
        _entries.emplace_back(name, entry);
        return true;
    }

    T* Find(const std::string& name) const {
        const auto it = _index.find(name);
        return it == _index.end() ? nullptr : _entries[it->second].second;
    }

    // Returns whether `entry` was registered.
    bool Remove(const T* entry) {
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [entry](const auto& e) { return e.second == entry; });
        if (it == _entries.end()) return false;
        // Names are unique, so only the entries after it move down one place. Rebuilding the whole
        // index instead made tearing down a scene's catalog quadratic in its size.
        const size_t at = static_cast<size_t>(it - _entries.begin());
        _index.erase(it->first);
        _entries.erase(it);
        for (auto& [name, index] : _index)
            if (index > at) --index;
        return true;
    }

    const std::vector<std::pair<std::string, T*>>& Entries() const { return _entries; }
    size_t Size() const { return _entries.size(); }

    // The entries that pass `keep`, ordered by name (plain byte order, so "ball10" follows
    // "ball09" only because the designers zero-pad their numbers).
    template <class Keep>
    std::vector<T*> SortedByName(Keep keep) const {
        std::vector<const std::pair<std::string, T*>*> sorted;
        for (const auto& e : _entries)
            if (keep(*e.second)) sorted.push_back(&e);
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
        std::vector<T*> out;
        out.reserve(sorted.size());
        for (const auto* e : sorted) out.push_back(e->second);
        return out;
    }

  private:
    std::vector<std::pair<std::string, T*>> _entries;
    std::unordered_map<std::string, size_t> _index;
};
