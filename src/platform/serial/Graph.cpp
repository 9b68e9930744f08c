/*
 * Stores an object graph as a sequence of class, array and string nodes that refer to each other
 * by index through Ref. The codecs add children first, because a parent's values need the Refs the
 * earlier calls returned: a list adds its element nodes, then the array, then the class. Adding a
 * class checks only counts; whether a value suits its declared type is a separate question,
 * answered by SlotProblem. For lookup, At throws on a Ref outside the graph, while the As
 * functions return null.
 */
#include "platform/serial/Graph.h"

#include "platform/serial/Error.h"

namespace serial {

// Compares names exactly and in order, so the first match wins if a name occurs twice.
std::optional<size_t> ClassShape::IndexOf(std::string_view memberName) const {
    for (size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) return i;
    }
    return std::nullopt;
}

// A shape that is not a system class must carry a library, since that branch dereferences it. The
// variant codec compares this result with each alternative's declared type to choose the one to
// read.
MemberType TypeOf(const ClassShape& shape) {
    return shape.IsSystem() ? MemberType::SystemClass(shape.name)
                            : MemberType::Class(shape.name, *shape.library);
}

// Relies on values running parallel to the shape's names, whose count AddClass enforces. A null
// result means there is no such member; a member holding null gives a pointer to a null Value.
const Value* ClassNode::Member(std::string_view name) const {
    auto index = shape->IndexOf(name);
    return index ? &values[*index] : nullptr;
}

// All checks come before the append, so a rejected class leaves the graph unchanged. The shape is
// shared and not copied: every list of one element type passes the same static shape.
Ref Graph::AddClass(std::shared_ptr<const ClassShape> shape, std::vector<Value> values) {
    if (!shape) throw Error("class node without a shape");
    if (shape->typed && shape->memberTypes.size() != shape->memberNames.size()) {
        throw Error("class " + shape->name + " has " + std::to_string(shape->memberNames.size()) +
                    " members but " + std::to_string(shape->memberTypes.size()) + " member types");
    }
    if (values.size() != shape->memberNames.size()) {
        throw Error("class " + shape->name + " has " + std::to_string(shape->memberNames.size()) +
                    " members but " + std::to_string(values.size()) + " values");
    }
    _nodes.emplace_back(ClassNode{std::move(shape), std::move(values)});
    // The new node is the last one, so the first node of a graph gets index 0.
    return Ref{static_cast<uint32_t>(_nodes.size() - 1)};
}

Ref Graph::AddArray(MemberType elementType, std::vector<Value> elements) {
    _nodes.emplace_back(ArrayNode{std::move(elementType), std::move(elements)});
    return Ref{static_cast<uint32_t>(_nodes.size() - 1)};
}

// Equal strings are not merged; each call adds a node of its own.
Ref Graph::AddString(std::string value) {
    _nodes.emplace_back(StringNode{std::move(value)});
    return Ref{static_cast<uint32_t>(_nodes.size() - 1)};
}

const Node& Graph::At(Ref ref) const {
    if (!Contains(ref)) throw Error("reference to node " + std::to_string(ref.index) + " outside the graph");
    return _nodes[ref.index];
}

Node& Graph::At(Ref ref) {
    if (!Contains(ref)) throw Error("reference to node " + std::to_string(ref.index) + " outside the graph");
    return _nodes[ref.index];
}

// Null covers both a Ref outside the graph and a node of another kind, which lets a caller try the
// kinds in turn.
const ClassNode* Graph::AsClass(Ref ref) const {
    return Contains(ref) ? std::get_if<ClassNode>(&_nodes[ref.index]) : nullptr;
}
ClassNode* Graph::AsClass(Ref ref) {
    return Contains(ref) ? std::get_if<ClassNode>(&_nodes[ref.index]) : nullptr;
}
const ArrayNode* Graph::AsArray(Ref ref) const {
    return Contains(ref) ? std::get_if<ArrayNode>(&_nodes[ref.index]) : nullptr;
}
const StringNode* Graph::AsString(Ref ref) const {
    return Contains(ref) ? std::get_if<StringNode>(&_nodes[ref.index]) : nullptr;
}

// An empty result means the value fits. Only the slot itself is judged: the elements of a
// referenced array and the members of a referenced class are not visited.
std::string SlotProblem(const Graph& graph, const MemberType& type, const Value& value) {
    if (type.binary == BinaryType::Primitive) {
        PrimitiveType held = PrimitiveTypeOf(value);
        if (held == type.primitive) return {};
        if (IsNull(value)) return "null in a " + PrimitiveTypeName(type.primitive) + " slot";
        if (AsRef(value)) return "an object in a " + PrimitiveTypeName(type.primitive) + " slot";
        // Primitives must match exactly, with no widening: an Int64 is refused in an Int32 slot.
        return "a " + PrimitiveTypeName(held) + " in a " + PrimitiveTypeName(type.primitive) + " slot";
    }
    if (IsNull(value)) return {};
    const Ref* ref = AsRef(value);
    if (!ref) {
        // A raw primitive outside a primitive slot is a boxed one, which only an Object slot
        // takes, as when a variant holds an integer.
        if (type.binary == BinaryType::Object) return {};
        return "a " + PrimitiveTypeName(PrimitiveTypeOf(value)) + " in a " + type.ToString() + " slot";
    }
    // Comes before the Object shortcut so that even an Object slot needs a Ref inside the graph,
    // and before At, which would throw.
    if (!graph.Contains(*ref)) return "a reference outside the graph";
    if (type.binary == BinaryType::Object) return {};
    const Node& node = graph.At(*ref);
    if (std::holds_alternative<StringNode>(node)) {
        return type.binary == BinaryType::String ? std::string()
                                                 : "a string in a " + type.ToString() + " slot";
    }
    if (const auto* array = std::get_if<ArrayNode>(&node)) {
        if (ArrayOf(array->elementType) == type) return {};
        // Arrays are covariant on the format's platform: an object[] or Base[] member may hold a
        // string[] or Derived[]. Primitive arrays and string arrays are exact.
        bool referenceElements = array->elementType.binary != BinaryType::Primitive;
        if (type.binary == BinaryType::ObjectArray && referenceElements) return {};
        if ((type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) &&
            referenceElements) {
            return {};
        }
        return "an array of " + array->elementType.ToString() + " in a " + type.ToString() + " slot";
    }
    // The instance's class name is not compared with the declared one, so a differing name is no
    // problem here.
    if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) return {};
    return "a class instance in a " + type.ToString() + " slot";
}

}  // namespace serial
