#pragma once
// How a C++ type travels in an object graph. Codec<M> exists for every storable M and gives:
//   kReference  whether the slot holds a record (null allowed on the wire) rather than a raw primitive
//   Type()      the member type a class record declares for a member of type M
//   Write()     the slot value for an M, adding the nodes it needs to the graph
//   Read()      fills an M from a slot value, or fails through the ReadContext
// Storable: the primitives of the format (bool, integers by size and sign, float, double, Char,
// Decimal, TimeSpan, DateTime), enums (as their underlying integer), std::string, described classes
// (ClassDescription.h), std::vector, std::map, std::unordered_map, std::optional and
// std::unique_ptr of a reference type, and std::variant (a member declared as Object).
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/serial/Error.h"
#include "platform/serial/Graph.h"
#include "platform/serial/ReadContext.h"
#include "platform/serial/TypeNames.h"

namespace serial {

class WriteContext {
  public:
    explicit WriteContext(Graph& graph) : _graph(graph) {}
    Graph& GetGraph() { return _graph; }

  private:
    Graph& _graph;
};

template <class M>
struct Codec;

template <class M>
concept Storable = requires {
    { Codec<M>::Type() } -> std::same_as<MemberType>;
};

// --- primitives ------------------------------------------------------------------------------

template <class M>
concept PlainInteger = std::is_integral_v<M> && !std::is_same_v<M, bool> && !std::is_same_v<M, char> &&
                       !std::is_same_v<M, wchar_t> && !std::is_same_v<M, char8_t> &&
                       !std::is_same_v<M, char16_t> && !std::is_same_v<M, char32_t>;

template <size_t Size, bool Signed>
struct SizedInteger;
template <>
struct SizedInteger<1, true> {
    using type = int8_t;
};
template <>
struct SizedInteger<1, false> {
    using type = uint8_t;
};
template <>
struct SizedInteger<2, true> {
    using type = int16_t;
};
template <>
struct SizedInteger<2, false> {
    using type = uint16_t;
};
template <>
struct SizedInteger<4, true> {
    using type = int32_t;
};
template <>
struct SizedInteger<4, false> {
    using type = uint32_t;
};
template <>
struct SizedInteger<8, true> {
    using type = int64_t;
};
template <>
struct SizedInteger<8, false> {
    using type = uint64_t;
};

// The Value alternative a C++ primitive is stored as.
template <class M>
struct StoredPrimitive {};
template <PlainInteger M>
struct StoredPrimitive<M> {
    using type = typename SizedInteger<sizeof(M), std::is_signed_v<M>>::type;
};
template <>
struct StoredPrimitive<bool> {
    using type = bool;
};
template <>
struct StoredPrimitive<float> {
    using type = float;
};
template <>
struct StoredPrimitive<double> {
    using type = double;
};
template <>
struct StoredPrimitive<Char> {
    using type = Char;
};
template <>
struct StoredPrimitive<Decimal> {
    using type = Decimal;
};
template <>
struct StoredPrimitive<TimeSpan> {
    using type = TimeSpan;
};
template <>
struct StoredPrimitive<DateTime> {
    using type = DateTime;
};

template <class M>
concept PrimitiveValue = requires {
    typename StoredPrimitive<M>::type;
};

template <class M, class S>
struct PrimitiveCodecOf {
    static constexpr bool kReference = false;
    static MemberType Type() { return MemberType::Primitive(PrimitiveOf<S>::kType); }
    static Value Write(const M& v, WriteContext&) { return Value(static_cast<S>(v)); }
    static void Read(const Value& v, ReadContext& ctx, M& out) {
        const S* p = std::get_if<S>(&v);
        if (!p)
            ctx.Fail("expected " + PrimitiveTypeName(PrimitiveOf<S>::kType) + ", found " + ctx.Describe(v));
        out = static_cast<M>(*p);
    }
};

template <PrimitiveValue M>
struct Codec<M> : PrimitiveCodecOf<M, typename StoredPrimitive<M>::type> {};

// Enums travel as their underlying integer, exactly as an enum-typed field does on the format's
// own platform; a list of an enum is therefore a list of that integer type.
template <class M>
requires std::is_enum_v<M>
struct Codec<M> : PrimitiveCodecOf<M, typename StoredPrimitive<std::underlying_type_t<M>>::type> {
};

// --- strings ---------------------------------------------------------------------------------

template <>
struct Codec<std::string> {
    static constexpr bool kReference = true;
    static MemberType Type() { return MemberType::String(); }
    static Value Write(const std::string& v, WriteContext& ctx) { return ctx.GetGraph().AddString(v); }
    static void Read(const Value& v, ReadContext& ctx, std::string& out) {
        const std::string& s = ctx.ExpectString(v);
        ctx.Charge(s.size());
        out = s;
    }
};

// --- nullable references -----------------------------------------------------------------------

template <class X>
struct Codec<std::optional<X>> {
    static_assert(Codec<X>::kReference, "only reference types (strings, classes, collections) can be null");
    static constexpr bool kReference = true;
    static MemberType Type() { return Codec<X>::Type(); }
    static Value Write(const std::optional<X>& v, WriteContext& ctx) {
        return v ? Codec<X>::Write(*v, ctx) : Value{};
    }
    static void Read(const Value& v, ReadContext& ctx, std::optional<X>& out) {
        if (IsNull(v)) {
            out.reset();
            return;
        }
        X x{};
        Codec<X>::Read(v, ctx, x);
        out = std::move(x);
    }
};

template <class X>
struct Codec<std::unique_ptr<X>> {
    static_assert(Codec<X>::kReference, "only reference types (strings, classes, collections) can be null");
    static constexpr bool kReference = true;
    static MemberType Type() { return Codec<X>::Type(); }
    static Value Write(const std::unique_ptr<X>& v, WriteContext& ctx) {
        return v ? Codec<X>::Write(*v, ctx) : Value{};
    }
    static void Read(const Value& v, ReadContext& ctx, std::unique_ptr<X>& out) {
        if (IsNull(v)) {
            out.reset();
            return;
        }
        auto x = std::make_unique<X>();
        Codec<X>::Read(v, ctx, *x);
        out = std::move(x);
    }
};

// --- lists -------------------------------------------------------------------------------------

// Reads the elements of a one-dimensional array of E, in order, through `add`.
template <class E, class Add>
void ReadElements(const ArrayNode& array, size_t count, ReadContext& ctx, Add add) {
    ctx.Charge(count, sizeof(E));
    for (size_t i = 0; i < count; ++i) {
        auto path = ctx.Element(i);
        E e{};
        Codec<E>::Read(array.elements[i], ctx, e);
        add(std::move(e));
    }
}

template <class E>
Ref WriteArray(const auto& items, WriteContext& ctx) {
    std::vector<Value> elements;
    elements.reserve(items.size());
    for (const auto& item : items) elements.push_back(Codec<E>::Write(item, ctx));
    return ctx.GetGraph().AddArray(Codec<E>::Type(), std::move(elements));
}

// A list is the platform's generic list class: _items (a typed array, possibly longer than the
// list, as that platform keeps spare capacity), _size and _version (always 0 here; ignored on read).
template <class E, class A>
struct Codec<std::vector<E, A>> {
    static constexpr bool kReference = true;
    static MemberType Type() { return MemberType::SystemClass(ListClassName(Codec<E>::Type())); }

