#pragma once
// Component types declare their fields and public methods once; scenes and templates are loaded
// through the field list, and scripts (state graphs, messages) call methods by name.
//
//   TypeRegistry::Instance().Register<Spinner>("Spinner")
//       .Field("speed", &Spinner::speed)
//       .Field("target", &Spinner::target)   // Handle<GameObject>: {"object": "Path/To/It"}
//       .Method("Spin", &Spinner::Spin);
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Value.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&, SaveContext&)> write;
};

struct MethodInfo {
    std::string name;
    std::vector<ValueKind> paramKinds;
    ValueKind returnKind = ValueKind::None;
    std::function<Value(Component&, const std::vector<Value>&)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Own members first, then the base type's.
    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
    // Every field, base type's first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T (again: replaces nothing and returns a builder that adds to the existing entry).
    template <class T>
    TypeBuilder<T> Register(const std::string& name);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* FindByType(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const { return FindByType(typeid(T)); }
    // The method as declared for the dynamic type of `c` (or one of its registered bases).
    // The entry of a component's dynamic type, kept per type slot once found.
    const TypeInfo* FindFor(const Component& c) const;
    const MethodInfo* FindMethod(const Component& c, const std::string& name) const;
    std::vector<std::string> TypeNames() const;

    TypeInfo& Entry(const std::string& name, std::type_index type);

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    // By type slot: the entry, or null with the number of entries there were when it was looked for.
    struct SlotEntry {
        const TypeInfo* type = nullptr;
        size_t checkedAt = 0;
    };
    mutable std::vector<SlotEntry> _bySlot;
};

namespace detail {

template <class R>
Value ToValue(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_enum_v<D>)
        return Value(static_cast<int>(r));
    else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long> || std::is_same_v<D, unsigned>)
        return Value(static_cast<double>(r));
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
        return Value(r ? r->gameObject() : static_cast<GameObject*>(nullptr));
    else
        return Value(std::forward<R>(r));
}

template <class A>
std::decay_t<A> FromValue(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return v.AsBool();
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(v.AsInt());
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(v.Kind() == ValueKind::Int ? v.Get<int>() : v.AsDouble());
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(v.AsDouble());
    else if constexpr (std::is_same_v<D, std::string>) return v.AsString();
    else if constexpr (std::is_same_v<D, GameObject*>) return v.Is<GameObject*>() ? v.Get<GameObject*>() : nullptr;
    else if constexpr (std::is_same_v<D, Value>) return v;
    else return v.Is<D>() ? v.Get<D>() : D{};
}

template <class A>
ValueKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, void>) return ValueKind::None;
    else if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_same_v<D, int>) return ValueKind::Int;
    else if constexpr (std::is_integral_v<D> || std::is_same_v<D, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<D, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<D, Vec2>) return ValueKind::Vec2;
    else if constexpr (std::is_same_v<D, Vec3>) return ValueKind::Vec3;
    else if constexpr (std::is_same_v<D, Color>) return ValueKind::Color;
    else return ValueKind::Object;
}

template <class T, class R, class... A, size_t... I>
Value Invoke(T& self, R (T::*fn)(A...), const std::vector<Value>& args, std::index_sequence<I...>) {
    static const Value none;
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(FromValue<A>(I < args.size() ? args[I] : none)...);
        return Value();
    } else {
        return ToValue((self.*fn)(FromValue<A>(I < args.size() ? args[I] : none)...));
    }
}

// A pointer to a member kept as plain bytes. Field and method entries hold one of these and a plain
// function instantiated per member type, so that every field of a given type (and every method)
// shares one callable type: a std::function per distinct lambda made registration files slow to
// compile.
struct MemberBytes {
    alignas(std::max_align_t) unsigned char bytes[16] = {};

    template <class P>
    static MemberBytes Of(P member) {
        static_assert(sizeof(P) <= sizeof(bytes) && std::is_trivially_copyable_v<P>);
        MemberBytes b;
        std::memcpy(b.bytes, &member, sizeof(P));
        return b;
    }
    template <class P>
    P As() const {
        P member;
        std::memcpy(&member, bytes, sizeof(P));
        return member;
    }
};

template <class T, class F, class Owner>
F& FieldOf(const MemberBytes& member, Component& c) {
    return static_cast<T&>(c).*(member.As<F Owner::*>());
}

template <class F>
struct FieldReader {
    F& (*locate)(const MemberBytes&, Component&);
    MemberBytes member;
    void operator()(Component& c, const nlohmann::json& j, LoadContext& ctx) const {
        FieldCodec<F>::Read(locate(member, c), j, ctx);
    }
};

