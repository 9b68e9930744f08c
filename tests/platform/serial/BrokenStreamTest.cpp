// Hostile input: every broken stream is an Error with a message that says what is wrong, never a
// crash, a hang or an allocation the input does not pay for.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "StreamBytes.h"

namespace serial_test {
namespace {

// Turns the outcome of a read into text that the tests can search. The fallback text contains none
// of the expected messages, so a broken stream that reads without complaint fails its check just
// like one with the wrong message. Exceptions of another type are not caught here and fail the
// test by themselves.
std::string ReadError(std::span<const uint8_t> bytes, const serial::ReadLimits& limits = {}) {
    try {
        serial::ReadGraph(bytes, limits);
    } catch (const serial::Error& e) {
        return e.what();
    }
    return "(read without error)";
}

// Nearly all the streams begin with this header, whose argument is the id of the root object. The
// move takes the bytes out of the temporary builder instead of copying them.
Bytes Start() {
    return std::move(Bytes().Header(1));
}

// The message is a fragment that must occur somewhere in the error text, so wording around it may
// change freely. The name only labels a failure.
struct Broken {
    const char* name;
    Bytes bytes;
    const char* message;
};

// Each entry is meant to carry one fault, with enough valid records before it to reach the check
// in question. Many streams stop right at the fault, without an end record, which also shows that
// the reader complains there and not later. Faults that show only once everything has been read,
// such as a reference to an id that never appears, need the closing End() or they would be
// reported as truncation.
std::vector<Broken> BrokenStreams() {
    // Each of the hundred arrays has one slot, filled by the next array, and the innermost holds a
    // null. The stream is therefore complete and well formed, and nesting depth is its only fault.
    Bytes nested = Start();
    for (int i = 0; i < 100; ++i) nested.ObjectArray(i + 1, 1);
    nested.Null().End();

    // Some bytes need working out. A length prefix carries seven bits per byte, so FF FF FF FF 0F
    // gives 4 * 7 + 4 = 32 set bits, one more than allowed. In the text that is not UTF-8, C3
    // opens a two-byte sequence but "(" cannot continue it. A million Int64 elements need
    // 8,000,000 bytes where only 8 follow. The last entry is consistent in its counts, so nothing
    // but the allocation budget stops a few bytes from asking for 2^31 - 1 elements.
    return {
        {"empty", Bytes(), "empty input"},
        {"no header", std::move(Bytes().End()), "does not start with a serialization header"},
        {"header version", std::move(Bytes().U8(rec::Header).I32(1).I32(-1).I32(2).I32(0).End()),
         "format version 2.0"},
        {"header only", Start(), "input ends before the message end record"},
        {"truncated header", std::move(Bytes().U8(rec::Header).I32(1).Raw({0xFF, 0xFF})),
         "input ends inside"},
        {"bytes after the end", std::move(Start().String(1, "a").End().U8(0)),
         "1 bytes after the message end"},
        {"unknown record", std::move(Start().U8(99)), "record 99 cannot stand at the top level"},
        {"remote call", std::move(Start().U8(rec::MethodCall)), "MethodCall cannot stand at the top level"},
        {"reference at top level", std::move(Start().Ref(1)),
         "MemberReference cannot stand at the top level"},
        {"root not in stream", std::move(Bytes().Header(5).String(1, "a").End()),
         "root id 5 is not in the stream"},
        {"duplicate id", std::move(Start().String(1, "a").String(1, "b").End()), "object id 1 defined twice"},
        {"zero id", std::move(Start().String(0, "a").End()), "object id 0"},
        {"dangling reference", std::move(Start().ObjectArray(1, 1).Ref(7).End()),
         "object id 7 is referred to but never defined"},
        {"reference to zero", std::move(Start().ObjectArray(1, 1).Ref(0).End()), "reference to object id 0"},
        {"unknown metadata", std::move(Start().ClassWithId(1, 3).End()), "metadata id 3"},
        {"metadata of a string", std::move(Start().ObjectArray(1, 2).String(2, "s").ClassWithId(3, 2).End()),
         "metadata id 2"},
        {"library never declared", std::move(Start().Class(1, "A", {}, 5).End()),
         "library id 5 is never declared"},
        {"library declared twice", std::move(Start().Library(2, "L").Library(2, "M").End()),
         "library id 2 declared twice"},
        {"string past the end", std::move(Start().U8(rec::ObjectString).I32(1).U8(50).Raw({'a', 'b'})),
         "string of 50 bytes runs past the end"},
        {"string not UTF-8", std::move(Start().String(1, "\xc3(").End()), "string is not valid UTF-8"},
        {"length prefix too long",
         std::move(Start().U8(rec::ObjectString).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})),
         "does not fit 31 bits"},
        {"negative member count",
         std::move(Start().U8(rec::ClassWithMembersAndTypes).I32(1).Text("A").I32(-1)),
         "negative member count -1"},
        {"member count past the end",
         std::move(Start().U8(rec::ClassWithMembersAndTypes).I32(1).Text("A").I32(1000)),
         "member count 1000 exceeds the bytes left"},
        {"binary type", std::move(Start().Class(1, "A", {{"a", WireType{9, 0, {}, 0}}}, 2)),
         "invalid binary type 9"},
        {"primitive type 4", std::move(Start().Class(1, "A", {{"a", Prim(4)}}, 2)),
         "invalid primitive type 4"},
        {"primitive type String", std::move(Start().PrimitiveArray(1, 1, prim::String)),
         "invalid primitive type 18"},
        {"boxed Null", std::move(Start().ObjectArray(1, 1).Boxed(prim::Null)), "invalid primitive type 17"},
        {"negative array length", std::move(Start().ObjectArray(1, -1)), "negative array length -1"},
        {"primitive array past the end", std::move(Start().PrimitiveArray(1, 1000000, prim::Int64).I64(0)),
         "needs more bytes than are left"},
        {"null run past the array", std::move(Start().ObjectArray(1, 2).Nulls256(3).End()),
         "null run of 3 passes the end of an array of 2"},
        {"null run past the members",
         std::move(Start().Library(2, "L").Class(1, "A", {{"a", Obj()}, {"b", Obj()}}, 2).Nulls256(3).End()),
         "null run passes the last member of class A"},
        {"null run over a primitive",
         std::move(Start()
                       .Library(2, "L")
                       .Class(1, "A", {{"a", Obj()}, {"n", Prim(prim::Int32)}}, 2)
                       .Nulls256(2)
                       .End()),
         "null run covers primitive member n"},
        {"empty null run", std::move(Start().ObjectArray(1, 1).Nulls256(0)), "null run of 0"},
        {"negative null run", std::move(Start().ObjectArray(1, 1).Nulls(-4)), "null run of -4"},
        {"rectangular array", std::move(Start().U8(rec::BinaryArray).I32(1).U8(2).I32(2)),
         "rectangular (multi-dimensional) arrays are not supported"},
        {"array with lower bounds", std::move(Start().U8(rec::BinaryArray).I32(1).U8(3).I32(1)),
         "arrays with lower bounds are not supported"},
        {"rank 2", std::move(Start().U8(rec::BinaryArray).I32(1).U8(0).I32(2)), "array of rank 2"},
        {"string in a class slot",
         std::move(Start().Library(2, "L").Class(1, "A", {{"a", Cls("A", 2)}}, 2).String(3, "x").End()),
         "member a of class A holds a string in a Class A [L] slot"},
        {"boxed value in a string slot",
         std::move(Start().Library(2, "L").Class(1, "A", {{"s", Str()}}, 2).Boxed(prim::Int32).I32(1).End()),
         "holds a Int32 in a String slot"},
        {"array of the wrong kind",
         std::move(Start()
                       .Library(2, "L")
                       .Class(1, "A", {{"s", StrArr()}}, 2)
                       .PrimitiveArray(3, 0, prim::Int32)
                       .End()),
         "holds an array of Int32 in a StringArray slot"},
        {"element of the wrong kind", std::move(Start().StringArray(1, 1).Boxed(prim::Byte).U8(1).End()),
         "element 0 of an array holds a Byte in a String slot"},
        {"boolean 2", std::move(Start().PrimitiveArray(1, 1, prim::Boolean).U8(2).End()), "boolean byte 2"},
        {"decimal text", std::move(Start().ObjectArray(1, 1).Boxed(prim::Decimal).Text("1,5").End()),
         "decimal text \"1,5\" is not a decimal"},
        {"date past the last day", std::move(Start().PrimitiveArray(1, 1, prim::DateTime).I64(-1).End()),
         "date-time ticks past the last representable date"},
        {"end inside a member", std::move(Start().Library(2, "L").Class(1, "A", {{"a", Obj()}}, 2).End()),
         "MessageEnd cannot stand for a member or element"},
        {"header inside an array", std::move(Start().ObjectArray(1, 1).Header(1)),
         "SerializationHeader cannot stand for a member or element"},
        {"deep nesting", std::move(nested), "records nest deeper than 64"},
        {"null run of 2^31 - 1 elements",
         std::move(Start().ObjectArray(1, 0x7FFFFFFF).Nulls(0x7FFFFFFF).End()),
         "allocation limit of 67108864 bytes exceeded"},
    };
}

