// The committed fuzz corpus doubles as a store of files written by earlier builds: the valid ones
// must keep loading to the same records, the broken ones must keep failing cleanly, and the fuzz
// target must take them all. KV_WRITE_CORPUS=1 writes the files anew (after a deliberate change of
// the stored form).
#include <cstdlib>
#include <filesystem>

#include "KvFileFixture.h"
#include "platform/serial/Serializer.h"

// The fuzz target is defined elsewhere and linked in; the C linkage here must match its
// definition.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace kvtest {
namespace {

// The corpus is read from the source tree, so rewriting it changes the committed files directly.
const std::filesystem::path kCorpus =
    std::filesystem::path(KV_SOURCE_DIR) / "tests/game/persistence/fuzz/corpus";

// A fixed moment, because the records are compared byte for byte and a clock reading would differ
// on each run.
const kv::DateTime kWritten(2030, 1, 2, 3, 4, 5);

// Gives the samples an identical header, so they differ only in the body. The two times are 30
// seconds apart so that swapping them would show.
KvFileData Sample(kv::KvFileBody body) {
    KvFileData record(kv::KvFileVersion{1, 2, 3}, "userData", kv::KvFileVersionControlType::append,
                      std::move(body));
    record.readTime = kWritten;
    record.writeTime = kWritten.AddSeconds(30);
    return record;
}

// One entry for each kind of value a table holds here, with 1 << 40 too large for 32 bits and a
// name containing a non-ASCII letter. Changing a value changes the stored bytes and calls for a
// new corpus.
KvTable SampleTable() {
    return {{"none", std::monostate{}},  {"flag", true},   {"count", int32_t{-7}},
            {"big", int64_t{1} << 40},   {"ratio", 0.25f}, {"exact", 1e-3},
            {"name", std::string("Zoë")}};
}

KvFileData SampleTableRecord() {
    return Sample(kv::KvFileBody::Of(SampleTable()));
}
KvFileData SampleHashtableRecord() {
    return Sample(kv::KvFileBody::Of(KvFileBodyHashtable(SampleTable())));
}
// The second table is empty, so a dictionary entry without rows is covered too.
KvFileData SampleDictionaryRecord() {
    return Sample(kv::KvFileBody::Of(kv::KvTableDictionary{{"first", SampleTable()}, {"empty", {}}}));
}

// A record whose body is of a class no build registers.
std::string UnregisteredBodyPlain() {
    serial::Graph graph = serial::ToGraph(SampleHashtableRecord());
    const serial::ClassNode* root = graph.AsClass(*graph.Root());
    const serial::Ref body = *serial::AsRef(*root->Member("fileBody"));
    serial::ClassNode node = *graph.AsClass(body);
    // The node holds its shape through a shared pointer, so the shape is copied before renaming;
    // otherwise the change would reach others that use it.
    auto shape = std::make_shared<serial::ClassShape>(*node.shape);
    shape->name = "RetiredBody";
    node.shape = shape;
    // The changed node takes the place of the old one under the same reference, so the root's
    // fileBody member now leads to the renamed class.
    graph.Replace(body, node);
    return AsText(serial::WriteGraph(graph));
}

std::string Plain(const KvFileData& record) {
    return AsText(serial::Serialize(record));
}

// Mode byte of the fuzz target: 0 = the file as it is, 1 = a plain graph to encipher first.
std::string AsFile(const std::string& file) {
    // The count-and-character form is needed because a literal holding only a zero byte would be
    // read as an empty C string.
    return std::string(1, '\0') + file;
}
std::string AsPlain(const std::string& plain) {
    return std::string(1, '\1') + plain;
}

struct Entry {
    std::string name;
    std::string bytes;
};

// The name prefix is part of the contract: the second test expects valid_ files to load and
// broken_ files to fail. The null record has neither prefix, so its load result is not judged.
std::vector<Entry> Entries() {
    const std::string hashtable = Stored(SampleHashtableRecord());
    std::string badPadding = hashtable;
    // Stored sizes are multiples of 8, so this is the last byte of the next-to-last block. The
    // length and the final block stay as written.
    badPadding[badPadding.size() - 9] ^= 0x11;
    // The truncated file loses 3 bytes and is no longer a multiple of 8. The plain cut keeps 120
    // bytes of the graph, and the wrong root is a bare body without its record around it.
    return {
        {"valid_table.bin", AsFile(Stored(SampleTableRecord()))},
        {"valid_hashtable.bin", AsFile(hashtable)},
        {"valid_dictionary.bin", AsFile(Stored(SampleDictionaryRecord()))},
        {"valid_plain_table.bin", AsPlain(Plain(SampleTableRecord()))},
        {"valid_plain_dictionary.bin", AsPlain(Plain(SampleDictionaryRecord()))},
        {"null_record.bin", AsFile(AsText(kv::KvFileCodec::Encode(std::unique_ptr<KvFileData>()).Value()))},
        {"broken_truncated.bin", AsFile(hashtable.substr(0, hashtable.size() - 3))},
        {"broken_padding.bin", AsFile(badPadding)},
        {"broken_plain_cut.bin", AsPlain(Plain(SampleTableRecord()).substr(0, 120))},
        {"broken_wrong_root.bin", AsPlain(AsText(serial::Serialize(KvFileBodyHashtable(SampleTable()))))},
        {"broken_unregistered_body.bin", AsPlain(UnregisteredBodyPlain())},
    };
}

class KvFileCorpus : public KvFileFixture {};

TEST_F(KvFileCorpus, FilesOfEarlierBuildsStillLoadTheSame) {
    // Setting the variable to anything, even 0, rewrites the files. Such a run compares them with
    // what it has just written, so only a later run without it can show drift.
    if (std::getenv("KV_WRITE_CORPUS")) {
        std::filesystem::create_directories(kCorpus);
        for (const auto& e : Entries()) WriteFile((kCorpus / e.name).string(), e.bytes);
    }
    for (const auto& e : Entries()) {
        SCOPED_TRACE(e.name);
        const std::string committed = ReadBytes((kCorpus / e.name).string());
        // Writing today gives the committed bytes: the stored form has not drifted.
        EXPECT_EQ(committed, e.bytes);
    }
    // The first byte is the fuzz target's mode and not part of the stored file, so it is dropped
    // before decoding.
    const std::string file = ReadBytes((kCorpus / "valid_dictionary.bin").string()).substr(1);
    auto dictionary = kv::KvFileCodec::DecodeRecord(View(file));
    ASSERT_TRUE(dictionary && dictionary.Value());
    const KvFileData& d = *dictionary.Value();
    // The sample gives three version parts; the fourth, left unset, comes back as -1.
    EXPECT_EQ(d.version, (kv::KvFileVersion{1, 2, 3, -1}));
    EXPECT_EQ(d.fileName, "userData");
    EXPECT_EQ(d.versionControlType, kv::KvFileVersionControlType::append);
    EXPECT_EQ(d.readTime, kWritten);
    EXPECT_EQ(d.writeTime, kWritten.AddSeconds(30));
    EXPECT_EQ(*d.fileBody.As<kv::KvTableDictionary>(),
              *SampleDictionaryRecord().fileBody.As<kv::KvTableDictionary>());
}

TEST_F(KvFileCorpus, ValidFilesLoadBrokenFilesFailAndTheFuzzTargetTakesAll) {
    size_t files = 0;
    // Walks the directory rather than the entry list, so files kept there from earlier forms are
    // tested as well.
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(entry.path().string());
        ASSERT_FALSE(bytes.empty());
        std::string file = bytes.substr(1);
        // Only the lowest bit of the mode byte counts. Plain graphs are enciphered first so that
        // both kinds go through the same decoder.
        if (bytes[0] & 1) file = EncipheredPlain(file);
        auto loaded = kv::KvFileCodec::DecodeRecord(View(file));
        if (name.starts_with("valid_")) {
            EXPECT_TRUE(loaded && loaded.Value()) << loaded.Error();
        } else if (name.starts_with("broken_")) {
            EXPECT_FALSE(loaded);
            EXPECT_FALSE(loaded.Error().empty());
        }
        // The target gets the bytes with the mode byte still in front, since it picks the mode
        // itself.
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++files;
    }
    // Extra files are allowed, but a missing or emptied corpus must not pass by skipping the loop.
    EXPECT_GE(files, Entries().size());
}

}  // namespace
}  // namespace kvtest
