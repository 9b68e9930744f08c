/*
 * Converts typed field values to and from JSON through FieldCodec specialisations that the
 * compiler picks by the field's type. Each one gives a type name, a Read that checks the JSON
 * before storing it, and a Write that builds a JSON value. List codecs call the codec of their
 * element type, so nested lists and lists of references work by recursion. Only references need
 * the callbacks in the contexts; the other codecs use the load context just to report errors and
 * pass the save context on or ignore it.
 */
#pragma once
// How each field type is read from and written to content JSON.
//
// Numbers, bools and strings are JSON scalars; vectors and colours are arrays ([x, y, z]; [r, g, b, a]
// or "#rrggbb"); rotations are Euler degrees; enums are integers or their names when the enum has
// an EnumNames<E> specialisation; lists are arrays; object references are {"object": "Path/Name"}
// (a path from the roots of the same file) or null; templates are {"template": "templates/name"}.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Component;

// Resolves references while a file's objects are being wired.
struct LoadContext {
    // Handed to ThrowContentError with every failure, so it has to describe the value being read
    // at that moment.
    ContentWhere where;
    // May be left empty, in which case any path reference fails to load.
    std::function<GameObject*(const std::string& path)> resolveObject;
    std::function<GameObject*(int64_t instanceId)> resolveId;  // clones: references outside the copy
    // Being noreturn lets readers use a value straight after its check and lets ReadObjectRef end
    // on a Fail without returning anything.
    [[noreturn]] void Fail(const std::string& what) const { ThrowContentError(where, what); }
};

// Turns references into JSON when a live object is copied.
struct SaveContext {
    // Decides the JSON form of a non-null reference; when empty, WriteObjectRef falls back to the
    // instance id.
    std::function<nlohmann::json(const GameObject*)> refer;
};

GameObject* ReadObjectRef(const nlohmann::json& j, LoadContext& ctx);
nlohmann::json WriteObjectRef(const GameObject* go, SaveContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // All integral widths share the name "int" and all floating types "float", so the name alone
    // does not identify the C++ type.
    static const char* Name() { return std::is_integral_v<T> ? "int" : "float"; }
    static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        if constexpr (std::is_integral_v<T>) {
            // The JSON number's own kind decides, not its value: 3 is accepted for an integer
            // field but 3.0 is refused. A floating field takes both.
            if (!j.is_number_integer() && !j.is_number_unsigned()) ctx.Fail("expected a whole number");
        }
        out = j.get<T>();
    }
    static nlohmann::json Write(const T& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<bool> {
    static const char* Name() { return "bool"; }
    static void Read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static const char* Name() { return "string"; }
    static void Read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string");
        out = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v, SaveContext&) { return v; }
};

