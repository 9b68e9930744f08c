#pragma once
// A generic in-memory object graph: what the reader produces from a stream (every reference
// resolved to a node index, so shared and cyclic references need no ownership games) and what the
// writer turns into a stream.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/serial/MemberType.h"
#include "platform/serial/Value.h"

namespace serial {

// What a class record states about a class: its name, its library, and its members in stream
// order. Instances of one class share one shape, as the format shares metadata through ClassWithId.
struct ClassShape {
    std::string name;
    // Absent for classes of the core library, which the format writes as system classes.
    std::optional<std::string> library;
    std::vector<std::string> memberNames;
    // One per member when typed. Untyped shapes come from records without member types; their
    // values are all records of their own.
    std::vector<MemberType> memberTypes;
    bool typed = true;

    bool IsSystem() const { return !library.has_value(); }
    std::optional<size_t> IndexOf(std::string_view memberName) const;
    bool operator==(const ClassShape&) const = default;
};

// The member type under which a class of this shape is declared (Class or SystemClass).
MemberType TypeOf(const ClassShape& shape);

struct ClassNode {
    std::shared_ptr<const ClassShape> shape;
    std::vector<Value> values;  // one per member, in shape order

    // The value of the named member; null pointer when the class has no such member.
    const Value* Member(std::string_view name) const;
};

struct ArrayNode {
    MemberType elementType;
    std::vector<Value> elements;
};

struct StringNode {
    std::string value;
};

using Node = std::variant<ClassNode, ArrayNode, StringNode>;

class Graph {
  public:
    // Shapes are checked (one type per member when typed); values must match the member count.
    Ref AddClass(std::shared_ptr<const ClassShape> shape, std::vector<Value> values);
    Ref AddArray(MemberType elementType, std::vector<Value> elements);
    Ref AddString(std::string value);

    size_t Size() const { return _nodes.size(); }
    bool Contains(Ref ref) const { return ref.index < _nodes.size(); }
    // Throws Error for a reference outside the graph.
    const Node& At(Ref ref) const;
    Node& At(Ref ref);
    // Null pointer when the node is of another kind (or the reference is outside the graph).
    const ClassNode* AsClass(Ref ref) const;
    ClassNode* AsClass(Ref ref);
    const ArrayNode* AsArray(Ref ref) const;
    const StringNode* AsString(Ref ref) const;

    // None stands for a stream whose root object is null.
    std::optional<Ref> Root() const { return _root; }
    void SetRoot(std::optional<Ref> root) { _root = root; }

    // For the reader, which learns an object's kind only when its record arrives.
    void Replace(Ref ref, Node node) { At(ref) = std::move(node); }

  private:
    std::vector<Node> _nodes;
    std::optional<Ref> _root;
};

// Why `value` cannot sit in a slot declared as `type` (a primitive in a reference slot, a class in
// a string slot, an array whose element type does not give `type`, ...); empty when it can.
// Class names of referenced instances and arrays are left to the typed layer: a slot may hold a
// subclass, or an array of one.
std::string SlotProblem(const Graph& graph, const MemberType& type, const Value& value);

}  // namespace serial
