#pragma once
// The payload of a stored record: one object of any type that has a serial description (or any
// other type kv_serial can store as a class: lists, maps). A KvFileBody shares ownership of the
// object, so the record in the cache and the game's live copy (the profile) are one object.
//
// On disk the body is a member declared as Object; reading it looks the stored class up among the
// registered body types and builds that C++ type. A type is registered by the first
// KvFileBody::Of<T> (so everything the game writes can be read back in the same run) or explicitly
// with RegisterKvFileBodyType<T>() before its first read, which is what a type's library
// registration function does. The three kinds the version merge knows (KvTable, KvTableDictionary,
// KvFileBodyHashtable) are always registered. A stored class that is not registered fails the read,
// like any other file that does not fit.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/serial/ClassDescription.h"

namespace kv {

struct KvFileBodyType {
    std::type_index cppType;
    serial::MemberType storedType;
    serial::Value (*write)(const void* object, serial::WriteContext& ctx);
    std::shared_ptr<void> (*read)(const serial::Value& value, serial::ReadContext& ctx);

    // The stored class name, for messages.
    const std::string& Name() const { return storedType.className; }
};

namespace detail {

template <class T>
concept BodyStorable =
    serial::Storable<T> && serial::Codec<T>::kReference && std::is_default_constructible_v<T>;

template <BodyStorable T>
const KvFileBodyType& BodyTypeOf() {
    static const KvFileBodyType type{
        typeid(T), serial::Codec<T>::Type(),
        [](const void* object, serial::WriteContext& ctx) {
            return serial::Codec<T>::Write(*static_cast<const T*>(object), ctx);
        },
        [](const serial::Value& value, serial::ReadContext& ctx) -> std::shared_ptr<void> {
            auto object = std::make_shared<T>();
            serial::Codec<T>::Read(value, ctx, *object);
            return object;
        }};
    return type;
}

// Throws serial::Error when another C++ type is already registered under the same stored class.
void RegisterBodyType(const KvFileBodyType& type);

}  // namespace detail

// Idempotent; throws serial::Error when another C++ type already uses T's stored class name.
template <detail::BodyStorable T>
void RegisterKvFileBodyType() {
    detail::RegisterBodyType(detail::BodyTypeOf<T>());
}

// The registered body type stored under `stored`; null when there is none.
const KvFileBodyType* FindKvFileBodyType(const serial::MemberType& stored);

class KvFileBody {
  public:
    KvFileBody() = default;

    template <detail::BodyStorable T>
    static KvFileBody Of(std::shared_ptr<T> object) {
        if (!object) return {};
        RegisterKvFileBodyType<T>();
        return KvFileBody(std::move(object), &detail::BodyTypeOf<T>());
    }
    template <detail::BodyStorable T>
    static KvFileBody Of(T object) {
        return Of(std::make_shared<T>(std::move(object)));
    }

    bool HasValue() const { return _object != nullptr; }
    explicit operator bool() const { return HasValue(); }

    // The body if it is exactly a T (the type it was created or read as), otherwise null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!_type || _type->cppType != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(_object);
    }
    template <class T>
    bool Is() const {
        return _type && _type->cppType == std::type_index(typeid(T));
    }

    // Null when empty.
    const KvFileBodyType* Type() const { return _type; }
    // Whether both hold bodies of the same type (two empty bodies count as the same).
    bool SameTypeAs(const KvFileBody& other) const { return _type == other._type; }
    // Whether both share the same object.
    bool operator==(const KvFileBody& other) const { return _object == other._object; }

    // Used by the serial codec below.
    serial::Value Write(serial::WriteContext& ctx) const;
    static KvFileBody Read(const serial::Value& value, serial::ReadContext& ctx);

  private:
    KvFileBody(std::shared_ptr<void> object, const KvFileBodyType* type)
        : _object(std::move(object)), _type(type) {}

    std::shared_ptr<void> _object;
    const KvFileBodyType* _type = nullptr;
};

}  // namespace kv

namespace serial {

template <>
struct Codec<kv::KvFileBody> {
    static constexpr bool kReference = true;
    static MemberType Type() { return MemberType::Object(); }
    static Value Write(const kv::KvFileBody& body, WriteContext& ctx) { return body.Write(ctx); }
    static void Read(const Value& value, ReadContext& ctx, kv::KvFileBody& out) {
        out = kv::KvFileBody::Read(value, ctx);
    }
};

}  // namespace serial
