#pragma once
// One description per stored C++ class drives both directions: the class name and library, and the
// stored members in declaration order, each with its name, its member type (from its C++ type, see
// Codec.h) and how to get and set it. Members left out of the description are not stored.
//
//   struct PlayerStat {
//       GuardedInt power, spin;
//       static const serial::ClassDescription<PlayerStat>& SerialDescription() {
//           static const auto d = serial::ClassDescription<PlayerStat>("PlayerStat", "SoccerSwipe")
//                                     .Field("power", &PlayerStat::power)
//                                     .Field("spin", &PlayerStat::spin);
//           return d;
//       }
//   };
//
// A class that cannot carry the function (or should not know about storage) is described from
// outside instead: `template <> struct serial::Describe<T>` with the same static Get().
//
// Reading a class instance into T:
// - the stream's class name and library must be the description's;
// - stream members are matched by name, in any order; a member the description lacks is an error
//   (ignoring it would silently drop its data on the next save); a repeated member is an error;
// - a described member the stream lacks keeps the value T's default constructor gave it, so a
//   member added to a class later reads from older saves as its default;
// - a typed record's member type must equal the described member type exactly.
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serial/Codec.h"

namespace serial {

template <class T>
class ClassDescription;

// Where a description is found: T::SerialDescription(), unless Describe<T> is given for T.
template <class T>
struct Describe {
    static const ClassDescription<T>& Get() requires requires {
        { T::SerialDescription() } -> std::same_as<const ClassDescription<T>&>;
    }
    { return T::SerialDescription(); }
};

template <class T>
concept Described = requires {
    { Describe<T>::Get() } -> std::same_as<const ClassDescription<T>&>;
};

template <class T>
class ClassDescription {
  public:
    // A class of one of the game's libraries (library is the full library name streams record).
    ClassDescription(std::string name, std::string library)
        : _name(std::move(name)), _library(std::move(library)) {}

    // A class of the core library, written as a system class with no library record.
    static ClassDescription System(std::string name) { return ClassDescription(std::move(name)); }

    // A stored data member (of T or of a base class of T).
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassDescription& Field(std::string name, M Owner::*field) & {
        static_assert(Storable<M>, "member type has no Codec");
        Add(
            std::move(name), &Codec<M>::Type,
            [field](const T& object, WriteContext& ctx) { return Codec<M>::Write(object.*field, ctx); },
            [field](const Value& v, ReadContext& ctx, T& object) { Codec<M>::Read(v, ctx, object.*field); });
        return *this;
    }
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassDescription && Field(std::string name, M Owner::*field) && {
        return std::move(Field(std::move(name), field));
    }

    // A stored member reached through accessors: get(const T&) -> M (or a const member function
    // returning M) and set(T&, M) (or a member function taking M). Reading sets it once, with the
    // stored value, after default-constructing an M and filling it.
    template <class Get, class Set>
    ClassDescription& Property(std::string name, Get get, Set set) & {
        using M = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
        static_assert(Storable<M>, "member type has no Codec");
        Add(
            std::move(name), &Codec<M>::Type,
            [get](const T& object, WriteContext& ctx) {
                return Codec<M>::Write(std::invoke(get, object), ctx);
            },
            [set](const Value& v, ReadContext& ctx, T& object) {
                M m{};
                Codec<M>::Read(v, ctx, m);
                std::invoke(set, object, std::move(m));
            });
        return *this;
    }
    template <class Get, class Set>
    ClassDescription&& Property(std::string name, Get get, Set set) && {
        return std::move(Property(std::move(name), std::move(get), std::move(set)));
    }

    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Library() const { return _library; }
    MemberType Type() const {
        return _library ? MemberType::Class(_name, *_library) : MemberType::SystemClass(_name);
    }

    // Built on first use, when every description it refers to exists. Throws Error for a
    // description that names a member twice.
    const std::shared_ptr<const ClassShape>& Shape() const {
        std::call_once(_lazy->once, [this] {
            auto shape = std::make_shared<ClassShape>();
            shape->name = _name;
            shape->library = _library;
            for (const auto& m : _members) {
                if (shape->IndexOf(m.name))
                    throw Error("class " + _name + " describes member " + m.name + " twice");
                shape->memberNames.push_back(m.name);
                shape->memberTypes.push_back(m.type());
            }
            _lazy->shape = std::move(shape);
        });
        return _lazy->shape;
    }

