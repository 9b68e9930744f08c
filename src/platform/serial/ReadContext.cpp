/*
 * Checks graph values against the types a typed reader expects, and keeps the state that such a
 * read shares: budget, path and active nodes. Member, Element and Enter each return a scope object
 * that undoes its change when destroyed, so the caller must hold it while reading the part it
 * covers, and scopes must end in reverse order. Every failure goes through Fail, which puts the
 * current path in front of the message.
 */
#include "platform/serial/ReadContext.h"

#include <algorithm>

#include "platform/serial/Error.h"

namespace serial {

ReadContext::ReadContext(const Graph& graph, const ReadLimits& limits)
    : _graph(graph), _limits(limits), _budget(limits.maxAllocation) {}

void ReadContext::Charge(size_t bytes) {
    // The budget knows nothing of the path, so its error is caught and thrown again through Fail
    // to say which member ran over.
    try {
        _budget.Charge(bytes);
    } catch (const Error& e) {
        Fail(e.what());
    }
}

void ReadContext::Charge(size_t count, size_t each) {
    try {
        _budget.Charge(count, each);
    } catch (const Error& e) {
        Fail(e.what());
    }
}

void ReadContext::Fail(const std::string& message) const {
    throw Error((_path.empty() ? std::string("root") : _path) + ": " + message);
}

ReadContext::PathScope ReadContext::Member(std::string_view name) {
    // The old length is all that is needed to undo the append, since the path only grows at its
    // end while inner scopes live.
    size_t mark = _path.size();
    if (!_path.empty()) _path += '.';
    _path += name;
    return PathScope(*this, mark);
}

ReadContext::PathScope ReadContext::Element(size_t index) {
    size_t mark = _path.size();
    _path += '[';
    _path += std::to_string(index);
    _path += ']';
    return PathScope(*this, mark);
}

ReadContext::NodeScope ReadContext::Enter(Ref ref) {
    // Checked before the push, so at most maxDepth nodes are active at once and the linear search
    // below stays short.
    if (_active.size() >= _limits.maxDepth) {
        Fail("objects nest deeper than " + std::to_string(_limits.maxDepth));
    }
    // Only nodes still being read count as a cycle. One that two members share is popped after its
    // first read and may be entered again.
    if (std::find(_active.begin(), _active.end(), ref.index) != _active.end()) {
        Fail("reference cycle: the object contains itself, which a value cannot");
    }
    _active.push_back(ref.index);
    return NodeScope(*this);
}

// Tests run from null to primitive to reference, and a reference is looked up only once it is
// known to lie inside the graph, so this can describe any value that an Expect method rejected.
std::string ReadContext::Describe(const Value& value) const {
    if (IsNull(value)) return "null";
    const Ref* ref = AsRef(value);
    if (!ref) return PrimitiveTypeName(PrimitiveTypeOf(value));
    if (!_graph.Contains(*ref)) return "a reference outside the graph";
    const Node& node = _graph.At(*ref);
    if (std::holds_alternative<StringNode>(node)) return "a string";
    if (const auto* a = std::get_if<ArrayNode>(&node)) return "an array of " + a->elementType.ToString();
    const ClassShape& shape = *std::get<ClassNode>(node).shape;
    return "class " + shape.name + (shape.library ? " [" + *shape.library + "]" : std::string(" (system)"));
}

const ClassNode& ReadContext::ExpectClass(const Value& value, const MemberType& type, Ref* ref) const {
    const Ref* r = AsRef(value);
    const ClassNode* node = r ? _graph.AsClass(*r) : nullptr;
    // The shape's name and library are compared through TypeOf, so a system class never matches a
    // library class of the same name.
    if (!node || TypeOf(*node->shape) != type) {
        std::string wanted = type.binary == BinaryType::Class
                                 ? "class " + type.className + " [" + type.library + "]"
                                 : "class " + type.className + " (system)";
        Fail("expected " + wanted + ", found " + Describe(value));
    }
    // The optional output is written only on success; a caller can pass it on to Enter.
    if (ref) *ref = *r;
    return *node;
}

const ArrayNode& ReadContext::ExpectArray(const Value& value, const MemberType& elementType, Ref* ref) const {
    const Ref* r = AsRef(value);
    const ArrayNode* node = r ? _graph.AsArray(*r) : nullptr;
    // The element type must match exactly: an array of Object is refused where String is expected,
    // even if all its elements are strings.
    if (!node || node->elementType != elementType) {
        Fail("expected an array of " + elementType.ToString() + ", found " + Describe(value));
    }
    if (ref) *ref = *r;
    return *node;
}

const std::string& ReadContext::ExpectString(const Value& value) const {
    const Ref* r = AsRef(value);
    const StringNode* node = r ? _graph.AsString(*r) : nullptr;
    if (!node) Fail("expected a string, found " + Describe(value));
    return node->value;
}

// The result follows the order of names, not of the stored class. With names a, b and a class
// storing b, a, found[0] points at values[1] and found[1] at values[0]. types must run parallel to
// names.
std::vector<const Value*> ReadContext::MatchMembers(const ClassNode& node,
                                                    std::span<const std::string_view> names,
                                                    std::span<const MemberType> types) const {
    const ClassShape& shape = *node.shape;
    std::vector<const Value*> found(names.size(), nullptr);
    for (size_t i = 0; i < shape.memberNames.size(); ++i) {
        auto it = std::find(names.begin(), names.end(), shape.memberNames[i]);
        if (it == names.end()) Fail("unknown member " + shape.memberNames[i] + " in class " + shape.name);
        auto k = static_cast<size_t>(it - names.begin());
        // A non-null slot means an earlier member had the same name; without this check the later
        // one would silently replace it.
        if (found[k]) Fail("member " + shape.memberNames[i] + " appears twice in class " + shape.name);
        // An untyped shape declares no member types to compare, so its values still have to be
        // checked when they are read.
        if (shape.typed && shape.memberTypes[i] != types[k]) {
            Fail("member " + shape.memberNames[i] + " is stored as " + shape.memberTypes[i].ToString() +
                 ", expected " + types[k].ToString());
        }
        // Points into the node rather than copying, so the result must not outlive the node's
        // values.
        found[k] = &node.values[i];
    }
    // Unknown and repeated names have already failed, so a slot still empty means the member is
    // missing.
    for (size_t k = 0; k < names.size(); ++k) {
        if (!found[k]) Fail("class " + shape.name + " lacks member " + std::string(names[k]));
    }
    return found;
}

}  // namespace serial