    static const std::shared_ptr<const ClassShape>& Shape() {
        static const std::shared_ptr<const ClassShape> shape = std::make_shared<const ClassShape>(
            ClassShape{ListClassName(Codec<E>::Type()),
                       std::nullopt,
                       {"_items", "_size", "_version"},
                       {ArrayOf(Codec<E>::Type()), MemberType::Primitive(PrimitiveType::Int32),
                        MemberType::Primitive(PrimitiveType::Int32)},
                       true});
        return shape;
    }

    static Value Write(const std::vector<E, A>& v, WriteContext& ctx) {
        if (v.size() > 0x7FFFFFFF)
            throw Error("list of " + std::to_string(v.size()) + " elements is too long");
        Ref items = WriteArray<E>(v, ctx);
        return ctx.GetGraph().AddClass(Shape(), {items, static_cast<int32_t>(v.size()), int32_t{0}});
    }

    static void Read(const Value& v, ReadContext& ctx, std::vector<E, A>& out) {
        Ref ref;
        const ClassNode& node = ctx.ExpectClass(v, Type(), &ref);
        auto scope = ctx.Enter(ref);
        static constexpr std::string_view kNames[] = {"_items", "_size", "_version"};
        const auto& types = Shape()->memberTypes;
        auto members = ctx.MatchMembers(node, kNames, types);
        const ArrayNode* items = nullptr;
        {
            auto path = ctx.Member("_items");
            items = &ctx.ExpectArray(*members[0], Codec<E>::Type());
        }
        const int32_t* size = std::get_if<int32_t>(members[1]);
        if (!size || *size < 0 || static_cast<size_t>(*size) > items->elements.size()) {
            ctx.Fail("list size " + (size ? std::to_string(*size) : ctx.Describe(*members[1])) +
                     " does not fit its " + std::to_string(items->elements.size()) + " items");
        }
        std::vector<E, A> result;
        result.reserve(static_cast<size_t>(*size));
        ReadElements<E>(*items, static_cast<size_t>(*size), ctx,
                        [&](E&& e) { result.push_back(std::move(e)); });
        out = std::move(result);
    }
};

// --- maps --------------------------------------------------------------------------------------

// A map is a class of this library with two parallel typed arrays, keys and values, in the map's
// iteration order (sorted by key for unordered maps whose keys can be compared, so that the same
// content always gives the same bytes).
template <class MapT, class K, class V>
struct MapCodec {
    static constexpr bool kReference = true;
    static MemberType Type() {
        return MemberType::Class(MapClassName(Codec<K>::Type(), Codec<V>::Type()),
                                 std::string(kCollectionsLibrary));
    }

