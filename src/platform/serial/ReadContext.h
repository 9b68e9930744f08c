#pragma once
// State of one typed read (graph to C++ objects): the allocation budget, how deep the read is, the
// nodes on the current path (a cycle cannot become a C++ value), and the member path that error
// messages name ("UserData.upgradeDict.values[2]._level: expected Int32, found Double").
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Graph.h"
#include "platform/serial/Limits.h"

namespace serial {

class ReadContext {
  public:
    ReadContext(const Graph& graph, const ReadLimits& limits);

    const Graph& GetGraph() const { return _graph; }

    void Charge(size_t bytes);
    void Charge(size_t count, size_t each);
    // Throws Error with the current member path in front of `message`.
    [[noreturn]] void Fail(const std::string& message) const;

    // Appends a path segment for as long as it lives.
    class PathScope {
      public:
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
        ~PathScope() { _ctx._path.resize(_mark); }

      private:
        friend class ReadContext;
        PathScope(ReadContext& ctx, size_t mark) : _ctx(ctx), _mark(mark) {}
        ReadContext& _ctx;
        size_t _mark;
    };
    PathScope Member(std::string_view name);  // ".name", or "name" at the start
    PathScope Element(size_t index);          // "[index]"

    // Marks a node as being read for as long as it lives; fails on re-entry and past maxDepth.
    class NodeScope {
      public:
        NodeScope(const NodeScope&) = delete;
        NodeScope& operator=(const NodeScope&) = delete;
        ~NodeScope() { _ctx._active.pop_back(); }

      private:
        friend class ReadContext;
        explicit NodeScope(ReadContext& ctx) : _ctx(ctx) {}
        ReadContext& _ctx;
    };
    NodeScope Enter(Ref ref);

    // The class instance `value` refers to, which must be declared as `type` (same class name and
    // library, or a system class of that name). Fails for null, primitives, strings and arrays.
    const ClassNode& ExpectClass(const Value& value, const MemberType& type, Ref* ref = nullptr) const;
    // The array `value` refers to, whose elements must be declared as `elementType`.
    const ArrayNode& ExpectArray(const Value& value, const MemberType& elementType, Ref* ref = nullptr) const;
    const std::string& ExpectString(const Value& value) const;
    // The members of a class of fixed layout (lists, maps), found by name in any order and checked
    // against their expected types; fails for a missing, repeated or unknown member.
    std::vector<const Value*> MatchMembers(const ClassNode& node, std::span<const std::string_view> names,
                                           std::span<const MemberType> types) const;

    // "null", "Int32", "a string", "an array of Byte", "class Foo [Lib]": what a value is, for messages.
    std::string Describe(const Value& value) const;

  private:
    const Graph& _graph;
    ReadLimits _limits;
    Budget _budget;
    std::string _path;
    std::vector<uint32_t> _active;
};

}  // namespace serial