    Ref Write(const T& object, WriteContext& ctx) const {
        const auto& shape = Shape();
        std::vector<Value> values;
        values.reserve(_members.size());
        for (const auto& m : _members) values.push_back(m.write(object, ctx));
        return ctx.GetGraph().AddClass(shape, std::move(values));
    }

    // `node` is already known to be an instance of this class (see Codec<T>).
    void Read(const ClassNode& node, ReadContext& ctx, T& object) const {
        const ClassShape& stored = *node.shape;
        const ClassShape& described = *Shape();
        std::vector<bool> seen(_members.size(), false);
        for (size_t i = 0; i < stored.memberNames.size(); ++i) {
            const std::string& name = stored.memberNames[i];
            // Members usually come in description order, so look there first.
            size_t k = i < _members.size() && _members[i].name == name ? i : Find(name);
            if (k == _members.size()) ctx.Fail("unknown member " + name + " in class " + _name);
            if (seen[k]) ctx.Fail("member " + name + " appears twice in class " + _name);
            seen[k] = true;
            auto path = ctx.Member(name);
            if (stored.typed && stored.memberTypes[i] != described.memberTypes[k]) {
                ctx.Fail("stored as " + stored.memberTypes[i].ToString() + ", expected " +
                         described.memberTypes[k].ToString());
            }
            _members[k].read(node.values[i], ctx, object);
        }
    }

  private:
    explicit ClassDescription(std::string name) : _name(std::move(name)) {}

    struct Member {
        std::string name;
        MemberType (*type)();
        std::function<Value(const T&, WriteContext&)> write;
        std::function<void(const Value&, ReadContext&, T&)> read;
    };

    struct Lazy {
        std::once_flag once;
        std::shared_ptr<const ClassShape> shape;
    };

    template <class W, class R>
    void Add(std::string name, MemberType (*type)(), W write, R read) {
        _members.push_back(Member{std::move(name), type, std::move(write), std::move(read)});
        _lazy = std::make_shared<Lazy>();
    }

    size_t Find(const std::string& name) const {
        for (size_t k = 0; k < _members.size(); ++k) {
            if (_members[k].name == name) return k;
        }
        return _members.size();
    }

    std::string _name;
    std::optional<std::string> _library;
    std::vector<Member> _members;
    std::shared_ptr<Lazy> _lazy = std::make_shared<Lazy>();
};

template <Described T>
struct Codec<T> {
    static constexpr bool kReference = true;
    static MemberType Type() { return Describe<T>::Get().Type(); }
    static Value Write(const T& object, WriteContext& ctx) { return Describe<T>::Get().Write(object, ctx); }
    static void Read(const Value& v, ReadContext& ctx, T& object) {
        const auto& description = Describe<T>::Get();
        Ref ref;
        const ClassNode& node = ctx.ExpectClass(v, description.Type(), &ref);
        auto scope = ctx.Enter(ref);
        ctx.Charge(sizeof(T));
        description.Read(node, ctx, object);
    }
};

// A guarded number (a number kept obscured in memory, read and written like its plain value) is
// stored as a class of its own with one member, "value", holding the plain number. This form uses
// G's conversion to Plain and G's constructor from Plain.
template <class G, class Plain>
ClassDescription<G> GuardedDescription(std::string name, std::string library) {
    return ClassDescription<G>(std::move(name), std::move(library))
        .Property(
            "value", [](const G& g) { return static_cast<Plain>(g); }, [](G& g, Plain p) { g = G(p); });
}

// The same with explicit accessors: get(const G&) -> Plain and set(G&, Plain).
template <class G, class Get, class Set>
ClassDescription<G> GuardedDescription(std::string name, std::string library, Get get, Set set) {
    return ClassDescription<G>(std::move(name), std::move(library))
        .Property("value", std::move(get), std::move(set));
}

}  // namespace serial
