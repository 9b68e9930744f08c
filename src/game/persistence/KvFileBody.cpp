/*
 * Maps a stored class to the functions that write and read its C++ type. Write uses the type the
 * body already carries, while Read takes the class from the stored node and looks it up in the
 * registry. Both registration and lookup go through Registry().
 */
#include "game/persistence/KvFileBody.h"

#include <map>

#include "game/persistence/KvFileBodyHashtable.h"
#include "game/persistence/KvFileTable.h"

namespace kv {
namespace {

// Keyed by the stored type's text form ("Class KvFileBodyHashtable [SoccerSwipe]").
std::map<std::string, const KvFileBodyType*>& Registry() {
    // Built on the first call, so the three built-in types are present before any other
    // registration or lookup, whatever the order of static initialization.
    static std::map<std::string, const KvFileBodyType*> registry = [] {
        std::map<std::string, const KvFileBodyType*> r;
        for (const KvFileBodyType* type :
             {&detail::BodyTypeOf<KvTable>(), &detail::BodyTypeOf<KvTableDictionary>(),
              &detail::BodyTypeOf<KvFileBodyHashtable>()}) {
            r.emplace(type->storedType.ToString(), type);
        }
        return r;
    }();
    return registry;
}

}  // namespace

namespace detail {

void RegisterBodyType(const KvFileBodyType& type) {
    auto [it, added] = Registry().emplace(type.storedType.ToString(), &type);
    // BodyTypeOf holds one static object per C++ type, so comparing addresses tells a harmless
    // repeat from a second type claiming the same stored name.
    if (!added && it->second != &type) {
        throw serial::Error("two body types are stored as " + type.storedType.ToString());
    }
}

}  // namespace detail

const KvFileBodyType* FindKvFileBodyType(const serial::MemberType& stored) {
    auto it = Registry().find(stored.ToString());
    return it == Registry().end() ? nullptr : it->second;
}

serial::Value KvFileBody::Write(serial::WriteContext& ctx) const {
    if (!_object) return serial::Value{};
    return _type->write(_object.get(), ctx);
}

KvFileBody KvFileBody::Read(const serial::Value& value, serial::ReadContext& ctx) {
    // Mirrors Write: an empty body is stored as null and comes back empty, with no type.
    if (serial::IsNull(value)) return {};
    const serial::Ref* ref = serial::AsRef(value);
    const serial::ClassNode* node = ref ? ctx.GetGraph().AsClass(*ref) : nullptr;
    if (!node) ctx.Fail("a record body must be an object, found " + ctx.Describe(value));
    const KvFileBodyType* type = FindKvFileBodyType(serial::TypeOf(*node->shape));
    if (!type) ctx.Fail("no body type is registered for " + ctx.Describe(value));
    return KvFileBody(type->read(value, ctx), type);
}

}  // namespace kv