template <class F>
struct FieldWriter {
    F& (*locate)(const MemberBytes&, Component&);
    MemberBytes member;
    nlohmann::json operator()(const Component& c, SaveContext& ctx) const {
        // Writing reads the field only; the locator is shared with the reader.
        return FieldCodec<F>::Write(locate(member, const_cast<Component&>(c)), ctx);
    }
};

template <class T, class Owner, class R, class... A>
Value CallMember(const MemberBytes& member, Component& c, const std::vector<Value>& args) {
    return Invoke<Owner>(static_cast<T&>(c), member.As<R (Owner::*)(A...)>(), args, std::index_sequence_for<A...>{});
}

struct MethodCaller {
    Value (*call)(const MemberBytes&, Component&, const std::vector<Value>&);
    MemberBytes member;
    Value operator()(Component& c, const std::vector<Value>& args) const { return call(member, c, args); }
};

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // Declares the registered base whose fields and methods T inherits.
    template <class B>
    TypeBuilder& Base() {
        _info.base = TypeRegistry::Instance().Find<B>();
        return *this;
    }

    template <class F, class Owner>
    TypeBuilder& Field(const std::string& name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<F>::Name();
        const auto bytes = detail::MemberBytes::Of(member);
        f.read = detail::FieldReader<F>{&detail::FieldOf<T, F, Owner>, bytes};
        f.write = detail::FieldWriter<F>{&detail::FieldOf<T, F, Owner>, bytes};
        Replace(_info.fields, std::move(f));
        return *this;
    }

    template <class R, class Owner, class... A>
    TypeBuilder& Method(const std::string& name, R (Owner::*fn)(A...)) {
        MethodInfo m;
        m.name = name;
        m.paramKinds = {detail::KindOf<A>()...};
        m.returnKind = detail::KindOf<R>();
        m.invoke = detail::MethodCaller{&detail::CallMember<T, Owner, R, A...>, detail::MemberBytes::Of(fn)};
        Replace(_info.methods, std::move(m));
        return *this;
    }

    template <class R, class Owner, class... A>
    TypeBuilder& Method(const std::string& name, R (Owner::*fn)(A...) const) {
        MethodInfo m;
        m.name = name;
        m.paramKinds = {detail::KindOf<A>()...};
        m.returnKind = detail::KindOf<R>();
        m.invoke = detail::MethodCaller{&CallConstMember<Owner, R, A...>, detail::MemberBytes::Of(fn)};
        Replace(_info.methods, std::move(m));
        return *this;
    }

    // A method given as a callable taking (T&, const std::vector<Value>&) for overload sets and
    // methods whose parameters do not map one to one onto values.
    TypeBuilder& MethodCustom(const std::string& name, std::vector<ValueKind> params, ValueKind ret,
                              std::function<Value(T&, const std::vector<Value>&)> fn) {
        MethodInfo m;
        m.name = name;
        m.paramKinds = std::move(params);
        m.returnKind = ret;
        m.invoke = [fn = std::move(fn)](Component& c, const std::vector<Value>& args) {
            return fn(static_cast<T&>(c), args);
        };
        Replace(_info.methods, std::move(m));
        return *this;
    }

private:
    template <class Owner, class R, class... A>
    static Value CallConstMember(const detail::MemberBytes& member, Component& c, const std::vector<Value>& args) {
        return CallConst(static_cast<const T&>(c), member.As<R (Owner::*)(A...) const>(), args,
                         std::index_sequence_for<A...>{});
    }
    template <class R, class Owner, class... A, size_t... I>
    static Value CallConst(const T& self, R (Owner::*fn)(A...) const, const std::vector<Value>& args,
                           std::index_sequence<I...>) {
        static const Value none;
        if constexpr (std::is_void_v<R>) {
            (self.*fn)(detail::FromValue<A>(I < args.size() ? args[I] : none)...);
            return Value();
        } else {
            return detail::ToValue((self.*fn)(detail::FromValue<A>(I < args.size() ? args[I] : none)...));
        }
    }
    template <class V>
    static void Replace(std::vector<V>& list, V item) {
        for (auto& x : list)
            if (x.name == item.name) {
                x = std::move(item);
                return;
            }
        list.push_back(std::move(item));
    }
    TypeInfo& _info;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = Entry(name, typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    return TypeBuilder<T>(info);
}

}  // namespace engine
