#pragma once
// The cast behind GetComponent and FindObjectsOfType. Games test every component of an object (and
// of the whole scene) for a type many times a frame, and the runtime's dynamic_cast compares type
// names as strings on every miss. The answer only depends on the component's dynamic type, so it is
// worked out once per dynamic type and kept: either "not a T" or the fixed offset from the
// component to its T part (fixed for a complete object type, also through virtual bases).
// Components registered with the engine carry a small number for their dynamic type, so the kept
// answer is found by index rather than by hashing the type. Main thread only, like the rest of the
// engine.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
// A small number per dynamic component type, from 1, handed out the first time the type is seen.
uint32_t TypeSlotFor(const std::type_info& type);
}  // namespace detail

template <class T, class C>
T* ComponentCast(C* c) {
    static_assert(std::is_polymorphic_v<C>);
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<T, C>) {
        return c;
    } else {
        constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN, kUnknown = PTRDIFF_MAX;
        std::ptrdiff_t offset;
        // A registered component carries its type's slot: the answer is one index away.
        if (const uint32_t slot = c->TypeSlot()) {
            static std::vector<std::ptrdiff_t> bySlot;
            if (slot >= bySlot.size()) bySlot.resize(slot + 1, kUnknown);
            if (bySlot[slot] == kUnknown) {
                T* t = dynamic_cast<T*>(c);
                bySlot[slot] = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
            }
            offset = bySlot[slot];
        } else {
            static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
            const std::type_info* dynamicType = &typeid(*c);
            auto it = offsets.find(dynamicType);
            if (it == offsets.end()) {
                T* t = dynamic_cast<T*>(c);
                const std::ptrdiff_t off =
                    t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
                it = offsets.emplace(dynamicType, off).first;
            }
            offset = it->second;
        }
        if (offset == kNotA) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + offset);
    }
}

}  // namespace engine
