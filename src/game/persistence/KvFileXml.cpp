/*
 * Turns a stored object graph into indented XML text. One writer walks the graph depth first from
 * its root: Element decides by the kind of value, Members and Items go down into classes and
 * arrays and come back to Element for the children, and the text grows in one string. Open leaves
 * a start tag unfinished, so its caller has to end it with an empty-element mark, text content or
 * child lines. A stack of the objects being written stops loops.
 */
#include "game/persistence/KvFileXml.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/serial/Error.h"
#include "platform/serial/TypeNames.h"

namespace kv {
namespace {

// The result goes to a separate string, so an ampersand added by one replacement is not replaced
// again. An apostrophe needs no entity because attributes here use double quotes.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "System.Collections.Generic.List`1[[...]]" -> "List", "Game.UserData" -> "UserData".
std::string ShortName(const std::string& className) {
    // Generic arguments are cut off first, as their own dots would mislead the search for the last
    // one.
    std::string name = className.substr(0, className.find_first_of("`["));
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// std::to_chars gives the shortest text that reads back as the same value, whatever the locale:
// 0.1f prints as 0.1.
template <class F>
std::string Number(F value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string DateText(const serial::DateTime& t) {
    // Ticks since 0001-01-01 to a civil date (proleptic Gregorian).
    int64_t ticks = t.Ticks();
    // A day has 864000000000 ticks of 100 ns; the remainder is the time of day.
    int64_t days = ticks / 864000000000LL, rest = ticks % 864000000000LL;
    // The civil-from-days algorithm counts from 1970-01-01, 719162 days after 0001-01-01.
    int64_t z = days - 719162 + 719468;
    // Years are counted from 1 March, which puts the leap day last, and 146097 days make one
    // 400-year era. For 1970-01-01 z is 719468, which gives era 4 and day 135080 within it.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. In the same example (135080 - 92 + 3 - 0) /
    // 365 is 369, so y is 1969 and doy is 306.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400, doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    // mp counts months from March: 10 is January, so m is 1 and d is 306 - 306 + 1 = 1.
    int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year before, so 1969 becomes 1970 here.
    if (m <= 2) ++y;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld", (long long)y,
                  (long long)m, (long long)d, (long long)(rest / 36000000000LL),
                  (long long)(rest / 600000000 % 60), (long long)(rest / 10000000 % 60),
                  (long long)(rest % 10000000));
    return buffer;
}

// Visitor for values held directly in a slot. std::visit needs an overload for the reference case
// too, although Element deals with references before it gets here. Integers without an overload of
// their own take the template.
struct PrimitiveText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    // Encodes the unit as UTF-8 in one to three bytes: 0xE9 takes the second branch and gives C3
    // A9, 0x20AC the third and gives E2 82 AC.
    std::string operator()(serial::Char c) const {
        std::string out;
        char32_t u = c.unit;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
        return out;
    }
    std::string operator()(const serial::Decimal& d) const { return d.ToString(); }
    std::string operator()(double v) const { return Number(v); }
    std::string operator()(float v) const { return Number(v); }
    // Ticks become the seconds of an XML duration: 15000000 ticks give PT1.5S.
    std::string operator()(serial::TimeSpan s) const { return "PT" + Number(s.ticks / 1e7) + "S"; }
    std::string operator()(serial::DateTime t) const { return DateText(t); }
    std::string operator()(serial::Ref) const { return {}; }
    template <class I>
    std::string operator()(I v) const {
        return std::to_string(v);
    }
};

class XmlWriter {
  public:
    explicit XmlWriter(const serial::Graph& graph) : _graph(graph) {}

    std::string Run() {
        _out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        const auto root = _graph.Root();
        const serial::ClassNode* node = root ? _graph.AsClass(*root) : nullptr;
        // Only a class has a name to use, so a root that is a string or an array is called Object.
        std::string name = node ? ShortName(node->shape->name) : "Object";
        if (!root) {
            _out += "<" + name + " xmlns:xsi=\"" + kXsi + "\" xsi:nil=\"true\" />\n";
            return _out;
        }
        Element(name, serial::Value(*root), 0, true);
        return _out;
    }

  private:
    static constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

    // Indents by two spaces a level. Only the root declares the xsi prefix, which then holds for
    // every element inside it.
    void Open(const std::string& name, int depth, bool root, const std::string& attributes) {
        _out.append(static_cast<size_t>(depth) * 2, ' ');
        _out += "<" + name;
        if (root) _out += std::string(" xmlns:xsi=\"") + kXsi + "\"";
        _out += attributes;
    }

