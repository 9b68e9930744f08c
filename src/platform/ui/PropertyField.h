#pragma once
// Content fields that go through a getter and a setter, for widgets whose values must be clamped
// or must move other things when they change (a rect's anchors move its children).
#include <string>
#include <type_traits>

#include "platform/engine/TypeRegistry.h"

namespace engine::ui {

template <class T, class G, class S>
void AddPropertyField(const std::string& typeName, const std::string& name, G (T::*get)() const,
                      void (T::*set)(S)) {
    using V = std::decay_t<G>;
    static_assert(std::is_same_v<V, std::decay_t<S>>, "getter and setter must agree on the type");
    TypeInfo& info = TypeRegistry::Instance().Entry(typeName, typeid(T));
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<V>::Name();
    f.read = [set](Component& c, const nlohmann::json& j, LoadContext& ctx) {
        V v{};
        FieldCodec<V>::Read(v, j, ctx);
        (static_cast<T&>(c).*set)(v);
    };
    f.write = [get](const Component& c, SaveContext& ctx) {
        return FieldCodec<V>::Write((static_cast<const T&>(c).*get)(), ctx);
    };
    for (auto& existing : info.fields)
        if (existing.name == name) {
            existing = std::move(f);
            return;
        }
    info.fields.push_back(std::move(f));
}

}  // namespace engine::ui
