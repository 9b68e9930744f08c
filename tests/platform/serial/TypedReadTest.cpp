// Reading a graph into described C++ types: what must match the description, what may differ, and
// how a mismatch is reported (the path of the member, then what was expected and found).
#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"

namespace serial_test {
namespace {

using serial::Graph;
using serial::MemberType;
using serial::PrimitiveType;
using serial::Ref;
using serial::Value;

// Throws on a wrong kind of node, so a mistake in a test's own setup ends in an exception and not
// in a null dereference. The reference is to the graph's own node: whatever is written through it
// changes the graph.
serial::ClassNode& Node(Graph& g, Ref ref) {
    serial::ClassNode* node = g.AsClass(ref);
    if (!node) throw std::logic_error("not a class node");
    return *node;
}

// The class node a member of `parent` refers to.
Ref Child(Graph& g, Ref parent, std::string_view member) {
    // Two things can go wrong here, a member name the node lacks and a value that is not a
    // reference, and both end in the same exception.
    const Value* v = Node(g, parent).Member(member);
    if (!v || !serial::AsRef(*v)) throw std::logic_error("no such reference member");
    return *serial::AsRef(*v);
}

// Gives one node a changed copy of its shape. Several nodes can share a shape, as the Chain nodes
// further down do, so an edit in place would reach the others too. Only the shape changes: the
// node's values stay as they were, and an edit that reorders or retypes members has to be matched
// by the caller.
void EditShape(Graph& g, Ref ref, const std::function<void(serial::ClassShape&)>& edit) {
    auto copy = std::make_shared<serial::ClassShape>(*Node(g, ref).shape);
    edit(*copy);
    Node(g, ref).shape = std::move(copy);
}

// Finds the slot by name in the node's shape and writes the value at the same index, which relies
// on names and values running in parallel. The name must exist, as the lookup result is
// dereferenced directly. The declared member type is left alone, so a value of another type needs
// an EditShape as well if the two are to agree.
void SetMember(Graph& g, Ref ref, std::string_view member, Value v) {
    auto& node = Node(g, ref);
    node.values[*node.shape->IndexOf(member)] = std::move(v);
}

// Turns the outcome of a typed read into text and drops the object itself. Success has its own
// text, so a case that wrongly reads without error fails its comparison and shows why. Exceptions
// other than serial::Error pass through and fail the test.
template <class T>
std::string TypedError(const Graph& g, const serial::ReadLimits& limits = {}) {
    try {
        serial::FromGraph<T>(g, limits);
    } catch (const serial::Error& e) {
        return e.what();
    }
    return "(read without error)";
}

// One way to spoil a good graph. `message` is a fragment to be found in the error, not the whole
// text, so a case can check just the part it is about.
struct Case {
    const char* name;
    std::function<void(Graph&, Ref root)> damage;
    std::string message;
};

// Builds a fresh graph for each case, so damage from one never reaches the next. A case that fails
// is reported by name and the loop goes on to the others.
void ExpectErrors(const std::function<Graph()>& make, const std::function<std::string(const Graph&)>& read,
                  const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Graph g = make();
        c.damage(g, *g.Root());
        std::string error = read(g);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SerialTypedRead, RecordMismatchesNameTheMemberAndBothTypes) {
    // In the shape of this record, index 0 is recentPlayedLeagueNum and index 1 the member after
    // it; the cases that edit names and types by number depend on that order.
    auto make = [] { return serial::ToGraph(Record{1, GLong(2)}); };
    ExpectErrors(
        make, [](const Graph& g) { return TypedError<Record>(g); },
        {
            {"class name", [](Graph& g, Ref r) { EditShape(g, r, [](auto& s) { s.name = "Other"; }); },
             "root: expected class GameRecord [" + kLib + "], found class Other [" + kLib + "]"},
            {"library", [](Graph& g, Ref r) { EditShape(g, r, [](auto& s) { s.library = "Elsewhere"; }); },
             "found class GameRecord [Elsewhere]"},
            {"system class", [](Graph& g, Ref r) { EditShape(g, r, [](auto& s) { s.library.reset(); }); },
             "found class GameRecord (system)"},
            {"unknown member",
             [](Graph& g, Ref r) { EditShape(g, r, [](auto& s) { s.memberNames[0] = "league"; }); },
             "root: unknown member league in class GameRecord"},
            {"repeated member",
             [](Graph& g, Ref r) { EditShape(g, r, [](auto& s) { s.memberNames[1] = s.memberNames[0]; }); },
             "member recentPlayedLeagueNum appears twice"},
            {"member type",
             [](Graph& g, Ref r) {
                 // Declared type and value are changed together, so the graph agrees with itself
                 // and the description is the only thing left to disagree with.
                 EditShape(g, r,
                           [](auto& s) { s.memberTypes[0] = MemberType::Primitive(PrimitiveType::Int64); });
                 SetMember(g, r, "recentPlayedLeagueNum", int64_t{1});
             },
             "recentPlayedLeagueNum: stored as Int64, expected Int32"},
            {"untyped value",
             [](Graph& g, Ref r) {
                 // Without declared types there is nothing to compare up front, so the mismatch
                 // has to come from the value itself. That is why the message says "found Double"
                 // and not "stored as".
                 EditShape(g, r, [](auto& s) { s.typed = false, s.memberTypes.clear(); });
                 SetMember(g, r, "recentPlayedLeagueNum", 1.5);
             },
             "recentPlayedLeagueNum: expected Int32, found Double"},
            {"null class member", [](Graph& g, Ref r) { SetMember(g, r, "bestSingleScore", Value{}); },
             "bestSingleScore: expected class GuardedLong [" + kLib + "], found null"},
            {"guarded of the wrong width",
             [](Graph& g, Ref r) {
                 // The edit is made on the child's node, yet the error carries the name of the
                 // parent's member that led there.
                 EditShape(g, Child(g, r, "bestSingleScore"), [](auto& s) { s.name = "GuardedInt"; });
             },
             "bestSingleScore: expected class GuardedLong [" + kLib + "], found class GuardedInt"},
            {"root of another kind", [](Graph& g, Ref) { g.SetRoot(g.AddString("x")); },
             "root: expected class GameRecord [" + kLib + "], found a string"},
        });
}

// The expected paths follow one scheme: a list element is written purchased[1] although it lives
// in the _items array, a fault of the array itself is written purchased._items, and map entries
// are reached through keys[i] or values[i].
TEST(SerialTypedRead, CollectionMismatchesNameTheElement) {
    auto make = [] { return serial::ToGraph(SampleProfile()); };
    ExpectErrors(
        make, [](const Graph& g) { return TypedError<Profile>(g); },
        {
            {"list size past its items",
             [](Graph& g, Ref r) { SetMember(g, Child(g, r, "equipped"), "_size", int32_t{9}); },
             "equipped: list size 9 does not fit its 3 items"},
            {"negative list size",
             [](Graph& g, Ref r) { SetMember(g, Child(g, r, "equipped"), "_size", int32_t{-1}); },
             "list size -1"},
            {"list items of another type",
             [](Graph& g, Ref r) {
                 // The new array is empty, so no element can be wrong; its element type alone must
                 // be refused. _size keeps its old value, so the type also has to be reported
                 // ahead of a size that no longer fits.
                 SetMember(g, Child(g, r, "purchased"), "_items",
                           g.AddArray(MemberType::Primitive(PrimitiveType::Int32), {}));
             },
             "purchased._items: expected an array of String, found an array of Int32"},
            {"list without _size",
             [](Graph& g, Ref r) {
                 // Renaming leaves the value in its slot, so the reader meets a name it does not
                 // know. The error is about count, not about the absent _size.
                 EditShape(g, Child(g, r, "purchased"), [](auto& s) { s.memberNames[1] = "count"; });
             },
             "purchased: unknown member count"},
            {"null list element",
             [](Graph& g, Ref r) {
                 // Two hops are needed: the member refers to the list's class node, and its _items
                 // refers to the array node that holds the elements.
                 Ref list = Child(g, r, "purchased");
                 Ref items = *serial::AsRef(*Node(g, list).Member("_items"));
                 std::get<serial::ArrayNode>(g.At(items)).elements[1] = Value{};
             },
             "purchased[1]: expected a string, found null"},
            {"map lengths",
             [](Graph& g, Ref r) {
                 // The replacement has the right element type, which leaves the lengths, 2 keys
                 // against 0 values, as the only difference.
                 SetMember(g, Child(g, r, "upgrades"), "values",
                           g.AddArray(serial::Codec<Upgrade>::Type(), {}));
             },
             "upgrades: map has 2 keys but 0 values"},
            {"duplicate map key",
             [](Graph& g, Ref r) {
                 // Overwriting the second key with the first keeps both arrays the same length, so
                 // the length check passes and the error points at the later of the two equal
                 // keys.
                 Ref keys = *serial::AsRef(*Node(g, Child(g, r, "upgrades")).Member("keys"));
                 auto& elements = std::get<serial::ArrayNode>(g.At(keys)).elements;
                 elements[1] = elements[0];
             },
             "upgrades.keys[1]: duplicate map key"},
            {"map element",
             [](Graph& g, Ref r) {
                 // Walks down the same way as the expected path: upgrades, values, element 1,
                 // _exp, value. Each step of the read adds its part to the message.
                 Ref values = *serial::AsRef(*Node(g, Child(g, r, "upgrades")).Member("values"));
                 Ref second = *serial::AsRef(std::get<serial::ArrayNode>(g.At(values)).elements[1]);
                 SetMember(g, Child(g, second, "_exp"), "value", int64_t{3});
             },
             "upgrades.values[1]._exp.value: expected Int32, found Int64"},
            {"enum of another width",
             [](Graph& g, Ref r) {
                 // The value in the slot is not touched. The error still names Byte, so it is the
                 // declared type that was compared.
                 EditShape(g, r, [](auto& s) {
                     s.memberTypes[*s.IndexOf("mode")] = MemberType::Primitive(PrimitiveType::Byte);
                 });
             },
             "mode: stored as Byte, expected Int32"},
            {"variant alternative not listed",
             [](Graph& g, Ref r) { SetMember(g, r, "extra", Child(g, r, "stat")); },
             "extra: no alternative of the variant holds class Upgrade"},
            {"typed slot not what the description says",
             [](Graph& g, Ref r) {
                 // A slot declared as Object is looser than one declared as the class, but it is
                 // refused all the same: what it holds does not make up for the declaration.
                 EditShape(g, r, [](auto& s) { s.memberTypes[*s.IndexOf("spare")] = MemberType::Object(); });
             },
             "spare: stored as Object, expected Class GameRecord"},
        });
}

// The defaults differ from zero and from an empty list on purpose, so a member that kept its
// default can be told from one that was merely cleared.
struct Versioned {
    int32_t kept = 0;
    int32_t added = 42;
    std::vector<std::string> alsoAdded{"default"};
    static const serial::ClassDescription<Versioned>& SerialDescription() {
        // Built on the first call and kept for the rest of the program, so the returned reference
        // stays valid.
        static const auto d = serial::ClassDescription<Versioned>("Versioned", kLib)
                                  .Field("kept", &Versioned::kept)
                                  .Field("added", &Versioned::added)
                                  .Field("alsoAdded", &Versioned::alsoAdded);
        return d;
    }
};

TEST(SerialTypedRead, MembersMissingFromAnOlderStreamKeepTheirDefaults) {
    Graph g;
    // This shape knows only kept. A member the description has and the stream lacks is no error,
    // while the reverse, a name unknown to the description, is refused in the tests above.
    auto older = std::make_shared<const serial::ClassShape>(
        serial::ClassShape{"Versioned", kLib, {"kept"}, {MemberType::Primitive(PrimitiveType::Int32)}, true});
    g.SetRoot(g.AddClass(older, {int32_t{7}}));
    Versioned v = serial::FromGraph<Versioned>(g);
    EXPECT_EQ(v.kept, 7);
    EXPECT_EQ(v.added, 42);
    EXPECT_EQ(v.alsoAdded, std::vector<std::string>{"default"});
}

TEST(SerialTypedRead, MembersInAnotherOrderAreMatchedByName) {
    Graph g = serial::ToGraph(Versioned{1, 2, {"x"}});
    Ref root = *g.Root();
    // Still valid after EditShape, which replaces the node's shape pointer and not the node.
    auto& node = Node(g, root);
    EditShape(g, root, [](auto& s) {
        // Names, types and, below, values get the same swap of 0 and 2, so the graph stays
        // consistent and only its order differs: alsoAdded, added, kept. A read by position would
        // try to put the list into an int32_t.
        std::swap(s.memberNames[0], s.memberNames[2]);
        std::swap(s.memberTypes[0], s.memberTypes[2]);
    });
    std::swap(node.values[0], node.values[2]);
    Versioned v = serial::FromGraph<Versioned>(g);
    EXPECT_EQ(v.kept, 1);
    EXPECT_EQ(v.added, 2);
    EXPECT_EQ(v.alsoAdded, std::vector<std::string>{"x"});
}

// Each object owns the next one through a unique_ptr, so a cycle in the graph has no counterpart
// in this type and must be refused.
struct Chain {
    int32_t id = 0;
    std::unique_ptr<Chain> next;
    static const serial::ClassDescription<Chain>& SerialDescription() {
        static const auto d = serial::ClassDescription<Chain>("Chain", kLib)
                                  .Field("id", &Chain::id)
                                  .Field("next", &Chain::next);
        return d;
    }
};

TEST(SerialTypedRead, CyclesAndDepthStopTheRead) {
    Graph g;
    auto shape = serial::Describe<Chain>::Get().Shape();
    // A node can only refer to one that already exists, so the first starts with a null next and
    // is linked to the second afterwards. From the root, next is b and next.next is a again, which
    // is the path in the error.
    Ref a = g.AddClass(shape, {int32_t{1}, Value{}});
    Ref b = g.AddClass(shape, {int32_t{2}, a});
    SetMember(g, a, "next", b);
    g.SetRoot(a);
    EXPECT_NE(TypedError<Chain>(g).find("next.next: reference cycle"), std::string::npos)
        << TypedError<Chain>(g);

    // A long chain without a cycle still stops at the depth limit instead of the stack's end.
    Graph deep;
    Value below;
    // Each node refers to the one made before it, starting from null. The last, with id 199,
    // becomes the root, and id 0 is the deepest of the 200.
    for (int i = 0; i < 200; ++i) below = deep.AddClass(shape, {int32_t{i}, below});
    deep.SetRoot(*serial::AsRef(below));
    EXPECT_NE(TypedError<Chain>(deep).find("objects nest deeper than 64"), std::string::npos);
    // The limit is inclusive: 200 nested objects pass with maxDepth 200.
    EXPECT_EQ(TypedError<Chain>(deep, {.maxDepth = 200}), "(read without error)");
}

TEST(SerialTypedRead, ADescriptionNamingAMemberTwiceIsRefused) {
    struct Twice {
        int32_t a = 0;
    };
    serial::ClassDescription<Twice> d("Twice", kLib);
    // Adding the second field must not throw, since this line is outside the EXPECT_THROW; the
    // clash is reported when the shape is asked for.
    d.Field("a", &Twice::a).Field("a", &Twice::a);
    EXPECT_THROW(d.Shape(), serial::Error);
}

}  // namespace
}  // namespace serial_test