    // The order of the tests matters: null first, then values held in the slot, then strings, and
    // last the objects that can contain others and so need the loop check.
    void Element(const std::string& name, const serial::Value& value, int depth, bool root = false,
                 bool declaredObject = false) {
        if (serial::IsNull(value)) {
            Open(name, depth, root, " xsi:nil=\"true\"");
            _out += " />\n";
            return;
        }
        const serial::Ref* ref = serial::AsRef(value);
        if (!ref) {
            // A slot declared as Object says nothing about its content, so the actual type is
            // written beside the value.
            std::string type =
                declaredObject
                    ? " xsi:type=\"" + serial::PrimitiveTypeName(serial::PrimitiveTypeOf(value)) + "\""
                    : "";
            Open(name, depth, root, type);
            Text(name, std::visit(PrimitiveText{}, value));
            return;
        }
        if (const auto* s = _graph.AsString(*ref)) {
            Open(name, depth, root, "");
            Text(name, s->value);
            return;
        }
        // _active holds the path from the root to this object; meeting one of its indices again
        // would recurse without end.
        for (uint32_t active : _active) {
            if (active == ref->index) throw serial::Error("the object graph refers to itself; no XML form");
        }
        _active.push_back(ref->index);
        if (const auto* a = _graph.AsArray(*ref)) {
            Open(name, depth, root, "");
            _out += ">\n";
            Items(a->elements, a->elements.size(), a->elementType, depth + 1);
            Close(name, depth);
        } else if (const auto* c = _graph.AsClass(*ref)) {
            std::string type =
                declaredObject ? " xsi:type=\"" + Escape(ShortName(c->shape->name)) + "\"" : "";
            Open(name, depth, root, type);
            _out += ">\n";
            Members(*c, depth + 1);
            Close(name, depth);
        }
        // Leaving the path lets an object shared by two members be written at both places without
        // counting as a loop.
        _active.pop_back();
    }

    // Lists and maps are shown by their entries instead of their internal fields. If those fields
    // lack the expected form, control falls through to the plain member listing at the end.
    void Members(const serial::ClassNode& c, int depth) {
        const auto& shape = *c.shape;
        const bool list = shape.IsSystem() && shape.name.starts_with("System.Collections.Generic.List`1");
        const bool map = shape.library && *shape.library == serial::kCollectionsLibrary;
        if (list) {
            const auto* items = c.Member("_items");
            const auto* size = c.Member("_size");
            const serial::ArrayNode* array = nullptr;
            if (items && serial::AsRef(*items)) array = _graph.AsArray(*serial::AsRef(*items));
            const int32_t* count = size ? std::get_if<int32_t>(size) : nullptr;
            // The array may be longer than the list: with 4 slots and a _size of 3, only 3 items
            // are written. A negative count must be refused before the cast, which would turn it
            // into a huge number.
            if (array && count && *count >= 0 && static_cast<size_t>(*count) <= array->elements.size()) {
                Items(array->elements, static_cast<size_t>(*count), array->elementType, depth);
                return;
            }
        }
        if (map) {
            const auto* keys = c.Member("keys");
            const auto* values = c.Member("values");
            const serial::ArrayNode* k =
                keys && serial::AsRef(*keys) ? _graph.AsArray(*serial::AsRef(*keys)) : nullptr;
            const serial::ArrayNode* v =
                values && serial::AsRef(*values) ? _graph.AsArray(*serial::AsRef(*values)) : nullptr;
            // Entry i is keys[i] with values[i], so the arrays can only be paired when their
            // lengths agree.
            if (k && v && k->elements.size() == v->elements.size()) {
                for (size_t i = 0; i < k->elements.size(); ++i) {
                    Open("item", depth, false, "");
                    _out += ">\n";
                    Element("key", k->elements[i], depth + 1, false,
                            k->elementType.binary == serial::BinaryType::Object);
                    Element("value", v->elements[i], depth + 1, false,
                            v->elementType.binary == serial::BinaryType::Object);
                    Close("item", depth);
                }
                return;
            }
        }
        for (size_t i = 0; i < shape.memberNames.size(); ++i) {
            // Without type information each member is treated as Object; testing typed first also
            // keeps memberTypes from being read in that case.
            const bool declaredObject =
                !shape.typed || shape.memberTypes[i].binary == serial::BinaryType::Object;
            Element(shape.memberNames[i], c.values[i], depth, false, declaredObject);
        }
    }

    void Items(const std::vector<serial::Value>& elements, size_t count, const serial::MemberType& type,
               int depth) {
        const bool declaredObject =
            type.binary == serial::BinaryType::Object || type.binary == serial::BinaryType::ObjectArray;
        for (size_t i = 0; i < count; ++i)
            Element(ItemName(type, elements[i]), elements[i], depth, false, declaredObject);
    }

    // The declared element type names the item where it is specific enough; otherwise the value
    // itself decides. Nulls, nested arrays and primitives in an Object array end up as anyType.
    std::string ItemName(const serial::MemberType& type, const serial::Value& value) const {
        switch (type.binary) {
            case serial::BinaryType::Primitive:
                return serial::PrimitiveTypeName(type.primitive);
            case serial::BinaryType::String:
                return "string";
            case serial::BinaryType::SystemClass:
            case serial::BinaryType::Class:
                return ShortName(type.className);
            default:
                break;
        }
        if (const auto* ref = serial::AsRef(value)) {
            if (const auto* c = _graph.AsClass(*ref)) return ShortName(c->shape->name);
            if (_graph.AsString(*ref)) return "string";
        }
        return "anyType";
    }

    // Ends an opened element with its text content.
    void Text(const std::string& name, const std::string& content) {
        // The closing tag stays on the same line, because a line break or indentation before it
        // would become part of the text.
        _out += '>';
        _out += Escape(content);
        _out += "</";
        _out += name;
        _out += ">\n";
    }

    void Close(const std::string& name, int depth) {
        _out.append(static_cast<size_t>(depth) * 2, ' ');
        _out += "</" + name + ">\n";
    }

    // Held by reference, so the graph has to outlive the writer.
    const serial::Graph& _graph;
    std::string _out;
    std::vector<uint32_t> _active;
};

}  // namespace

// A new writer for each call keeps the text and the object path separate; if it throws, the
// partial text goes with it.
std::string KvFileGraphToXml(const serial::Graph& graph) {
    return XmlWriter(graph).Run();
}

}  // namespace kv
