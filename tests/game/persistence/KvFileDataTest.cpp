// The record, its stored layout, the body registry and the operations on any object.
#include "KvFileFixture.h"
#include "platform/serial/GraphReader.h"
#include "platform/serial/Serializer.h"

namespace kvtest {
namespace {

using kv::KvFileBody;
using kv::KvFileVersion;
using kv::KvFileVersionControlType;

// A body type of the kind the profile is: a described class of the game, registered before reading.
struct Pitch {
    int32_t length = 0;
    std::string name;
    std::vector<std::string> lines;
    // Compares all three members, which lets the round-trip test check a loaded body in one step.
    bool operator==(const Pitch&) const = default;
    // The description is built once, on the first call. The class name and library identify the
    // type in a stored file, and the fields tie stored names to members; a member left out here
    // would be lost in a round trip.
    static const serial::ClassDescription<Pitch>& SerialDescription() {
        static const auto d = serial::ClassDescription<Pitch>("Pitch", kv::kKvFileLibrary)
                                  .Field("length", &Pitch::length)
                                  .Field("name", &Pitch::name)
                                  .Field("lines", &Pitch::lines);
        return d;
    }
};

// Another C++ type that claims the same stored class.
struct PitchImpostor {
    int32_t length = 0;
    static const serial::ClassDescription<PitchImpostor>& SerialDescription() {
        // The name and library repeat those of Pitch exactly, which is what makes the two types
        // collide in the registry.
        static const auto d = serial::ClassDescription<PitchImpostor>("Pitch", kv::kKvFileLibrary)
                                  .Field("length", &PitchImpostor::length);
        return d;
    }
};

TEST(KvFileDataRecord, ConstructorsFillTheUnsetFields) {
    // What a record gets when a constructor is called without a version. It differs from the
    // default constructor, which leaves the version unset altogether.
    const KvFileVersion zero{0, 0, 0, -1};
    const KvFileData empty;
    EXPECT_FALSE(empty.version);
    EXPECT_EQ(empty.fileName, "");
    // The control type also depends on the constructor: KvDefault with no arguments, but noControl
    // when a name is given and no type.
    EXPECT_EQ(empty.versionControlType, KvFileVersionControlType::KvDefault);
    EXPECT_FALSE(empty.fileBody);

    auto body = KvFileBody::Of(KvTable{{"a", 1}});
    struct Case {
        KvFileData data;
        KvFileVersion version;
        KvFileVersionControlType type;
        bool hasBody;
    };
    const Case cases[] = {
        {KvFileData(KvFileVersion{3, 1}, "n"), {3, 1}, KvFileVersionControlType::noControl, false},
        {KvFileData("n"), zero, KvFileVersionControlType::noControl, false},
        {KvFileData(KvFileVersion{3, 1}, "n", KvFileVersionControlType::append),
         {3, 1},
         KvFileVersionControlType::append,
         false},
        {KvFileData("n", KvFileVersionControlType::update), zero, KvFileVersionControlType::update, false},
        {KvFileData("n", body), zero, KvFileVersionControlType::noControl, true},
        {KvFileData(KvFileVersion{3, 1}, "n", KvFileVersionControlType::overwrite, body),
         {3, 1},
         KvFileVersionControlType::overwrite,
         true},
        {KvFileData("n", KvFileVersionControlType::append, body), zero, KvFileVersionControlType::append,
         true},
    };
    // The cases share one file name, so the index is traced to tell them apart in a failure.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(c.data.version, c.version);
        EXPECT_EQ(c.data.fileName, "n");
        EXPECT_EQ(c.data.versionControlType, c.type);
        // One comparison serves both outcomes: a record given the body must equal it, and a record
        // without one must not.
        EXPECT_EQ(c.data.fileBody == body, c.hasBody);
    }
}

class KvFileStoredForm : public KvFileFixture {};

TEST_F(KvFileStoredForm, RecordIsAnEncipheredGraphWithTheHeaderMembersInOrder) {
    KvFileData record(KvFileVersion{1, 2}, "userData", KvFileVersionControlType::update,
                      KvFileBody::Of(KvFileBodyHashtable(KvTable{{"a", 1}})));
    record.readTime = now.AddDays(-1);
    record.writeTime = now;
    const std::string file = Stored(record);
    // The cipher works in blocks of 8 bytes, so a stored file is always filled up to a multiple of
    // that.
    EXPECT_EQ(file.size() % 8, 0u);
    auto plain = kv::KvFileCodec::Decipher(View(file));
    ASSERT_TRUE(plain);
    // Only the key and iv of the settings decipher it.
    EXPECT_EQ(plain.Value(), serial::Serialize(record));

    serial::Graph graph = serial::ReadGraph(plain.Value());
    const serial::ClassNode* root = graph.AsClass(*graph.Root());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->shape->name, "KvFileData");
    EXPECT_EQ(root->shape->library, std::optional<std::string>("SoccerSwipe"));
    // The order is checked first because the lines below pick values by position: 0 is the
    // version, 2 the control type, 4 the write time and 5 the body.
    EXPECT_EQ(root->shape->memberNames, (std::vector<std::string>{"version", "fileName", "versionControlType",
                                                                  "readTime", "writeTime", "fileBody"}));
    // The control type is stored as a plain 32-bit number, and update is 4. Renumbering the enum
    // would change the meaning of files already saved.
    EXPECT_EQ(root->values[2], serial::Value(int32_t{4}));
    const auto* written = std::get_if<serial::DateTime>(&root->values[4]);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Ticks(), now.Ticks());
    EXPECT_EQ(written->KindBits(), 2u);  // local time
    EXPECT_EQ(root->shape->memberTypes[5], serial::MemberType::Object());

    // The version is an object of its own in the graph, so the root holds a reference that has to
    // be followed to reach its members.
    const serial::ClassNode* version = graph.AsClass(*serial::AsRef(root->values[0]));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->shape->name, "System.Version");
    EXPECT_TRUE(version->shape->IsSystem());
    EXPECT_EQ(version->shape->memberNames,
              (std::vector<std::string>{"_Major", "_Minor", "_Build", "_Revision"}));
    // Version 1.2 has no build part, and the gap is stored as -1 and not as 0.
    EXPECT_EQ(version->values[2], serial::Value(int32_t{-1}));
}