TEST(SerialBrokenStream, EachIsAnErrorSayingWhatIsWrong) {
    for (const Broken& b : BrokenStreams()) {
        // Uses the default limits, which the entries for deep nesting (64) and for the huge null
        // run (67108864 bytes) depend on.
        std::string error = ReadError(b.bytes);
        EXPECT_NE(error.find(b.message), std::string::npos) << b.name << ": " << error;
    }
}

TEST(SerialBrokenStream, EveryTruncationIsDetected) {
    auto bytes = serial::Serialize(SampleProfile());
    // Runs from the empty input up to one byte short of the whole, so even a stream that lacks
    // nothing but its last byte must be refused.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(serial::ReadGraph(std::span(bytes.data(), length)), serial::Error) << length;
    }
}

// Any damage to a real save either still decodes or is an Error; no other exception, no crash.
TEST(SerialBrokenStream, DamagedBytesNeverEscapeAsAnythingButError) {
    const auto original = serial::Serialize(SampleProfile());
    size_t rejected = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        // Three variants are tried per byte. Flipping the lowest bit always changes it, while 0x00
        // or 0xFF may equal what is already there; that stream is then undamaged and decodes,
        // which the test accepts.
        for (uint8_t damage : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(original[i] ^ 0x01)}) {
            // A fresh copy for each attempt keeps the damage to a single byte.
            auto bytes = original;
            bytes[i] = damage;
            try {
                serial::Deserialize<Profile>(bytes);
            } catch (const serial::Error&) {
                ++rejected;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "byte " << i << " = " << int(damage) << ": " << e.what();
            }
        }
    }
    // There are three attempts per byte, so this asks that more than a third of them be refused.
    // It guards against a reader that accepts nearly anything, which the loop alone would not
    // notice.
    EXPECT_GT(rejected, original.size());
}

