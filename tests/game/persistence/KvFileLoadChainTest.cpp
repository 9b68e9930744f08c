// The load chain: cache, main file, backup, shipped default, and what makes a source count as
// failed (and the chain move on) or as a stored null (and the chain stop).
#include <filesystem>

#include "KvFileFixture.h"
#include "platform/serial/Serializer.h"

namespace kvtest {
namespace {

class KvFileLoadChain : public KvFileFixture {};

// One way for a main or backup file to fail. The bytes come from a function, not a stored string,
// so they are encoded when `Place` asks for them, after SetUp has reloaded the settings, and not
// during static initialisation.
struct Damage {
    const char* name;
    // The bytes of the damaged file; nullopt for a missing file.
    std::optional<std::string> (*bytes)();
};

// Each entry must count as a failed source and not as a stored null, or the chain would stop
// instead of moving on. The records built here are tagged "damaged", so one that loaded by mistake
// would show that name where "backup" or "shipped" is expected.
const Damage kDamages[] = {
    {"missing", [] { return std::optional<std::string>(); }},
    {"empty", [] { return std::optional<std::string>(""); }},
    {"truncated to 8n+5 bytes",
     [] {
         std::string good = Stored(*Tagged("damaged"));
         // The result is never a multiple of 8 long, whatever the size of the record: 64 bytes
         // give 64 / 8 * 8 - 3 = 61, which is 7 * 8 + 5.
         return std::optional<std::string>(good.substr(0, good.size() / 8 * 8 - 3));
     }},
    {"wrongly padded",
     [] {
         // In CBC the block before the last one is XORed into the last plaintext block: flipping
         // its last byte changes exactly the final padding byte.
         std::string good = Stored(*Tagged("damaged"));
         // `size() - 9` is the last byte of the next-to-last 8-byte block: index 55 of 64 bytes,
         // the last block being 56 to 63. The length is unchanged, so a length check alone lets
         // this file through.
         good[good.size() - 9] ^= 0x5A;
         return std::optional<std::string>(good);
     }},
    {"undecodable (deciphers to no object graph)",
     [] { return std::optional<std::string>(EncipheredPlain("this is no object graph at all")); }},
    {"cut object graph",
     [] {
         // Serialised separately from the enciphering so that the cut falls in the plaintext: the
         // file still deciphers, and fails because its object graph ends early.
         auto plain = serial::Serialize(*Tagged("damaged"));
         plain.resize(plain.size() / 2);
         return std::optional<std::string>(EncipheredPlain(AsText(plain)));
     }},
    {"wrongly typed (a table body's class at the root)",
     [] {
         // These bytes decipher and hold a complete object graph, so the load has to check the
         // class at the root to reject them.
         return std::optional<std::string>(
             AsText(kv::KvFileCodec::Encode(KvFileBodyHashtable(KvTable{{"from", std::string("damaged")}}))
                        .Value()));
     }},
    {"wrongly typed (a version at the root)",
     [] {
         return std::optional<std::string>(AsText(kv::KvFileCodec::Encode(kv::KvFileVersion{1, 2}).Value()));
     }},
};

void Place(const std::string& path, const Damage& damage) {
    // The previous round may have left a file here, and "missing" writes nothing over it. Removing
    // a path that does not exist is no error.
    std::filesystem::remove(path);
    // An empty string is still a value, so "empty" creates a file of zero bytes, while nullopt
    // leaves no file at all.
    if (auto bytes = damage.bytes()) WriteFile(path, *bytes);
}

TEST_F(KvFileLoadChain, FirstStartTakesTheShippedDefaultAndCachesIt) {
    WriteShipped("userData", Stored(*Tagged("shipped")));
    auto loaded = KvFileManager::getFileData("userData");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(FromOf(loaded), "shipped");
    EXPECT_EQ(loaded->readTime, now);
    EXPECT_EQ(KvFileManager::GetKvFileData("userData"), loaded);
    // Later loads come from the cache: storage is not read again, and every reader gets the one object.
    std::filesystem::remove(content.File("data/userData.bytes"));
    WriteFile(Main(), Stored(*Tagged("main")));
    // The shipped file is gone and the main file now says "main", so getting the same pointer back
    // proves that neither was consulted.
    EXPECT_EQ(KvFileManager::getFileData("userData"), loaded);
    EXPECT_EQ(KvFileManager::readFileBodyT<KvFileBodyHashtable>("userData"),
              loaded->fileBody.As<KvFileBodyHashtable>());
}

TEST_F(KvFileLoadChain, MainFileWinsWhenItReads) {
    WriteFile(Main(), Stored(*Tagged("main")));
    WriteFile(Backup(), Stored(*Tagged("backup")));
    WriteShipped("userData", Stored(*Tagged("shipped")));
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "main");
}

// Runs each kind of main damage against a good backup, then against each kind of backup damage.
// The main file stays damaged through the inner loop.
TEST_F(KvFileLoadChain, DamagedMainFallsBackToBackupThenShipped) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Without this the record cached in the previous round would answer, and the damaged file
        // would not be read.
        KvFileManager::ClearCache();
        Place(Main(), damage);
        // Restores the backup that the inner loop of the previous round damaged.
        WriteFile(Backup(), Stored(*Tagged("backup")));
        WriteShipped("userData", Stored(*Tagged("shipped")));
        EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "backup");

        for (const Damage& backupDamage : kDamages) {
            SCOPED_TRACE(std::string("backup ") + backupDamage.name);
            KvFileManager::ClearCache();
            Place(Backup(), backupDamage);
            auto loaded = KvFileManager::getFileData("userData");
            EXPECT_EQ(FromOf(loaded), "shipped");
            EXPECT_EQ(KvFileManager::GetKvFileData("userData"), loaded);
        }
    }
}

