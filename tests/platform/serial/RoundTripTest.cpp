// Writing and reading back: typed objects, generic graphs, and the exact layout the writer emits.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "StreamBytes.h"
#include "platform/serial/GraphDump.h"

namespace serial_test {
namespace {

using serial::Graph;
using serial::MemberType;
using serial::PrimitiveType;
using serial::Value;

std::shared_ptr<const serial::ClassShape> Shape(std::string name, std::optional<std::string> library,
                                                std::vector<std::string> names,
                                                std::vector<MemberType> types) {
    // A shape counts as untyped when it has names but no types, as with "Loose" in OddGraph. A
    // class without members stays typed, since it has no type to leave out.
    bool typed = !types.empty() || names.empty();
    return std::make_shared<const serial::ClassShape>(
        serial::ClassShape{std::move(name), std::move(library), std::move(names), std::move(types), typed});
}

TEST(SerialRoundTrip, ProfileComesBackEqual) {
    Profile original = SampleProfile();
    // Differs from the default of -1, so a value that did travel would show up in the check below.
    original.cachedRank = 12;
    auto bytes = serial::Serialize(original);
    Profile loaded = serial::Deserialize<Profile>(bytes);
    EXPECT_EQ(loaded.cachedRank, -1) << "a member left out of the description must not travel";
    // Put back by hand, because the whole-object comparison that follows would otherwise fail on
    // this one member.
    loaded.cachedRank = original.cachedRank;
    EXPECT_TRUE(loaded == original) << serial::DumpGraph(serial::ReadGraph(bytes));
}

TEST(SerialRoundTrip, GuardedNumbersTravelAsTheirPlainValue) {
    // The number needs more than 32 bits, so a narrowing step on the way would change it.
    Graph graph = serial::ToGraph(Record{1, GLong(123456789012LL)});
    const auto* record = graph.AsClass(*graph.Root());
    // The member holds a reference, not the number itself: AsRef gives the node, and AsClass then
    // opens it as a class of its own with a single "value" member.
    const auto* guarded = graph.AsClass(*serial::AsRef(*record->Member("bestSingleScore")));
    ASSERT_NE(guarded, nullptr);
    EXPECT_EQ(guarded->shape->name, "GuardedLong");
    EXPECT_EQ(std::get<int64_t>(*guarded->Member("value")), 123456789012LL);
}

TEST(SerialRoundTrip, EveryPrimitiveIsBitExact) {
    AllPrimitives original = SampleAllPrimitives();
    EXPECT_TRUE(serial::Deserialize<AllPrimitives>(serial::Serialize(original)) == original);
}

TEST(SerialRoundTrip, EmptyAndMissingValuesStayEmptyAndMissing) {
    Profile empty;
    Profile loaded = serial::Deserialize<Profile>(serial::Serialize(empty));
    EXPECT_FALSE(loaded.equipped.has_value());
    EXPECT_FALSE(loaded.spare.has_value());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(loaded.extra));
    EXPECT_TRUE(loaded == empty);