// Needs room for n consecutive floats at out. The vector and colour codecs pass the address of
// their first member, so those members must stay adjacent floats in the order of the JSON list.
void ReadFloats(float* out, int n, const nlohmann::json& j, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static const char* Name() { return "vec2"; }
    static void Read(Vec2& out, const nlohmann::json& j, LoadContext& ctx) { ReadFloats(&out.x, 2, j, ctx); }
    static nlohmann::json Write(const Vec2& v, SaveContext&) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static const char* Name() { return "vec3"; }
    static void Read(Vec3& out, const nlohmann::json& j, LoadContext& ctx) { ReadFloats(&out.x, 3, j, ctx); }
    static nlohmann::json Write(const Vec3& v, SaveContext&) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Vec4> {
    static const char* Name() { return "vec4"; }
    static void Read(Vec4& out, const nlohmann::json& j, LoadContext& ctx) { ReadFloats(&out.x, 4, j, ctx); }
    static nlohmann::json Write(const Vec4& v, SaveContext&) { return {v.x, v.y, v.z, v.w}; }
};
template <>
struct FieldCodec<Quat> {
    static const char* Name() { return "rotation"; }
    static void Read(Quat& out, const nlohmann::json& j, LoadContext& ctx) {
        // The angles are read into a local first, so a bad list leaves the quaternion unchanged.
        Vec3 e;
        ReadFloats(&e.x, 3, j, ctx);
        out = EulerToQuat(e);
    }
    static nlohmann::json Write(const Quat& q, SaveContext&) {
        // Going through a quaternion may give back different angles from those in the file, though
        // they describe the same rotation.
        const Vec3 e = QuatToEuler(q);
        return {e.x, e.y, e.z};
    }
};
template <>
struct FieldCodec<Color> {
    static const char* Name() { return "color"; }
    static void Read(Color& out, const nlohmann::json& j, LoadContext& ctx);
    // Always four numbers, so a colour read from a string or a three-number list is written back
    // with its alpha spelled out.
    static nlohmann::json Write(const Color& c, SaveContext&) { return {c.r, c.g, c.b, c.a}; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    static void Read(E& out, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            // The number is cast as it is, without being looked up among the enum's names.
            out = static_cast<E>(j.get<int64_t>());
            return;
        }
        // A string needs a name table. If Get() gives null, control drops to the general failure
        // below, while a table without the name reports the unknown value.
        if (j.is_string())
            if (const auto* names = EnumNames<E>::Get()) {
                for (auto& [n, v] : *names)
                    if (n == j.get<std::string>()) {
                        out = v;
                        return;
                    }
                ctx.Fail("unknown value '" + j.get<std::string>() + "'");
            }
        ctx.Fail("expected an enum value");
    }
    // Written as a number even when the enum has names, so the integer branch of Read takes it
    // back.
    static nlohmann::json Write(const E& v, SaveContext&) { return static_cast<int64_t>(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static const char* Name() { return "list"; }
    static void Read(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        // Elements are read into a local list that replaces the old one only at the end, so a bad
        // element leaves the field as it was. The element type must be default constructible.
        std::vector<T> items(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // std::vector<bool> packs its bits and hands out proxies, which cannot bind to the
            // bool& that Read takes, so each value goes through a real bool.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(b, j[i], ctx);
                items[i] = b;
            } else {
                FieldCodec<T>::Read(items[i], j[i], ctx);
            }
        }
        out = std::move(items);
    }
    static nlohmann::json Write(const std::vector<T>& v, SaveContext& ctx) {
        // Starting from an explicit array makes an empty list come out as [] rather than null.
        nlohmann::json a = nlohmann::json::array();
        for (const auto& x : v) {
            if constexpr (std::is_same_v<T, bool>)
                a.push_back(static_cast<bool>(x));
            else
                a.push_back(FieldCodec<T>::Write(x, ctx));
        }
        return a;
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static const char* Name() { return "template"; }
    static void Read(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const TemplateRef& v, SaveContext&) {
        // Null reads back as a default TemplateRef, so an unset reference survives a round trip.
        if (!v.Valid()) return nullptr;
        return {{"template", v.path}};
    }
};

// References to scene objects and to components on them.
template <class T>
struct FieldCodec<Handle<T>> {
    static const char* Name() { return "reference"; }
    static void Read(Handle<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        // The JSON names only the object, even for a component field; the component is then looked
        // up on it by the field's type T.
        GameObject* go = ReadObjectRef(j, ctx);
        if constexpr (std::is_same_v<T, GameObject>) {
            out.Reset(go);
        } else {
            // No object means an empty handle, but an object that lacks a T is an error.
            if (!go) {
                out.Reset();
                return;
            }
            T* c = go->GetComponent<T>();
            if (!c) ctx.Fail("the referenced object has no component of the field's type");
            out.Reset(c);
        }
    }
    // A component is written as the object that carries it, and an empty handle as null.
    static nlohmann::json Write(const Handle<T>& h, SaveContext& ctx) {
        if constexpr (std::is_same_v<T, GameObject>)
            return WriteObjectRef(h.Get(), ctx);
        else
            return WriteObjectRef(h ? h->gameObject() : nullptr, ctx);
    }
};

}  // namespace engine