TEST_F(KvFileLoadChain, NothingReadableGivesNoneAndCachesNothing) {
    // Exactly 8 bytes, one whole block, whereas the shipped text below is 17 bytes: the two
    // garbage sources differ in whether their length fits.
    WriteFile(Main(), "garbage!");
    WriteShipped("userData", "not a file either");
    EXPECT_FALSE(KvFileManager::getFileData("userData"));
    EXPECT_FALSE(KvFileManager::GetKvFileData("userData"));
    EXPECT_FALSE(KvFileManager::readFileBody("userData"));
    // Once a source appears, the next load finds it: the failure was not remembered.
    WriteFile(Backup(), Stored(*Tagged("backup")));
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "backup");
}

TEST_F(KvFileLoadChain, StoredNullEndsTheChainWithNone) {
    // Enciphers a serialised null pointer. Unlike the damaged files this one reads successfully,
    // and its content is "no record", so the good backup must not be used in its place.
    WriteFile(Main(),
              AsText(kv::KvFileCodec::Encipher(serial::Serialize(std::unique_ptr<KvFileData>())).Value()));
    WriteFile(Backup(), Stored(*Tagged("backup")));
    EXPECT_FALSE(KvFileManager::getFileData("userData"));
    EXPECT_FALSE(KvFileManager::GetKvFileData("userData"));
}

TEST_F(KvFileLoadChain, CopyFileIsNeverRead) {
    // Only the copy and the shipped default exist, so a chain that looked at the copy would answer
    // "copy". The copy belongs to a save that has not finished its renames.
    WriteFile(Copy(), Stored(*Tagged("copy")));
    WriteShipped("userData", Stored(*Tagged("shipped")));
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "shipped");
}

TEST_F(KvFileLoadChain, UserPrefixNamesCacheAndFilesButNotTheShippedDefault) {
    KvFileManager::SetUserID("p7_");
    EXPECT_EQ(Main(), data.File("p7_userData.bytes"));
    EXPECT_EQ(Backup(), data.File("p7_userData_backup.bytes"));
    EXPECT_EQ(Copy(), data.File("p7_userData_copy.bytes"));
    // A readable main file of the user with the empty prefix. If the load ignored the prefix, it
    // would answer "unprefixed main".
    WriteFile(data.File("userData.bytes"), Stored(*Tagged("unprefixed main")));
    WriteShipped("userData", Stored(*Tagged("shipped")));
    auto loaded = KvFileManager::getFileData("userData");
    EXPECT_EQ(FromOf(loaded), "shipped");
    KvFileManager::SetUserID("");
    // The record was cached under "p7_userData", so the plain name finds nothing once the prefix
    // is cleared.
    EXPECT_FALSE(KvFileManager::GetKvFileData("userData"));
}

TEST_F(KvFileLoadChain, BodyOfTheWrongTypeGivesNoneButTheRecordStaysCached) {
    WriteFile(Main(), Stored(KvFileData("userData", kv::KvFileBody::Of(KvTable{{"a", 1}}))));
    // The record itself reads well; only the requested body type differs from the stored
    // `KvTable`. Asking again with the stored type succeeds.
    EXPECT_FALSE(KvFileManager::readFileBodyT<KvFileBodyHashtable>("userData"));
    auto table = KvFileManager::readFileBodyT<KvTable>("userData");
    ASSERT_TRUE(table);
    EXPECT_EQ(std::get<int32_t>(table->at("a")), 1);
}

TEST_F(KvFileLoadChain, BackupAndShippedReadsReplaceTheCacheEntry) {
    WriteFile(Main(), Stored(*Tagged("main")));
    WriteFile(Backup(), Stored(*Tagged("backup")));
    WriteShipped("userData", Stored(*Tagged("shipped")));
    ASSERT_EQ(FromOf(KvFileManager::getFileData("userData")), "main");

    // Goes to the backup although "main" is cached, and puts the result in the cache, so the plain
    // loads below answer "backup" while the main file still reads.
    EXPECT_EQ(FromOf(KvFileManager::getFileDataFromBackup("userData")), "backup");
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "backup");
    EXPECT_EQ(FromOf(KvFileManager::GetKvFileData("userData")), "backup");

    auto shipped = KvFileManager::readOriginalFileBody("userData").As<KvFileBodyHashtable>();
    ASSERT_TRUE(shipped);
    // Equal pointers: the cached record holds the very body that was handed out, not a second
    // decoding of the shipped file.
    EXPECT_EQ(KvFileManager::getFileData("userData")->fileBody.As<KvFileBodyHashtable>(), shipped);
    EXPECT_EQ(KvFileManager::getFileData("userData")->readTime, now);

    // A failing read leaves the entry alone.
    std::filesystem::remove(Backup());
    EXPECT_FALSE(KvFileManager::readFileBodyFromBackup("userData"));
    EXPECT_EQ(FromOf(KvFileManager::getFileData("userData")), "shipped");
}

TEST_F(KvFileLoadChain, CacheOperationsNeverTouchStorage) {
    WriteFile(Main(), Stored(*Tagged("main")));
    // A cache lookup does not fall through to storage, even with a readable main file in place.
    EXPECT_FALSE(KvFileManager::GetKvFileData("userData"));
    auto inserted = Tagged("inserted");
    KvFileManager::InsertFileDataToCache("userData", inserted);
    // The first insert wins: a name that is already cached keeps its record, and the second one is
    // ignored.
    KvFileManager::InsertFileDataToCache("userData", Tagged("second insert"));
    EXPECT_EQ(KvFileManager::GetKvFileData("userData"), inserted);
    EXPECT_EQ(KvFileManager::getFileData("userData"), inserted);
}

}  // namespace
}  // namespace kvtest