TEST_F(KvFileStoredForm, EveryBodyKindComesBackAsItsOwnType) {
    const KvTable table{{"none", std::monostate{}},  {"flag", true},   {"count", int32_t{-7}},
                        {"big", int64_t{1} << 40},   {"ratio", 0.25f}, {"exact", 1e-3},
                        {"name", std::string("Zoë")}};
    // Registration must come before decoding, since the reader finds the C++ type by the stored
    // class.
    kv::RegisterKvFileBodyType<Pitch>();
    const Pitch pitch{105, "main", {"touch", "goal"}};
    // The last body is empty, to show that a record without one survives the trip too.
    const KvFileBody bodies[] = {KvFileBody::Of(table), KvFileBody::Of(kv::KvTableDictionary{{"t", table}}),
                                 KvFileBody::Of(KvFileBodyHashtable(table)), KvFileBody::Of(pitch),
                                 KvFileBody()};
    for (const KvFileBody& body : bodies) {
        // An empty body has no type to name, so it is tested before the type is read.
        SCOPED_TRACE(body ? body.Type()->Name() : "no body");
        auto loaded = kv::KvFileCodec::DecodeRecord(View(Stored(KvFileData("n", body))));
        ASSERT_TRUE(loaded && loaded.Value()) << loaded.Error();
        const KvFileBody& back = loaded.Value()->fileBody;
        // This check carries the test: each comparison below runs only if the body has that type,
        // so a body of the wrong type would otherwise slip past them all.
        EXPECT_TRUE(back.SameTypeAs(body));
        if (auto t = back.As<KvTable>()) {
            EXPECT_EQ(*t, table);
        }
        if (auto d = back.As<kv::KvTableDictionary>()) {
            EXPECT_EQ(d->at("t"), table);
        }
        if (auto h = back.As<KvFileBodyHashtable>()) {
            EXPECT_EQ(h->fileBody, table);
        }
        if (auto p = back.As<Pitch>()) {
            EXPECT_EQ(*p, pitch);
        }
        // The impostor claims the stored name Pitch, yet asking for it gives nothing even when the
        // body is a Pitch. Access goes by the C++ type and not by the stored name.
        EXPECT_FALSE(back.As<PitchImpostor>());
    }
}

