// The safe save (copy, flush, rotate) and the direct writes.
#include <filesystem>

#include "KvFileFixture.h"

namespace kvtest {
namespace {

class KvFileSave : public KvFileFixture {
  protected:
    // The "from" entry of the record in a file; "" when it does not read.
    static std::string FromFile(const std::string& path) {
        auto read = KvFileManager::readKvFileData(path);
        return read ? FromOf(read.Value()) : "";
    }
    // Caches a record and changes its body to `from`, as the game changes its live profile.
    static void Change(const std::string& from) {
        auto data = KvFileManager::GetKvFileData("userData");
        if (!data) {
            KvFileManager::InsertFileDataToCache("userData", Tagged(from));
            return;
        }
        data->fileBody.As<KvFileBodyHashtable>()->fileBody["from"] = from;
    }
};

TEST_F(KvFileSave, FirstSaveCreatesMainOnlyAndSecondRotatesIntoBackup) {
    Change("first");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "first");
    EXPECT_FALSE(Exists(Backup()));
    EXPECT_FALSE(Exists(Copy()));
    EXPECT_EQ(KvFileManager::readKvFileData(Main()).Value()->writeTime, now);

    Change("second");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "second");
    EXPECT_EQ(FromFile(Backup()), "first");
    EXPECT_FALSE(Exists(Copy()));

    Change("third");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "third");
    EXPECT_EQ(FromFile(Backup()), "second");

    // What was saved is what the next run loads.
    KvFileManager::ClearCache();
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "third");
}

TEST_F(KvFileSave, SaveOfAnUncachedNameWritesNothing) {
    KvFileManager::writeCacheFile("userData");
    KvFileManager::saveDataFile("userData");
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST_F(KvFileSave, CopyThatCannotBeWrittenLeavesMainAndBackup) {
    Change("first");
    KvFileManager::writeCacheFile("userData");
    Change("second");
    KvFileManager::writeCacheFile("userData");
    // A folder in the copy file's place makes its write fail.
    std::filesystem::create_directory(Copy());
    Change("third");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "second");
    EXPECT_EQ(FromFile(Backup()), "first");
}

TEST_F(KvFileSave, LeftoverCopyFileIsOverwritten) {
    WriteFile(Copy(), "left behind by a failed save");
    Change("first");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "first");
    EXPECT_FALSE(Exists(Copy()));
}

// A save interrupted between its two renames leaves the backup and the copy but no main file. The
// next load takes the backup; the next save must keep that backup, because if it too were cut short
// before its last rename, the copy file (which no load reads) would be all that is left.
TEST_F(KvFileSave, SaveWithoutMainFileKeepsTheBackup) {
    WriteFile(Backup(), Stored(*Tagged("previous")));
    WriteFile(Copy(), Stored(*Tagged("interrupted")));
    WriteShipped("userData", Stored(*Tagged("shipped")));
    ASSERT_EQ(FromOf(KvFileManager::getFileData("userData")), "previous");

    Change("next");
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(FromFile(Main()), "next");
    EXPECT_EQ(FromFile(Backup()), "previous");
    EXPECT_FALSE(Exists(Copy()));
}

TEST_F(KvFileSave, SaveDataFileWritesStraightOverMain) {
    Change("first");
    KvFileManager::writeCacheFile("userData");
    Change("second");
    KvFileManager::saveDataFile("userData");
    EXPECT_EQ(FromFile(Main()), "second");
    EXPECT_FALSE(Exists(Backup()));
    EXPECT_FALSE(Exists(Copy()));
}

TEST_F(KvFileSave, WriteFileDataWritesAndCachesWithoutUserPrefix) {
    KvFileManager::SetUserID("p7_");
    auto record = Tagged("written");
    ASSERT_TRUE(KvFileManager::writeFileData("settings", record));
    EXPECT_EQ(FromFile(data.File("settings.bytes")), "written");
    EXPECT_EQ(record->writeTime, now);
    EXPECT_FALSE(KvFileManager::GetKvFileData("settings"));  // looked up as "p7_settings"
    KvFileManager::SetUserID("");
    EXPECT_EQ(KvFileManager::GetKvFileData("settings"), record);
}

TEST_F(KvFileSave, FullPathWritesAndReadsReportFailures) {
    KvFileData record = *Tagged("full path");
    const std::string path = data.File("elsewhere.bin");
    ASSERT_TRUE(KvFileManager::writeKvFileData(path, record));
    EXPECT_EQ(record.writeTime, now);
    auto body = KvFileManager::readKvFileBody(path);
    ASSERT_TRUE(body);
    EXPECT_EQ(body.Value().As<KvFileBodyHashtable>()->fileBody.at("from"),
              kv::KvTableValue(std::string("full path")));
    EXPECT_FALSE(KvFileManager::GetKvFileData("elsewhere"));

    auto missing = KvFileManager::readKvFileData(data.File("missing.bin"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("missing.bin"), std::string::npos) << missing.Error();
    WriteFile(path, "1234567");
    auto truncated = KvFileManager::readKvFileData(path);
    ASSERT_FALSE(truncated);
    EXPECT_NE(truncated.Error().find("elsewhere.bin"), std::string::npos) << truncated.Error();
    EXPECT_FALSE(KvFileManager::writeKvFileData(data.File("no/such/folder/file.bin"), record));
}

TEST_F(KvFileSave, ObjectToByteArrayIsTheMainFileContent) {
    EXPECT_FALSE(KvFileManager::ObjectToByteArray("userData"));
    Change("exported");
    kv::Clock::Freeze(now.AddHours(1));
    auto bytes = KvFileManager::ObjectToByteArray("userData");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(KvFileManager::GetKvFileData("userData")->writeTime, now.AddHours(1));
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(AsText(*bytes), ReadBytes(Main()));

    EXPECT_TRUE(KvFileManager::FromString(*bytes));
    auto garbage = KvFileManager::FromString(View(std::string("garbage!")));
    EXPECT_FALSE(garbage);
    EXPECT_FALSE(garbage.Error().empty());
    const std::string null = AsText(kv::KvFileCodec::Encode(std::unique_ptr<KvFileData>()).Value());
    EXPECT_FALSE(KvFileManager::FromString(View(null)));
}

}  // namespace
}  // namespace kvtest