TEST(SerialLimits, DepthAndAllocationAreTheCallersToSet) {
    Bytes nested = Start();
    // Ten levels lie well under the default depth of 64 but over the 5 passed below, so the same
    // bytes are accepted or refused by the limit alone.
    for (int i = 0; i < 10; ++i) nested.ObjectArray(i + 1, 1);
    nested.Null().End();
    EXPECT_NO_THROW(serial::ReadGraph(nested));
    EXPECT_NE(ReadError(nested, {.maxDepth = 5}).find("nest deeper than 5"), std::string::npos);

    auto profile = serial::Serialize(SampleProfile());
    EXPECT_NE(ReadError(profile, {.maxAllocation = 4096}).find("allocation limit of 4096"),
              std::string::npos);
    // Deserialize must honour the caller's limits just as ReadGraph does.
    EXPECT_THROW(serial::Deserialize<Profile>(profile, {.maxDepth = 3}), serial::Error);
}

// A type that contains a list of itself, so the depth and number of its values are decided by the
// stream and not by the type.
struct Tree {
    std::vector<Tree> kids;
    static const serial::ClassDescription<Tree>& SerialDescription() {
        static const auto d = serial::ClassDescription<Tree>("Tree", kLib).Field("kids", &Tree::kids);
        return d;
    }
};

// Thirty levels, each holding the next one twice: a few kilobytes of stream, 2^30 trees as values.
// (A small budget keeps the test quick; the default one stops it the same way.)
TEST(SerialLimits, SharedReferencesCannotMultiplyIntoHugeValues) {
    // The graph is built by hand from the leaf upwards, because serializing a real Tree of this
    // shape would first need all its values in memory.
    serial::Graph g;
    auto treeShape = serial::Describe<Tree>::Get().Shape();
    auto listShape = serial::Codec<std::vector<Tree>>::Shape();
    serial::Value below;
    for (int level = 0; level < 30; ++level) {
        std::vector<serial::Value> items;
        // Both entries refer to the same object below, so each level adds three objects to the
        // graph but doubles the trees it stands for: 1, 3, 7 and so on up to 2^30 - 1. The lowest
        // level keeps an empty list.
        if (level > 0) items = {below, below};
        // The size must be read before the items are moved into the array on the next line.
        auto size = static_cast<int32_t>(items.size());
        serial::Ref array = g.AddArray(serial::Codec<Tree>::Type(), std::move(items));
        // A list is stored as an object of its own that holds the backing array, the number of
        // items and a further integer, in the order its shape expects.
        serial::Ref list = g.AddClass(listShape, {array, size, int32_t{0}});
        below = g.AddClass(treeShape, {list});
    }
    // After the loop this refers to the topmost tree, the only one from which all the others can
    // be reached.
    g.SetRoot(*serial::AsRef(below));
    auto bytes = serial::WriteGraph(g);
    // Shared objects are written once and then referred to by id, so the size grows with the 30
    // levels and not with the trees.
    EXPECT_LT(bytes.size(), 8000u);
    try {
        // Tree holds its children by value, so each reference becomes a separate copy when read.
        // The budget of 1,048,576 bytes must be charged for those copies as they are made;
        // checking the length of the stream would not catch this.
        serial::Deserialize<Tree>(bytes, {.maxAllocation = 1 << 20});
        ADD_FAILURE() << "read 2^30 trees";
    } catch (const serial::Error& e) {
        EXPECT_NE(std::string(e.what()).find("allocation limit"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace serial_test
