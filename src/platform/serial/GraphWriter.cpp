/*
 * Writes the part of a graph that the root reaches as one stream. Classes and arrays become
 * top-level records taken from a queue in breadth-first order, and their holders point to them by
 * id; a string is written in place where it is first met. Object ids are handed out at first
 * mention, from the same counter as library ids. A class shape is written in full once, and later
 * instances refer back to it. Values are checked against their declared types on the way, and a
 * misfit throws Error, so no partial stream is returned.
 */
#include "platform/serial/GraphWriter.h"

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/serial/ByteWriter.h"
#include "platform/serial/Error.h"
#include "platform/serial/PrimitiveCodec.h"
#include "platform/serial/Records.h"

namespace serial {

namespace {

using namespace records;

class GraphWriter {
  public:
    explicit GraphWriter(const Graph& graph)
        : _graph(graph), _ids(graph.Size(), 0), _written(graph.Size(), false) {}

    std::vector<uint8_t> Run() {
        std::optional<Ref> root = _graph.Root();
        if (!root) {
            Write(_out, SerializationHeader{0, -1, 1, 0});
            Write(_out, MessageEnd{});
            return _out.Take();
        }
        // Must come before IdOf, which indexes _ids without a check of its own.
        CheckRef(*root);
        // The header carries this id, so it is assigned before anything is written. Having an id
        // also keeps WriteSlot from queueing the root again when a member refers to it.
        int32_t rootId = IdOf(*root);
        Write(_out, SerializationHeader{rootId, -1, 1, 0});
        _queue.push_back(*root);
        while (!_queue.empty()) {
            Ref next = _queue.front();
            _queue.pop_front();
            if (!_written[next.index]) WriteNode(next);
        }
        Write(_out, MessageEnd{});
        return _out.Take();
    }

  private:
    void CheckRef(Ref ref) const {
        if (!_graph.Contains(ref))
            throw Error("reference to node " + std::to_string(ref.index) + " outside the graph");
    }

    int32_t NextId() {
        // The largest int32_t is not handed out, because the increment after it would overflow.
        if (_nextId == std::numeric_limits<int32_t>::max()) throw Error("graph has more objects than ids");
        return _nextId++;
    }

    int32_t IdOf(Ref ref) {
        // 0 means no id yet, which works because _nextId starts at 1.
        int32_t& id = _ids[ref.index];
        if (id == 0) id = NextId();
        return id;
    }

    int32_t LibraryId(const std::string& name) {
        auto it = _libraries.find(name);
        if (it != _libraries.end()) return it->second;
        int32_t id = NextId();
        _libraries.emplace(name, id);
        // Goes to the stream at once, so a caller must have the id before it starts its own
        // record. For a root class whose one member is declared as a class, both from library
        // Game, the root has id 1, Game gets 2 and the object in that member gets 3.
        Write(_out, BinaryLibrary{id, name});
        return id;
    }

    // Library records must come before the record that names them, so they are written first.
    WireType ToWire(const MemberType& type) {
        CheckType(type);
        WireType w{type.binary, type.primitive, type.className, 0};
        if (type.binary == BinaryType::Class) w.libraryId = LibraryId(type.library);
        return w;
    }

    static void CheckType(const MemberType& type) {
        bool primitive = type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray;
        if (primitive && !IsValuePrimitive(static_cast<uint8_t>(type.primitive))) {
            throw Error(type.ToString() + " is not a type a value can have");
        }
    }

    void WriteNode(Ref ref) {
        _written[ref.index] = true;
        int32_t id = IdOf(ref);
        const Node& node = _graph.At(ref);
        if (const auto* s = std::get_if<StringNode>(&node)) {
            Write(_out, BinaryObjectString{id, s->value});
        } else if (const auto* c = std::get_if<ClassNode>(&node)) {
            WriteClass(id, *c);
        } else {
            WriteArray(id, std::get<ArrayNode>(node));
        }
    }

    void WriteClass(int32_t id, const ClassNode& node) {
        const ClassShape& shape = *node.shape;
        // The code below indexes names and types by value position, so unequal counts could read
        // out of bounds.
        if (node.values.size() != shape.memberNames.size() ||
            (shape.typed && shape.memberTypes.size() != shape.memberNames.size())) {
            throw Error("class " + shape.name + " has values or types that do not match its members");
        }
        // The metadata id is the object id of the instance whose record spelled the shape out.
        if (auto metadataId = WrittenShape(shape)) {
            Write(_out, ClassWithId{id, *metadataId});
        } else {
            std::vector<WireType> wireTypes;
            if (shape.typed) {
                for (const auto& t : shape.memberTypes) wireTypes.push_back(ToWire(t));
            }
            ClassInfo info{id, shape.name, shape.memberNames};
            if (shape.IsSystem()) {
                if (shape.typed) {
                    Write(_out, SystemClassWithMembersAndTypes{std::move(info), std::move(wireTypes)});
                } else {
                    Write(_out, SystemClassWithMembers{std::move(info)});
                }
            } else {
                int32_t libraryId = LibraryId(*shape.library);
                if (shape.typed) {
                    Write(_out, ClassWithMembersAndTypes{std::move(info), std::move(wireTypes), libraryId});
                } else {
                    Write(_out, ClassWithMembers{std::move(info), libraryId});
                }
            }
            _shapes.push_back({node.shape.get(), id});
        }
        for (size_t i = 0; i < node.values.size(); ++i) {
            const Value& v = node.values[i];
            if (shape.typed) {
                // A raw primitive travels without a type of its own and the reader decodes it by
                // the declared type, so a value of another type could garble all that follows.
                std::string problem = SlotProblem(_graph, shape.memberTypes[i], v);
                if (!problem.empty()) {
                    throw Error("member " + shape.memberNames[i] + " of class " + shape.name + " holds " +
                                problem);
                }
                if (shape.memberTypes[i].binary == BinaryType::Primitive) {
                    WritePrimitive(_out, v);
                    continue;
                }
            }
            // Each null member gets a record of its own here; runs are merged only in arrays.
            WriteSlot(v);
        }
    }