    // An empty list is not a missing list.
    empty.equipped.emplace();
    EXPECT_TRUE(serial::Deserialize<Profile>(serial::Serialize(empty)).equipped.has_value());
}

TEST(SerialRoundTrip, VariantPicksTheAlternativeByStoredType) {
    using Extra = decltype(Profile::extra);
    // One case for each stored form: a string object, a boxed Int32 and a class instance. Variant
    // equality compares the index as well as the value, so landing in the wrong alternative fails.
    // The empty alternative is covered by the previous test.
    for (const Extra& extra : {Extra{std::string("note")}, Extra{int32_t{-9}}, Extra{Record{4, GLong(5)}}}) {
        Profile p;
        p.extra = extra;
        EXPECT_TRUE(serial::Deserialize<Profile>(serial::Serialize(p)).extra == extra) << extra.index();
    }
}

// Both members are pointers, to a class and to a list, so one fixture can show a set pointer and a
// null one side by side. The test leaves names null and expects it to come back null.
struct Holder {
    std::unique_ptr<Record> record;
    std::unique_ptr<std::vector<std::string>> names;
    static const serial::ClassDescription<Holder>& SerialDescription() {
        static const auto d = serial::ClassDescription<Holder>("Holder", kLib)
                                  .Field("record", &Holder::record)
                                  .Field("names", &Holder::names);
        return d;
    }
};

TEST(SerialRoundTrip, UniquePointersAreNullableMembers) {
    Holder h;
    h.record = std::make_unique<Record>(Record{3, GLong(4)});
    Holder back = serial::Deserialize<Holder>(serial::Serialize(h));
    ASSERT_TRUE(back.record);
    EXPECT_TRUE(*back.record == *h.record);
    EXPECT_FALSE(back.names);
}

// Has no description of its own; Derived has to list the inherited member itself.
struct Base {
    int32_t inherited = 0;
};
// &Derived::inherited has the type int32_t Base::*, not int32_t Derived::*, so Field must accept
// pointers to members of a base class. With a parameter fixed to the described class, the type
// could not be deduced here.
struct Derived : Base {
    int32_t own = 0;
    static const serial::ClassDescription<Derived>& SerialDescription() {
        static const auto d = serial::ClassDescription<Derived>("Derived", kLib)
                                  .Field("inherited", &Derived::inherited)
                                  .Field("own", &Derived::own);
        return d;
    }
};

TEST(SerialRoundTrip, BaseClassFieldsCanBeDescribed) {
    Derived d;
    d.inherited = 5;
    d.own = 6;
    Derived back = serial::Deserialize<Derived>(serial::Serialize(d));
    EXPECT_EQ(back.inherited, 5);
    EXPECT_EQ(back.own, 6);
}

// The header names the root by object id, and a boxed number is a record without an id, so it has
// nothing the header could point to.
TEST(SerialRoundTrip, APrimitiveCannotBeTheRoot) {
    EXPECT_THROW(serial::Serialize(std::variant<std::monostate, int32_t>{int32_t{5}}), serial::Error);
}

TEST(SerialRoundTrip, NullRootIsAHeaderAndMessageEnd) {
    // A root id of 0 stands for null. The same bytes then read back as an empty optional, but fail
    // for a plain Profile, which has no way to represent a missing object.
    auto bytes = serial::Serialize(std::optional<Profile>{});
    EXPECT_EQ(bytes, Bytes().Header(0).End().data);
    EXPECT_FALSE(serial::Deserialize<std::optional<Profile>>(bytes).has_value());
    EXPECT_THROW(serial::Deserialize<Profile>(bytes), serial::Error);
}

TEST(SerialRoundTrip, UnorderedMapsWriteTheSameBytesWhateverTheirInsertionOrder) {
    Profile a, b;
    // The two maps get the same 50 entries in opposite orders, and the rehash gives b a different
    // bucket count as well. Their iteration orders may therefore differ, so equal bytes require
    // the writer to impose an order of its own.
    for (int i = 0; i < 50; ++i) a.flags.emplace("flag" + std::to_string(i), GInt(i));
    for (int i = 49; i >= 0; --i) b.flags.emplace("flag" + std::to_string(i), GInt(i));
    b.flags.rehash(512);
    EXPECT_EQ(serial::Serialize(a), serial::Serialize(b));
}

// The writer's layout, byte for byte: library before the first record naming it, the root first,
// strings inline at first use and referenced afterwards, other objects deferred and referenced,
// ClassWithId for a repeated shape, null runs folded, boxed primitives in Object slots.
TEST(SerialWriter, LaysOutRecordsAsTheFormatsOwnPlatformDoes) {
    Graph g;
    auto pair = Shape("Pair", "L", {"name", "other", "tags"},
                      {MemberType::String(), MemberType::Class("Pair", "L"), MemberType::ObjectArray()});
    // Used by both class instances below, so the expected stream defines it once, as id 3, and
    // refers to it the second time.
    Value x = g.AddString("x");
    // 305 default values, all null. Filling slots 3 and 304 leaves a run of 3 at the front and one
    // of 300 between them (3 + 1 + 300 + 1 = 305), one on each side of the 255 that a one-byte
    // count can hold.
    std::vector<Value> tags(305);
    tags[3] = g.AddString("a");
    tags[304] = int32_t{7};
    Value array = g.AddArray(MemberType::Object(), std::move(tags));
    Value other = g.AddClass(pair, {x, Value{}, Value{}});
    g.SetRoot(g.AddClass(pair, {x, other, array}));

    // Ids are handed out in order of first mention: root 1, library 2, "x" 3, then 4 and 5 for the
    // two deferred objects as they are referenced, and 6 for "a" inside the array. The two nulls
    // in record 4 stay separate, since runs are folded among array elements but not among class
    // members.
    Bytes expected;
    expected.Header(1)
        .Library(2, "L")
        .Class(1, "Pair", {{"name", Str()}, {"other", Cls("Pair", 2)}, {"tags", ObjArr()}}, 2)
        .String(3, "x")
        .Ref(4)
        .Ref(5)
        .ClassWithId(4, 1)
        .Ref(3)
        .Null()
        .Null()
        .ObjectArray(5, 305)
        .Nulls256(3)
        .String(6, "a")
        .Nulls(300)
        .Boxed(prim::Int32)
        .I32(7)
        .End();
    EXPECT_EQ(serial::WriteGraph(g), expected.data);
}

// A graph using what the typed layer never produces: cycles, untyped and system classes, jagged
// and primitive arrays, unreachable nodes.
Graph OddGraph() {
    Graph g;
    auto node =
        Shape("Node", "Lib", {"next", "payload"}, {MemberType::Class("Node", "Lib"), MemberType::Object()});
    auto loose = Shape("Loose", "Other", {"a", "b", "c"}, {});
    auto version =
        Shape("System.Version", std::nullopt, {"_Major", "_Minor"},
              {MemberType::Primitive(PrimitiveType::Int32), MemberType::Primitive(PrimitiveType::Int32)});
    // The two nodes refer to each other, so the first is created with null members and filled in
    // at the end, once the other Refs exist.
    serial::Ref first = g.AddClass(node, {Value{}, Value{}});
    serial::Ref second = g.AddClass(node, {first, Value{}});
    // The returned Ref is dropped, so no path from the root leads to this node.
    g.AddString("unreachable");
    serial::Ref bytes = g.AddArray(MemberType::Primitive(PrimitiveType::Byte), {uint8_t{0}, uint8_t{255}});
    // The same byte array appears twice with a null between, so the round trip has to keep the
    // sharing and not produce two equal copies.
    serial::Ref jagged = g.AddArray(MemberType::PrimitiveArray(PrimitiveType::Byte), {bytes, Value{}, bytes});
    serial::Ref looseRef =
        g.AddClass(loose, {*serial::Decimal::Parse("-1.10"), g.AddString("\xe2\x82\xac"), jagged});
    serial::Ref ver = g.AddClass(version, {int32_t{1}, int32_t{2}});
    serial::Ref mixed =
        g.AddArray(MemberType::Object(), {looseRef, ver, serial::Char{u'z'}, Value{}, second});
    // Assigns the node's values directly instead of through AddClass, which refuses a wrong member
    // count, so the list must keep exactly the two values of the shape: next, then payload.
    g.AsClass(first)->values = {second, mixed};
    g.SetRoot(first);
    return g;
}

TEST(SerialGraph, RoundTripKeepsStructureAndRewritesToTheSameBytes) {
    Graph original = OddGraph();
    auto bytes = serial::WriteGraph(original);
    Graph back = serial::ReadGraph(bytes);
    EXPECT_EQ(serial::DumpGraph(back), serial::DumpGraph(original));
    // Byte equality after a second write means that the numbering and order of records follow from
    // the graph's structure and survive reading.
    EXPECT_EQ(serial::WriteGraph(back), bytes);

    // The cycle is a real cycle in the result, not a copy.
    serial::Ref root = *back.Root();
    // Follows "next" from the root to the second node, whose own "next" must be the root's Ref
    // again.
    serial::Ref next = *serial::AsRef(back.AsClass(root)->values[0]);
    EXPECT_EQ(*serial::AsRef(back.AsClass(next)->values[0]), root);
}

TEST(SerialWriter, RejectsGraphsTheFormatCannotExpress) {
    auto intShape = Shape("I", "L", {"n"}, {MemberType::Primitive(PrimitiveType::Int32)});
    auto strShape = Shape("S", "L", {"s"}, {MemberType::String()});
    // build fills an empty graph that is wrong in one way; message is a fragment the error text
    // must contain, so a rejection for some other reason does not pass.
    struct Case {
        const char* name;
        std::function<void(Graph&)> build;
        const char* message;
    };
    const Case cases[] = {
        {"wrong primitive", [&](Graph& g) { g.SetRoot(g.AddClass(intShape, {int64_t{1}})); },
         "a Int64 in a Int32 slot"},
        {"null primitive", [&](Graph& g) { g.SetRoot(g.AddClass(intShape, {Value{}})); },
         "null in a Int32 slot"},
        {"class in string slot",
         [&](Graph& g) { g.SetRoot(g.AddClass(strShape, {g.AddClass(intShape, {int32_t{1}})})); },
         "a class instance in a String slot"},
        {"dangling reference", [&](Graph& g) { g.SetRoot(g.AddClass(strShape, {serial::Ref{99}})); },
         "outside the graph"},
        {"bad root", [&](Graph& g) { g.SetRoot(serial::Ref{3}); }, "outside the graph"},
        {"broken UTF-8", [&](Graph& g) { g.SetRoot(g.AddString("\xc3")); }, "UTF-8"},
        {"surrogate char",
         [&](Graph& g) { g.SetRoot(g.AddArray(MemberType::Object(), {serial::Char{0xDC00}})); }, "surrogate"},
        {"primitive array without a type",
         [&](Graph& g) { g.SetRoot(g.AddArray(MemberType::Primitive(PrimitiveType::None), {})); },
         "not a type"},
        {"array element of the wrong type",
         [&](Graph& g) { g.SetRoot(g.AddArray(MemberType::String(), {int32_t{4}})); }, "element 0"},
    };
    for (const Case& c : cases) {
        Graph g;
        // Runs outside the try block: building must succeed, and the error has to come from
        // WriteGraph. A dangling Ref{99}, for example, is accepted by AddClass and found on
        // writing.
        c.build(g);
        try {
            serial::WriteGraph(g);
            ADD_FAILURE() << c.name << ": written";
        } catch (const serial::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
    Graph g;
    // A wrong number of values is refused at once by AddClass, here none for a shape with one
    // member, so this case cannot go in the table above.
    EXPECT_THROW(g.AddClass(intShape, {}), serial::Error);
}

}  // namespace
}  // namespace serial_test
