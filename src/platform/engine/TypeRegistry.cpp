/*
 * Finds component type entries by name, by C++ type or from a live component, and resolves fields
 * and methods through each entry's base chain. Entries are heap-allocated and the registry keeps
 * them, so the raw pointers in both maps and in the slot cache survive growth of the list.
 */
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Entry(const std::string& name, std::type_index type) {
    // The C++ type decides identity: a known type returns its first entry, and a different name
    // passed here is not recorded.
    if (auto it = _byType.find(type); it != _byType.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    _types.push_back(std::move(info));
    _byName[name] = raw;
    _byType.emplace(type, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const Component& c) const {
    const uint32_t slot = c.TypeSlot();
    // Slot 0 bypasses the cache.
    if (slot == 0) return FindByType(typeid(c));
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1);
    SlotEntry& e = _bySlot[slot];
    // A type not known yet may be registered later.
    if (!e.type && e.checkedAt != _types.size() + 1) {
        e.type = FindByType(typeid(c));
        // A miss stores the entry count plus one, so the default 0 still means unchecked. With 5
        // entries it stores 6; a sixth makes the sum 7 and the search runs again.
        e.checkedAt = _types.size() + 1;
    }
    return e.type;
}

const MethodInfo* TypeRegistry::FindMethod(const Component& c, const std::string& name) const {
    const TypeInfo* t = FindFor(c);
    return t ? t->FindMethod(name) : nullptr;
}

std::vector<std::string> TypeRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (auto& t : _types) out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    // Starting at the derived type lets its field hide a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (auto& f : fields) {
        auto it = std::find_if(out.begin(), out.end(), [&](const FieldInfo* o) { return o->name == f.name; });
        // A redeclared field takes the base field's position: base a, b with derived b, c gives a,
        // derived b, c.
        if (it != out.end())
            *it = &f;
        else
            out.push_back(&f);
    }
    return out;
}

}  // namespace engine