    std::optional<int32_t> WrittenShape(const ClassShape& shape) const {
        for (const auto& [written, metadataId] : _shapes) {
            // The comparison by content lets equal shapes held in separate objects share one full
            // record.
            if (written == &shape || *written == shape) return metadataId;
        }
        return std::nullopt;
    }

    void WriteArray(int32_t id, const ArrayNode& node) {
        // The record holds its length as int32_t. The same bound makes the cast of a null run to
        // int32_t below exact.
        if (node.elements.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            throw Error("array of " + std::to_string(node.elements.size()) + " elements is too long");
        }
        auto length = static_cast<int32_t>(node.elements.size());
        const MemberType& type = node.elementType;
        for (size_t e = 0; e < node.elements.size(); ++e) {
            std::string problem = SlotProblem(_graph, type, node.elements[e]);
            if (!problem.empty())
                throw Error("element " + std::to_string(e) + " of an array holds " + problem);
        }
        switch (type.binary) {
            case BinaryType::Primitive:
                CheckType(type);
                Write(_out, ArraySinglePrimitive{{id, length}, type.primitive});
                for (const auto& v : node.elements) WritePrimitive(_out, v);
                return;
            case BinaryType::String:
                Write(_out, ArraySingleString{{id, length}});
                break;
            case BinaryType::Object:
                Write(_out, ArraySingleObject{{id, length}});
                break;
            default: {
                bool ofArrays = type.binary == BinaryType::ObjectArray ||
                                type.binary == BinaryType::StringArray ||
                                type.binary == BinaryType::PrimitiveArray;
                // May write a library record, which has to land ahead of the array's own.
                WireType element = ToWire(type);
                Write(_out, BinaryArray{id,
                                        ofArrays ? BinaryArrayType::Jagged : BinaryArrayType::Single,
                                        1,
                                        {length},
                                        std::move(element)});
                break;
            }
        }
        for (size_t e = 0; e < node.elements.size();) {
            if (!IsNull(node.elements[e])) {
                WriteSlot(node.elements[e++]);
                continue;
            }
            // For the elements a, null, null, null, b, run is 3 at e = 1 and e then moves to 4.
            // The record for 2 to 255 nulls keeps its count in one byte, so longer runs need the
            // int32_t form.
            size_t run = 1;
            while (e + run < node.elements.size() && IsNull(node.elements[e + run])) ++run;
            if (run == 1) {
                Write(_out, ObjectNull{});
            } else if (run < 256) {
                Write(_out, ObjectNullMultiple256{static_cast<uint8_t>(run)});
            } else {
                Write(_out, ObjectNullMultiple{static_cast<int32_t>(run)});
            }
            e += run;
        }
    }

    // A value that travels as a record: null, a boxed primitive, a string or a reference.
    void WriteSlot(const Value& v) {
        if (IsNull(v)) {
            Write(_out, ObjectNull{});
            return;
        }
        const Ref* ref = AsRef(v);
        if (!ref) {
            Write(_out, MemberPrimitiveTyped{v});
            return;
        }
        CheckRef(*ref);
        // The string's own record stands for the value. Only strings are written in place, so call
        // depth stays flat however deep the graph is; a string met again goes by reference.
        if (!_written[ref->index] && std::holds_alternative<StringNode>(_graph.At(*ref))) {
            WriteNode(*ref);
            return;
        }
        // Has to be read before IdOf, which assigns an id and would make each node look queued
        // already, leaving its record unwritten.
        bool queued = _ids[ref->index] != 0;
        Write(_out, MemberReference{IdOf(*ref)});
        if (!queued) _queue.push_back(*ref);
    }

    const Graph& _graph;
    ByteWriter _out;
    std::vector<int32_t> _ids;
    std::vector<bool> _written;
    int32_t _nextId = 1;
    std::deque<Ref> _queue;
    std::unordered_map<std::string, int32_t> _libraries;
    // The addresses point to shapes owned by the graph's nodes, so the graph must stay unchanged
    // while the writer runs.
    std::vector<std::pair<const ClassShape*, int32_t>> _shapes;
};

}  // namespace

std::vector<uint8_t> WriteGraph(const Graph& graph) {
    return GraphWriter(graph).Run();
}

}  // namespace serial
