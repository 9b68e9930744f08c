/*
 * Turns a graph into text by a breadth-first walk from the root. Meeting a node for the first time
 * gives it the next number and puts it on a queue; nodes are printed in queue order, so the
 * numbers at the start of the records run upward from #1, and a shared or cyclic reference prints
 * a number already given. A class takes one line per member after its head line, an array a single
 * line. Nodes the root does not lead to do not appear.
 */
#include "platform/serial/GraphDump.h"

#include <cstdio>
#include <deque>
#include <unordered_map>

namespace serial {

namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

// Built with append rather than "#" + std::to_string(n), which trips a false -Wrestrict in g++ 12.
std::string NodeLabel(long long number) {
    std::string label = "#";
    label += std::to_string(number);
    return label;
}

template <class F>
std::string Format(const char* pattern, F value) {
    // snprintf cuts anything past 63 characters; the patterns used here stay well below that,
    // %.17g being the longest at about 24. The value must have the type its pattern expects, hence
    // the cast of a Char unit to unsigned for %X.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

class Dumper {
  public:
    explicit Dumper(const Graph& graph) : _graph(graph) {}

    std::string Run() {
        auto root = _graph.Root();
        if (!root) return "null root\n";
        Number(*root);
        while (!_queue.empty()) {
            Ref ref = _queue.front();
            _queue.pop_front();
            DumpNode(ref);
        }
        return _out;
    }

  private:
    int Number(Ref ref) {
        // The new number is worked out before the insertion, so the first node gets 0 + 1 = 1. For
        // an index already in the map emplace changes nothing, so a node enters the queue once and
        // a cycle ends.
        auto [it, added] = _numbers.emplace(ref.index, static_cast<int>(_numbers.size()) + 1);
        if (added) _queue.push_back(ref);
        return it->second;
    }

    std::string ValueText(const Value& v) {
        if (IsNull(v)) return "null";
        if (const Ref* ref = AsRef(v)) {
            // Such a reference gets no number: once queued, it would make At throw in DumpNode.
            if (!_graph.Contains(*ref)) return "#?";
            return NodeLabel(Number(*ref));
        }
        return DumpPrimitive(v);
    }

    void DumpNode(Ref ref) {
        std::string head = NodeLabel(_numbers[ref.index]) + " ";
        const Node& node = _graph.At(ref);
        if (const auto* s = std::get_if<StringNode>(&node)) {
            _out += head + "string " + Quote(s->value) + "\n";
        } else if (const auto* c = std::get_if<ClassNode>(&node)) {
            const ClassShape& shape = *c->shape;
            _out += head + "class " + shape.name;
            if (shape.library) _out += " [" + *shape.library + "]";
            if (!shape.typed) _out += " (untyped)";
            _out += "\n";
            for (size_t i = 0; i < c->values.size(); ++i) {
                _out += "  " + shape.memberNames[i];
                if (shape.typed) _out += ": " + shape.memberTypes[i].ToString();
                _out += " = " + ValueText(c->values[i]) + "\n";
            }
        } else {
            const auto& a = std::get<ArrayNode>(node);
            _out += head + "array of " + a.elementType.ToString() + " (" + std::to_string(a.elements.size()) +
                    ")";
            for (size_t e = 0; e < a.elements.size(); ++e) {
                // ValueText may queue nodes but does not write to _out, so the line stays whole. A
                // root array holding one string twice with a null between ends in ": #2, null,
                // #2".
                _out += (e == 0 ? ": " : ", ") + ValueText(a.elements[e]);
            }
            _out += "\n";
        }
    }

    const Graph& _graph;
    std::string _out;
    std::unordered_map<uint32_t, int> _numbers;
    std::deque<Ref> _queue;
};

}  // namespace

std::string DumpPrimitive(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, Char>) {
                return "U+" + Format("%04X", static_cast<unsigned>(v.unit));
            } else if constexpr (std::is_same_v<V, Decimal>) {
                return v.ToString() + "m";
            } else if constexpr (std::is_same_v<V, float>) {
                // Nine significant digits tell any two floats apart, as 17 do for doubles; 0.1f
                // gives 0.100000001f.
                return Format("%.9g", static_cast<double>(v)) + "f";
            } else if constexpr (std::is_same_v<V, double>) {
                return Format("%.17g", v);
            } else if constexpr (std::is_same_v<V, TimeSpan>) {
                return "TimeSpan(" + std::to_string(v.ticks) + ")";
            } else if constexpr (std::is_same_v<V, DateTime>) {
                return "DateTime(" + std::to_string(v.Ticks()) + ", kind " + std::to_string(v.KindBits()) +
                       ")";
            } else if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, Ref>) {
                // The raw node index, counted from 0, not a dump number; in a graph dump ValueText
                // handles references before they get here.
                return NodeLabel(v.index);
            } else if constexpr (std::is_same_v<V, int8_t> || std::is_same_v<V, int16_t> ||
                                 std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                return std::to_string(static_cast<long long>(v));
            } else {
                return std::to_string(static_cast<unsigned long long>(v));
            }
        },
        value);
}

std::string DumpGraph(const Graph& graph) {
    return Dumper(graph).Run();
}

}  // namespace serial