TEST(KvFileBodyRegistry, OneStoredClassHasOneCppType) {
    // Registered again here, although another test does it too, so that this one can run alone.
    // Repeating a registration for the same type has no effect.
    kv::RegisterKvFileBodyType<Pitch>();
    kv::RegisterKvFileBodyType<Pitch>();  // idempotent
    // A second C++ type for a stored class already taken is refused, because a reader could not
    // tell which of the two to create.
    EXPECT_THROW(kv::RegisterKvFileBodyType<PitchImpostor>(), serial::Error);
    const auto* type = kv::FindKvFileBodyType(serial::Codec<Pitch>::Type());
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Name(), "Pitch");
    // An unknown class gives null from the lookup; it does not throw.
    EXPECT_FALSE(kv::FindKvFileBodyType(serial::MemberType::Class("Nobody", "SoccerSwipe")));
}

TEST(KvFileBodyRegistry, BodyOfAnUnregisteredClassFailsTheRead) {
    // Writing registers, so the stream is made by hand: a record whose body class nobody knows.
    serial::Graph graph = serial::ToGraph(KvFileData("n", KvFileBody::Of(KvFileBodyHashtable())));
    // Follows the root's fileBody member to the reference of the body node, which is needed twice:
    // to read the node and to put the changed one back.
    const serial::Ref body = *serial::AsRef(*graph.AsClass(*graph.Root())->Member("fileBody"));
    serial::ClassNode node = *graph.AsClass(body);
    // The shape is shared, so the rename is made on a copy.
    auto shape = std::make_shared<serial::ClassShape>(*node.shape);
    shape->name = "RetiredBody";
    node.shape = shape;
    graph.Replace(body, node);
    // Parse takes the plain graph, so the stream needs no enciphering first.
    auto loaded = kv::KvFileCodec::Parse<KvFileData>(serial::WriteGraph(graph));
    ASSERT_FALSE(loaded);
    // The message has to name the class, so a failed load tells which type was not registered.
    EXPECT_NE(loaded.Error().find("RetiredBody"), std::string::npos) << loaded.Error();
}

class KvFileAnyObject : public KvFileFixture {};

TEST_F(KvFileAnyObject, PlainBytesAndTextRoundTripAndRejectOtherTypes) {
    const KvFileBodyHashtable body(KvTable{{"coins", 300}, {"name", std::string("Ana")}});
    auto bytes = KvFileManager::ToByteArray(body);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.Value(), serial::Serialize(body));  // the cloud form: not enciphered
    auto back = KvFileManager::ByteArrayToObject<KvFileBodyHashtable>(bytes.Value());
    ASSERT_TRUE(back && back.Value());
    EXPECT_EQ(*back.Value(), body);
    // The bytes are a well-formed graph, but its root is another class. The type asked for must
    // match, and a mismatch is a failed result.
    EXPECT_FALSE(KvFileManager::ByteArrayToObject<KvFileData>(bytes.Value()));
    // The length is given because the text begins with a zero byte and would otherwise end there.
    EXPECT_FALSE(KvFileManager::ByteArrayToObject<KvFileBodyHashtable>(View(std::string("\0\1\2", 3))));

    // The text form is base64 of an object, so it can be kept where raw bytes cannot. Text that
    // does not decode is reported as a failure.
    auto text = KvFileManager::ToString(body);
    ASSERT_TRUE(text);
    auto fromText = KvFileManager::StringToObject<KvFileBodyHashtable>(text.Value());
    ASSERT_TRUE(fromText && fromText.Value());
    EXPECT_EQ(*fromText.Value(), body);
    EXPECT_FALSE(KvFileManager::StringToObject<KvFileBodyHashtable>("not base64!"));
}

