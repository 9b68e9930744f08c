// Version numbers and the merge of a newer shipped record into the stored one.
#include "KvFileFixture.h"

namespace kvtest {
namespace {

using kv::KvFileBody;
using kv::KvFileVersion;
using kv::KvFileVersionControlType;
using kv::KvTableDictionary;

// Components compare as numbers from the left, and the first difference decides. An unset one is
// -1, below 0, so 1.2 is older than 1.2.0. In {0, 0, 0} against {0, 0, -1, 5} the third component
// settles it (0 > -1) and the 5 has no say.
TEST(KvFileVersion, ComparesComponentByComponentWithUnsetLowest) {
    struct Case {
        KvFileVersion a, b;
        int order;  // sign of a <=> b
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0}, {{1, 2}, {1, 2, -1, -1}, 0},
        {{2, 0}, {1, 9, 9, 9}, 1},       {{1, 10}, {1, 9}, 1},
        {{1, 2}, {1, 2, 0}, -1},         {{1, 2, 0}, {1, 2, 0, 0}, -1},
        {{0, 0, 0}, {0, 0, -1, 5}, 1},   {{1, 2, 3, 1}, {1, 2, 4}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        auto order = c.a <=> c.b;
        // The result of `<=>` can only be compared with 0, so it is turned into -1, 0 or 1 to
        // match the table.
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order);
    }
    // Unset components are left out of the text, while a component of 0 is set and gets printed.
    EXPECT_EQ((KvFileVersion{1, 2}).ToString(), "1.2");
    EXPECT_EQ((KvFileVersion{1, 2, 3, 4}).ToString(), "1.2.3.4");
    EXPECT_EQ((KvFileVersion{0, 0, 0}).ToString(), "0.0.0");
}

// Append adds the keys that only the new table has and leaves stored values alone, so "b" stays 2
// and does not become 5. Update does the same and also drops the keys the new table lacks, here
// "a".
TEST(KvFileMerge, HashtableAppendAndUpdate) {
    const KvTable oldTable{{"a", 1}, {"b", 2}};
    const KvTable newTable{{"b", 5}, {"c", 6}};
    KvTable appended = oldTable;
    KvFileData::hashtableVersionAppend(&appended, &newTable);
    EXPECT_EQ(appended, (KvTable{{"a", 1}, {"b", 2}, {"c", 6}}));
    KvTable updated = oldTable;
    KvFileData::hashtableVersionUpdate(&updated, &newTable);
    EXPECT_EQ(updated, (KvTable{{"b", 2}, {"c", 6}}));
    // An empty new table empties on update and changes nothing on append.
    const KvTable empty;
    KvTable cleared = oldTable;
    KvFileData::hashtableVersionAppend(&cleared, &empty);
    EXPECT_EQ(cleared, oldTable);
    KvFileData::hashtableVersionUpdate(&cleared, &empty);
    EXPECT_TRUE(cleared.empty());
    // A missing side changes nothing.
    KvTable kept = oldTable;
    // Null is not the same as empty: the empty table above cleared everything on update, while a
    // null one leaves the table as it was.
    KvFileData::hashtableVersionUpdate(&kept, nullptr);
    KvFileData::hashtableVersionAppend(nullptr, &newTable);
    EXPECT_EQ(kept, oldTable);
}

// The table rules apply on both levels. Append keeps "gone", copies "fresh" whole and appends
// within "keep"; update drops "gone" and also updates within "keep", which loses "a" but holds on
// to the stored "b".
TEST(KvFileMerge, DictionaryAppendAndUpdate) {
    const KvTableDictionary oldDic{{"keep", {{"a", 1}, {"b", 2}}}, {"gone", {{"x", 0}}}};
    const KvTableDictionary newDic{{"keep", {{"b", 5}, {"c", 6}}}, {"fresh", {{"n", 9}}}};
    KvTableDictionary appended = oldDic;
    KvFileData::dicHashtableVersionAppend(&appended, &newDic);
    EXPECT_EQ(appended,
              (KvTableDictionary{
                  {"keep", {{"a", 1}, {"b", 2}, {"c", 6}}}, {"gone", {{"x", 0}}}, {"fresh", {{"n", 9}}}}));
    KvTableDictionary updated = oldDic;
    KvFileData::dicHashtableVersionUpdata(&updated, &newDic);
    EXPECT_EQ(updated, (KvTableDictionary{{"keep", {{"b", 2}, {"c", 6}}}, {"fresh", {{"n", 9}}}}));
}

TEST(KvFileMerge, BodyHashtableMergesItsOwnTable) {
    KvFileBodyHashtable body(KvTable{{"a", 1}, {"b", 2}});
    const KvTable newTable{{"b", 5}, {"c", 6}};
    body.versionAppend(&newTable);
    EXPECT_EQ(body.fileBody, (KvTable{{"a", 1}, {"b", 2}, {"c", 6}}));
    // Works on the result of the append: "b" and "c" are in the new table and stay, "a" is not and
    // goes.
    body.versionUpdate(&newTable);
    EXPECT_EQ(body.fileBody, (KvTable{{"b", 2}, {"c", 6}}));
    KvTable source{{"z", std::string("copied")}};
    body.versionOverwrite(&source);
    // Changing the source afterwards must not show in the body, which holds a copy.
    source["z"] = std::string("changed later");
    EXPECT_EQ(body.fileBody, (KvTable{{"z", std::string("copied")}}));
    // Overwriting with null empties the body, unlike a null new table in `hashtableVersionUpdate`,
    // which changes nothing.
    body.versionOverwrite(nullptr);
    EXPECT_TRUE(body.fileBody.empty());
}

// Builds a record around a plain `KvTable`, one of the body types that append and update merge.
// `Tagged` records hold a `KvFileBodyHashtable`, which those two leave alone.
std::shared_ptr<KvFileData> TableRecord(KvFileVersion version, KvFileVersionControlType type, KvTable table) {
    return std::make_shared<KvFileData>(version, "userData", type, KvFileBody::Of(std::move(table)));
}

// The control type is taken from the newer record; the stored one says noControl in every case and
// is still merged. With KvDefault and noControl both body and version stay. The unknown value 99
// leaves the body alone yet moves the version on.
TEST(KvFileMerge, VersionControlFollowsTheNewRecordsControlType) {
    const KvTable stored{{"a", 1}, {"b", 2}};
    const KvTable shipped{{"b", 5}, {"c", 6}};
    struct Case {
        KvFileVersionControlType type;
        KvTable body;
        bool takesVersion;
    };
    const Case cases[] = {
        {KvFileVersionControlType::KvDefault, stored, false},
        {KvFileVersionControlType::noControl, stored, false},
        {KvFileVersionControlType::overwrite, shipped, true},
        {KvFileVersionControlType::append, {{"a", 1}, {"b", 2}, {"c", 6}}, true},
        {KvFileVersionControlType::update, {{"b", 2}, {"c", 6}}, true},
        {static_cast<KvFileVersionControlType>(99), stored, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Built anew for each case, because `versionControl` changes the record in place.
        auto current = TableRecord({1, 0}, KvFileVersionControlType::noControl, stored);
        auto newer = TableRecord({2, 1}, c.type, shipped);
        current->versionControl(newer.get());
        EXPECT_EQ(*current->fileBody.As<KvTable>(), c.body);
        EXPECT_EQ(current->version, (c.takesVersion ? KvFileVersion{2, 1} : KvFileVersion{1, 0}));
    }
}

TEST(KvFileMerge, VersionControlNeedsTwoBodiesOfOneType) {
    const KvTable stored{{"a", 1}};
    auto current = TableRecord({1, 0}, KvFileVersionControlType::noControl, stored);
    current->versionControl(nullptr);

    // Asks for overwrite, but its body is of another type than the stored plain table, so neither
    // body nor version may change. Further down the same record does overwrite a hashtable body.
    KvFileData otherType({2, 0}, "userData", KvFileVersionControlType::overwrite,
                         KvFileBody::Of(KvFileBodyHashtable(KvTable{{"z", 1}})));
    current->versionControl(&otherType);
    KvFileData noBody({2, 0}, "userData", KvFileVersionControlType::overwrite);
    current->versionControl(&noBody);
    // Checked once for all three calls above: null, a body of another type and no body must each
    // leave the record at {"a": 1} and version 1.0.
    EXPECT_EQ(*current->fileBody.As<KvTable>(), stored);
    EXPECT_EQ(current->version, (KvFileVersion{1, 0}));

    // A hashtable body is overwritten, but append and update leave it as it is: they merge plain
    // tables and dictionaries only. The version moves on all the same.
    KvFileData hashtable({1, 0}, "userData", KvFileVersionControlType::noControl,
                         KvFileBody::Of(KvFileBodyHashtable(KvTable{{"a", 1}})));
    hashtable.versionControl(&otherType);
    EXPECT_EQ(hashtable.fileBody.As<KvFileBodyHashtable>()->fileBody, (KvTable{{"z", 1}}));  // overwrite
    KvFileData appendHashtable({3, 0}, "userData", KvFileVersionControlType::append,
                               KvFileBody::Of(KvFileBodyHashtable(KvTable{{"y", 2}})));
    hashtable.versionControl(&appendHashtable);
    EXPECT_EQ(hashtable.fileBody.As<KvFileBodyHashtable>()->fileBody, (KvTable{{"z", 1}}));
    EXPECT_EQ(hashtable.version, (KvFileVersion{3, 0}));
}

// Sets up the two sides that `versionUpdate` compares: `Ship` writes the record in the content
// folder, `Keep` the one in the main file. Both go through storage, so the update has to load them
// itself.
class KvFileVersionUpdate : public KvFileFixture {
  protected:
    void Ship(KvFileVersion version, KvFileVersionControlType type, KvTable table) {
        WriteShipped("userData", Stored(*TableRecord(version, type, std::move(table))));
    }
    void Keep(std::optional<KvFileVersion> version, KvTable table) {
        auto record = TableRecord({0, 0}, KvFileVersionControlType::noControl, std::move(table));
        // `TableRecord` always sets a version, so it is replaced here; nullopt makes the record
        // unversioned, which differs from version 0.0.
        record->version = version;
        WriteFile(Main(), Stored(*record));
    }
};

TEST_F(KvFileVersionUpdate, NewerShippedVersionMergesIntoTheCachedRecordOnly) {
    Keep(KvFileVersion{1, 0, 0}, {{"a", 1}, {"b", 2}});
    Ship({1, 1, 0}, KvFileVersionControlType::append, {{"b", 5}, {"c", 6}});
    const std::string before = ReadBytes(Main());
    KvFileManager::versionUpdate("userData");
    auto current = KvFileManager::GetKvFileData("userData");
    ASSERT_TRUE(current);
    EXPECT_EQ(*current->fileBody.As<KvTable>(), (KvTable{{"a", 1}, {"b", 2}, {"c", 6}}));
    EXPECT_EQ(current->version, (KvFileVersion{1, 1, 0}));
    // The merge lives in the cached record alone. A caller that does not save loses it with the
    // cache.
    EXPECT_EQ(ReadBytes(Main()), before);  // the caller saves
}

TEST_F(KvFileVersionUpdate, SameOrOlderShippedVersionChangesNothing) {
    // The same version, a lower one, and 1.0, which counts as older than 1.0.0 because its third
    // component is unset. All ship with overwrite, so a merge done by mistake would replace "a"
    // with "c".
    for (KvFileVersion shipped : {KvFileVersion{1, 0, 0}, KvFileVersion{0, 9, 9, 9}, KvFileVersion{1, 0}}) {
        SCOPED_TRACE(shipped.ToString());
        // Drops the record cached in the previous round, so that each round loads the files
        // written below.
        KvFileManager::ClearCache();
        Keep(KvFileVersion{1, 0, 0}, {{"a", 1}});
        Ship(shipped, KvFileVersionControlType::overwrite, {{"c", 6}});
        KvFileManager::versionUpdate("userData");
        EXPECT_EQ(*KvFileManager::GetKvFileData("userData")->fileBody.As<KvTable>(), (KvTable{{"a", 1}}));
    }
}

TEST_F(KvFileVersionUpdate, UnversionedStoredRecordIsOlderThanAnyShippedOne) {
    Keep(std::nullopt, {{"a", 1}});
    // 0.0 is still newer than no version at all, so the update runs: "c" is added and "a", which
    // the shipped table lacks, is removed.
    Ship({0, 0}, KvFileVersionControlType::update, {{"c", 6}});
    KvFileManager::versionUpdate("userData");
    EXPECT_EQ(*KvFileManager::GetKvFileData("userData")->fileBody.As<KvTable>(), (KvTable{{"c", 6}}));
}

TEST_F(KvFileVersionUpdate, MissingSideDoesNothing) {
    Keep(KvFileVersion{1, 0}, {{"a", 1}});
    // With nothing to merge, the stored record is still loaded into the cache, where the next line
    // finds it.
    KvFileManager::versionUpdate("userData");  // nothing shipped
    EXPECT_EQ(*KvFileManager::GetKvFileData("userData")->fileBody.As<KvTable>(), (KvTable{{"a", 1}}));
    KvFileManager::versionUpdate("absent");  // nothing stored, nothing shipped
    EXPECT_FALSE(KvFileManager::GetKvFileData("absent"));
}

}  // namespace
}  // namespace kvtest