    static const std::shared_ptr<const ClassShape>& Shape() {
        static const std::shared_ptr<const ClassShape> shape = std::make_shared<const ClassShape>(
            ClassShape{MapClassName(Codec<K>::Type(), Codec<V>::Type()),
                       std::string(kCollectionsLibrary),
                       {"keys", "values"},
                       {ArrayOf(Codec<K>::Type()), ArrayOf(Codec<V>::Type())},
                       true});
        return shape;
    }

    static Value Write(const MapT& map, WriteContext& ctx) {
        std::vector<const typename MapT::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map) entries.push_back(&entry);
        if constexpr (std::totally_ordered<K>) {
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        }
        std::vector<Value> keys, values;
        keys.reserve(entries.size());
        values.reserve(entries.size());
        for (const auto* entry : entries) {
            keys.push_back(Codec<K>::Write(entry->first, ctx));
            values.push_back(Codec<V>::Write(entry->second, ctx));
        }
        Graph& g = ctx.GetGraph();
        Ref keyArray = g.AddArray(Codec<K>::Type(), std::move(keys));
        Ref valueArray = g.AddArray(Codec<V>::Type(), std::move(values));
        return g.AddClass(Shape(), {keyArray, valueArray});
    }

    static void Read(const Value& v, ReadContext& ctx, MapT& out) {
        Ref ref;
        const ClassNode& node = ctx.ExpectClass(v, Type(), &ref);
        auto scope = ctx.Enter(ref);
        static constexpr std::string_view kNames[] = {"keys", "values"};
        auto members = ctx.MatchMembers(node, kNames, Shape()->memberTypes);
        const ArrayNode* keys = nullptr;
        const ArrayNode* values = nullptr;
        {
            auto path = ctx.Member("keys");
            keys = &ctx.ExpectArray(*members[0], Codec<K>::Type());
        }
        {
            auto path = ctx.Member("values");
            values = &ctx.ExpectArray(*members[1], Codec<V>::Type());
        }
        size_t n = keys->elements.size();
        if (values->elements.size() != n) {
            ctx.Fail("map has " + std::to_string(n) + " keys but " + std::to_string(values->elements.size()) +
                     " values");
        }
        // Node overhead of the standard containers, roughly.
        ctx.Charge(n, sizeof(typename MapT::value_type) + 4 * sizeof(void*));
        MapT result;
        for (size_t i = 0; i < n; ++i) {
            K key{};
            {
                auto path = ctx.Member("keys");
                auto element = ctx.Element(i);
                Codec<K>::Read(keys->elements[i], ctx, key);
            }
            V value{};
            {
                auto path = ctx.Member("values");
                auto element = ctx.Element(i);
                Codec<V>::Read(values->elements[i], ctx, value);
            }
            if (!result.emplace(std::move(key), std::move(value)).second) {
                auto path = ctx.Member("keys");
                auto element = ctx.Element(i);
                ctx.Fail("duplicate map key");
            }
        }
        out = std::move(result);
    }
};

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>, K, V> {};

template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>, K, V> {};

// --- polymorphic members -----------------------------------------------------------------------

// A variant is a member declared as Object: it holds null (std::monostate, if listed), a boxed
// primitive, a string or an instance of one of the listed types, told apart on read by the
// referenced node's class (or primitive type).
template <class... Alts>
struct Codec<std::variant<Alts...>> {
    using Variant = std::variant<Alts...>;
    static constexpr bool kReference = true;
    static MemberType Type() { return MemberType::Object(); }

    static Value Write(const Variant& v, WriteContext& ctx) {
        return std::visit(
            [&ctx](const auto& alt) -> Value {
                using X = std::decay_t<decltype(alt)>;
                if constexpr (std::is_same_v<X, std::monostate>) {
                    return Value{};
                } else {
                    return Codec<X>::Write(alt, ctx);
                }
            },
            v);
    }

    static void Read(const Value& v, ReadContext& ctx, Variant& out) {
        MemberType held = HeldType(v, ctx);
        bool done = false;
        (TryRead<Alts>(v, held, ctx, out, done), ...);
        if (!done) ctx.Fail("no alternative of the variant holds " + ctx.Describe(v));
    }

  private:
    static MemberType HeldType(const Value& v, ReadContext& ctx) {
        if (IsNull(v)) return MemberType::Object();
        const Ref* ref = AsRef(v);
        if (!ref) return MemberType::Primitive(PrimitiveTypeOf(v));
        const Graph& g = ctx.GetGraph();
        if (g.AsString(*ref)) return MemberType::String();
        if (const auto* c = g.AsClass(*ref)) return TypeOf(*c->shape);
        if (const auto* a = g.AsArray(*ref)) return ArrayOf(a->elementType);
        return MemberType::Object();
    }

    template <class X>
    static void TryRead(const Value& v, const MemberType& held, ReadContext& ctx, Variant& out, bool& done) {
        if (done) return;
        if constexpr (std::is_same_v<X, std::monostate>) {
            if (IsNull(v)) out = std::monostate{}, done = true;
        } else {
            if (IsNull(v) || Codec<X>::Type() != held) return;
            X x{};
            Codec<X>::Read(v, ctx, x);
            out = std::move(x);
            done = true;
        }
    }
};

}  // namespace serial