TEST_F(KvFileAnyObject, EncipheredFilesAndResourcesReportWhatFailed) {
    const KvFileBodyHashtable body(KvTable{{"coins", 300}});
    const std::string path = data.File("any.bytes");
    ASSERT_TRUE(KvFileManager::EncryptAndSerialize(path, body));
    // The file holds exactly what the codec produces, with nothing added before or after.
    EXPECT_EQ(ReadBytes(path), AsText(kv::KvFileCodec::Encode(body).Value()));
    auto back = KvFileManager::DecryptAndDeserialize<KvFileBodyHashtable>(path);
    ASSERT_TRUE(back && back.Value());
    EXPECT_EQ(*back.Value(), body);

    auto wrongType = KvFileManager::DecryptAndDeserialize<KvFileData>(path);
    ASSERT_FALSE(wrongType);
    // The error must include the file name, since the type mismatch alone would not tell which
    // file was read.
    EXPECT_NE(wrongType.Error().find("any.bytes"), std::string::npos) << wrongType.Error();
    EXPECT_FALSE(KvFileManager::DecryptAndDeserialize<KvFileBodyHashtable>(data.File("none.bytes")));

    // The same bytes are placed among the shipped resources, showing that saved files and shipped
    // ones share a single format.
    WriteShipped("extra", ReadBytes(path));
    auto asset = KvFileManager::DecryptAndDeserializeFromTextAsset<KvFileBodyHashtable>("data/extra");
    ASSERT_TRUE(asset && asset.Value());
    EXPECT_EQ(*asset.Value(), body);
    // The caller gives the resource name without an extension; the error shows the full name with
    // .bytes that was looked for.
    auto missing = KvFileManager::DecryptAndDeserializeFromTextAsset<KvFileBodyHashtable>("data/absent");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("data/absent.bytes"), std::string::npos) << missing.Error();
}

TEST(KvFileXml, ShowsTheStoredMembers) {
    // The key and the text value contain characters that XML reserves, so the output shows whether
    // both are escaped.
    KvFileData record(KvFileVersion{1, 2}, "", KvFileVersionControlType::append,
                      KvFileBody::Of(KvFileBodyHashtable(KvTable{{"a<b", 1}, {"name", std::string("R&D")}})));
    // The 250 milliseconds appear as .2500000, because times are written with seven decimals. The
    // read time is left unset and shows as the first day of year 1.
    record.writeTime = kv::DateTime(2031, 5, 6, 7, 8, 9, 250);
    auto xml = KvFileManager::Serialize(record);
    ASSERT_TRUE(xml);
    // Element names are the stored member names, such as _Major, and the control type appears as
    // its number, 3 for append. Table values carry their type, except strings, which are written
    // without one.
    EXPECT_EQ(xml.Value(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<KvFileData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "  <version>\n"
              "    <_Major>1</_Major>\n"
              "    <_Minor>2</_Minor>\n"
              "    <_Build>-1</_Build>\n"
              "    <_Revision>-1</_Revision>\n"
              "  </version>\n"
              "  <fileName xsi:nil=\"true\" />\n"
              "  <versionControlType>3</versionControlType>\n"
              "  <readTime>0001-01-01T00:00:00.0000000</readTime>\n"
              "  <writeTime>2031-05-06T07:08:09.2500000</writeTime>\n"
              "  <fileBody xsi:type=\"KvFileBodyHashtable\">\n"
              "    <fileBody>\n"
              "      <item>\n"
              "        <key>a&lt;b</key>\n"
              "        <value xsi:type=\"Int32\">1</value>\n"
              "      </item>\n"
              "      <item>\n"
              "        <key>name</key>\n"
              "        <value>R&amp;D</value>\n"
              "      </item>\n"
              "    </fileBody>\n"
              "  </fileBody>\n"
              "</KvFileData>\n");
    // A value that is not a described class works too: the root is called List and each item is
    // named after its element type.
    const std::vector<std::string> list{"x", "y"};
    EXPECT_EQ(KvFileManager::Serialize(list).Value(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<List xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "  <string>x</string>\n"
              "  <string>y</string>\n"
              "</List>\n");
}

}  // namespace
}  // namespace kvtest
