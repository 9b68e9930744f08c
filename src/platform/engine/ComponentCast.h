#pragma once
// The cast behind GetComponent and FindObjectsOfType. Games test every component of an object (and
// of the whole scene) for a type many times a frame, and the runtime's dynamic_cast compares type
// names as strings on every miss. The answer only depends on the component's dynamic type, so it is
// worked out once per dynamic type and kept: either "not a T" or the fixed offset from the
// component to its T part (fixed for a complete object type, also through virtual bases).
// Main thread only, like the rest of the engine.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class C>
T* ComponentCast(C* c) {
    static_assert(std::is_polymorphic_v<C>);
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<T, C>) {
        return c;
    } else {
        constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* dynamicType = &typeid(*c);
        auto it = offsets.find(dynamicType);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset =
                t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
            it = offsets.emplace(dynamicType, offset).first;
        }
        if (it->second == kNotA) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + it->second);
    }
}

}  // namespace engine
