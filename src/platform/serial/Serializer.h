#pragma once
// Typed entry points: a described C++ object to stream bytes and back.
//
//   std::vector<uint8_t> bytes = serial::Serialize(profile);
//   UserData loaded = serial::Deserialize<UserData>(bytes);      // throws serial::Error
//
// Stored forms chosen here (everything else is the format's own):
// - A described class: a class record with the description's name, library and members
//   (ClassDescription.h). Nested classes, lists and maps are separate objects that members refer to.
// - An enum: its underlying integer as a primitive member.
// - A list (std::vector<E>): the system class "System.Collections.Generic.List`1[[<E>]]" with
//   members _items (a typed array of E: Int32[] for ints, String[] for strings, an array of the
//   class for classes), _size (Int32) and _version (Int32, written 0). Reading accepts an _items
//   array longer than _size and ignores _version.
// - A map (std::map / std::unordered_map<K, V>): the class "Serial.Collections.Map`2[[<K>],[<V>]]"
//   of library "Serial.Collections" with members keys and values, two typed arrays of equal length
//   in key order. A repeated key is an error on read.
// - A guarded number: a class of its own name with one member "value" holding the plain number
//   (GuardedDescription in ClassDescription.h).
// - std::optional / std::unique_ptr of a reference type: null when empty. A variant: a member of
//   type Object.
// - A null root (an empty optional or unique_ptr at the top): a header with root id 0 and no records.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/serial/ClassDescription.h"
#include "platform/serial/GraphReader.h"
#include "platform/serial/GraphWriter.h"

namespace serial {

template <Storable T>
Graph ToGraph(const T& object) {
    static_assert(Codec<T>::kReference, "the root of a stream must be an object, not a primitive");
    Graph graph;
    WriteContext ctx(graph);
    Value root = Codec<T>::Write(object, ctx);
    if (const Ref* ref = AsRef(root)) {
        graph.SetRoot(*ref);
    } else if (!IsNull(root)) {
        throw Error("the root of a stream must be an object, not a " +
                    PrimitiveTypeName(PrimitiveTypeOf(root)));
    }
    return graph;
}

template <Storable T>
void FromGraph(const Graph& graph, T& out, const ReadLimits& limits = {}) {
    static_assert(Codec<T>::kReference, "the root of a stream must be an object, not a primitive");
    ReadContext ctx(graph, limits);
    Value root = graph.Root() ? Value(*graph.Root()) : Value{};
    Codec<T>::Read(root, ctx, out);
}

template <Storable T>
T FromGraph(const Graph& graph, const ReadLimits& limits = {}) {
    T out{};
    FromGraph(graph, out, limits);
    return out;
}

template <Storable T>
std::vector<uint8_t> Serialize(const T& object) {
    return WriteGraph(ToGraph(object));
}

template <Storable T>
T Deserialize(std::span<const uint8_t> bytes, const ReadLimits& limits = {}) {
    return FromGraph<T>(ReadGraph(bytes, limits), limits);
}

}  // namespace serial
