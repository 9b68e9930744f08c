// Streams assembled by hand in layouts other producers use, which the writer here never emits:
// objects inline where they are used, members in another order, references before their targets,
// shared objects, untyped records, libraries declared after the records that name them.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "StreamBytes.h"
#include "platform/serial/GraphDump.h"

namespace serial_test {
namespace {

const std::string kStringList = serial::ListClassName(serial::MemberType::String());
const std::string kRecordList = serial::ListClassName(serial::MemberType::Class("GameRecord", kLib));

struct Bag {
    std::string name;
    Record record;
    std::vector<std::string> tags;
    static const serial::ClassDescription<Bag>& SerialDescription() {
        static const auto d = serial::ClassDescription<Bag>("Bag", kLib)
                                  .Field("name", &Bag::name)
                                  .Field("record", &Bag::record)
                                  .Field("tags", &Bag::tags);
        return d;
    }
};

void ExpectBag(const Bag& bag, const std::string& name, int32_t league, int64_t best,
               const std::vector<std::string>& tags) {
    EXPECT_EQ(bag.name, name);
    EXPECT_EQ(bag.record.recentLeague, league);
    EXPECT_EQ(static_cast<int64_t>(bag.record.best), best);
    EXPECT_EQ(bag.tags, tags);
}

// Root first, every other object deferred behind a reference, a list with spare capacity and a
// non-zero version, one string shared by two members.
TEST(SerialForeignStream, DeferredObjectsWithSpareListCapacity) {
    Bytes b;
    b.Header(1)
        .Library(2, kLib)
        .Class(1, "Bag", {{"name", Str()}, {"record", Cls("GameRecord", 2)}, {"tags", Sys(kStringList)}}, 2)
        .String(3, "bag")
        .Ref(4)
        .Ref(5)
        .Class(4, "GameRecord",
               {{"recentPlayedLeagueNum", Prim(prim::Int32)}, {"bestSingleScore", Cls("GuardedLong", 2)}}, 2)
        .I32(7)
        .Ref(6)
        .SystemClass(5, kStringList,
                     {{"_items", StrArr()}, {"_size", Prim(prim::Int32)}, {"_version", Prim(prim::Int32)}})
        .Ref(7)
        .I32(2)
        .I32(5)
        .Class(6, "GuardedLong", {{"value", Prim(prim::Int64)}}, 2)
        .I64(99)
        .StringArray(7, 4)
        .String(8, "a")
        .Ref(3)
        .Nulls256(2)
        .End();
    ExpectBag(serial::Deserialize<Bag>(b), "bag", 7, 99, {"a", "bag"});
}

// Everything inline and in another member order, negative ids, a library declared inside a member
// position after the class naming it and another one only just before the end, and a string
// referred to before it is defined.
TEST(SerialForeignStream, InlineObjectsLateLibrariesAndForwardReferences) {
    Bytes b;
    b.Header(-1)
        .Class(-1, "Bag", {{"tags", Sys(kStringList)}, {"record", Cls("GameRecord", 2)}, {"name", Str()}}, 2)
        .Library(2, kLib)
        .SystemClass(-2, kStringList,
                     {{"_size", Prim(prim::Int32)}, {"_items", StrArr()}, {"_version", Prim(prim::Int32)}})
        .I32(1)
        .StringArray(-3, 1)
        .String(-4, "t")
        .I32(0)
        .Class(-5, "GameRecord",
               {{"bestSingleScore", Cls("GuardedLong", 30)}, {"recentPlayedLeagueNum", Prim(prim::Int32)}}, 2)
        .Class(-6, "GuardedLong", {{"value", Prim(prim::Int64)}}, 30)
        .I64(-5)
        .I32(3)
        .Ref(-7)
        .String(-7, "late")
        .Library(30, kLib)
        .End();
    ExpectBag(serial::Deserialize<Bag>(b), "late", 3, -5, {"t"});
}

// Records without member types: every value is a record of its own, primitives boxed.
TEST(SerialForeignStream, UntypedClassRecords) {
    Bytes b;
    b.Header(1)
        .Library(2, kLib)
        .UntypedClass(1, "GameRecord", {"recentPlayedLeagueNum", "bestSingleScore"}, 2)
        .Boxed(prim::Int32)
        .I32(11)
        .UntypedClass(3, "GuardedLong", {"value"}, 2)
        .Boxed(prim::Int64)
        .I64(12)
        .End();
    Record r = serial::Deserialize<Record>(b);
    EXPECT_EQ(r.recentLeague, 11);
    EXPECT_EQ(static_cast<int64_t>(r.best), 12);

    // Untyped records still have to hold the right kind of value.
    Bytes wrong;
    wrong.Header(1)
        .Library(2, kLib)
        .UntypedClass(1, "GameRecord", {"recentPlayedLeagueNum"}, 2)
        .Boxed(prim::Int64)
        .I64(1)
        .End();
    EXPECT_THROW(serial::Deserialize<Record>(wrong), serial::Error);
}

// A typed array of classes with the second element reusing the first one's metadata, both sharing
// one guarded number, the first element referred to again, and a null in the spare capacity.
TEST(SerialForeignStream, SharedObjectsInATypedArray) {
    Bytes b;
    std::vector<MemberDecl> recordMembers = {{"recentPlayedLeagueNum", Prim(prim::Int32)},
                                             {"bestSingleScore", Cls("GuardedLong", 2)}};
    b.Header(1)
        .Library(2, kLib)
        .SystemClass(1, kRecordList,
                     {{"_items", Cls("GameRecord[]", 2)},
                      {"_size", Prim(prim::Int32)},
                      {"_version", Prim(prim::Int32)}})
        .Ref(3)
        .I32(3)
        .I32(0)
        .TypedArray(3, 4, Cls("GameRecord", 2))
        .Class(4, "GameRecord", recordMembers, 2)
        .I32(1)
        .Ref(6)
        .ClassWithId(5, 4)
        .I32(2)
        .Ref(6)
        .Ref(4)
        .Null()
        .Class(6, "GuardedLong", {{"value", Prim(prim::Int64)}}, 2)
        .I64(42)
        .End();
    auto records = serial::Deserialize<std::vector<Record>>(b);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (Record{1, GLong(42)}));
    EXPECT_EQ(records[1], (Record{2, GLong(42)}));
    EXPECT_EQ(records[2], records[0]);
}

// Argument arrays as remote calls carry them (here without the call record): an object array at the
// root refers ahead to a class whose library is declared between the two.
TEST(SerialForeignStream, ObjectArrayReferringAheadPastALibrary) {
    Bytes b;
    b.Header(1)
        .ObjectArray(1, 1)
        .Ref(2)
        .Library(3, "Remoting.Metadata, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null")
        .Class(2, "Remoting.Metadata.Address",
               {{"Street", Str()}, {"City", Str()}, {"State", Str()}, {"Zip", Str()}}, 3)
        .String(4, "1 Harbour Road")
        .String(5, "Portside")
        .String(6, "NS")
        .String(7, "12345")
        .End();
    EXPECT_EQ(
        serial::DumpGraph(serial::ReadGraph(b)),
        "#1 array of Object (1): #2\n"
        "#2 class Remoting.Metadata.Address [Remoting.Metadata, Version=2.1.0.0, Culture=neutral, "
        "PublicKeyToken=null]\n"
        "  Street: String = #3\n  City: String = #4\n  State: String = #5\n  Zip: String = #6\n"
        "#3 string \"1 Harbour Road\"\n#4 string \"Portside\"\n#5 string \"NS\"\n#6 string \"12345\"\n");
}

// Null runs over members and over elements, boxed values, a cycle, jagged and typed primitive
// arrays, and a string array in an object-array member (arrays of references are covariant).
TEST(SerialForeignStream, NullRunsCyclesAndArrayForms) {
    Bytes b;
    b.Header(1)
        .Library(9, "L")
        .Class(1, "Node",
               {{"a", Obj()},
                {"b", Obj()},
                {"c", Obj()},
                {"self", Cls("Node", 9)},
                {"bytes", Sys("System.Byte[][]")},
                {"names", ObjArr()}},
               9)
        .Nulls256(2)
        .Boxed(prim::Double)
        .F64(0.5)
        .Ref(1)
        .TypedArray(2, 3, PrimArr(prim::Byte), 1)
        .TypedArray(3, 2, Prim(prim::Byte))
        .Raw({0xAB, 0xCD})
        .Nulls(1)
        .Ref(3)
        .StringArray(4, 1)
        .String(5, "n")
        .End();
    EXPECT_EQ(serial::DumpGraph(serial::ReadGraph(b)),
              "#1 class Node [L]\n"
              "  a: Object = null\n  b: Object = null\n  c: Object = 0.5\n  self: Class Node [L] = #1\n"
              "  bytes: SystemClass System.Byte[][] = #2\n  names: ObjectArray = #3\n"
              "#2 array of PrimitiveArray Byte (3): #4, null, #4\n"
              "#3 array of String (1): #5\n"
              "#4 array of Byte (2): 171, 205\n"
              "#5 string \"n\"\n");
}

// Long strings need two- and three-byte length prefixes; text is UTF-8 throughout.
TEST(SerialForeignStream, LongAndMultibyteStrings) {
    std::string medium(300, 'm');
    std::string longText;
    for (int i = 0; i < 6000; ++i) longText += "\xc3\xa9";  // 12000 bytes
    Bytes b;
    b.Header(1).StringArray(1, 2).String(2, medium).String(3, longText).End();
    auto names = serial::ReadGraph(b);
    const auto* array = names.AsArray(*names.Root());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(names.AsString(*serial::AsRef(array->elements[0]))->value, medium);
    EXPECT_EQ(names.AsString(*serial::AsRef(array->elements[1]))->value, longText);
}

}  // namespace
}  // namespace serial_test
