// The real profile through its JSON form, through real save files and through the load chain and
// the safe save, and the shipped default profile against the JSON it is built from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "KvFileFixture.h"
#include "ProfileFixture.h"
#include "game/core/Clock.h"
#include "game/persistence/KvFileManager.h"
#include "game/persistence/ProfileJson.h"
#include "game/persistence/SecuritySettings.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

namespace kvtest {
namespace {

using nlohmann::json;

// Uses two temporary directories, one for the player's saves and one for shipped content. SetUp
// fills the content one, but it takes effect only when a test calls UseTestContent. The clock, the
// paths, the settings and the record cache are shared by the whole process, so SetUp and TearDown
// have to stay in step: whatever one changes, the other puts back.
class ProfileFileTest : public ProfileTest {
  protected:
    testsupport::TempDir data;
    testsupport::TempDir content;
    // The clock is frozen at this value, so the times stamped during a load or a save can be
    // compared exactly. It differs from both times that Record puts in a header, which is how a
    // test tells a fresh stamp from a stored time.
    const kv::DateTime now = kv::DateTime(2031, 12, 31, 23, 59, 58, 250);

    // The base goes first because it loads the catalog, which the profiles below are built from.
    // The two files are copied rather than used in place, so a test can point the engine at its
    // own content without touching the real folder.
    void SetUp() override {
        ProfileTest::SetUp();
        std::filesystem::create_directories(content.File("config"));
        std::filesystem::create_directories(content.File("data"));
        std::filesystem::copy_file(std::string(KV_CONTENT_DIR) + "/config/security.json",
                                   content.File("config/security.json"));
        std::filesystem::copy_file(std::string(KV_CONTENT_DIR) + "/data/userData.bytes",
                                   content.File("data/userData.bytes"));
        engine::Paths::SetDataDir(data.Path());
        // Has to follow SetDataDir, because a security.json in the data directory overrides the
        // content values. The keys loaded here decide whether a save file can be read back.
        kv::SecuritySettings::Reload();
        KvFileManager::ClearCache();
        kv::RegisterKvFileBodyType<UserData>();
        kv::Clock::Freeze(now);
    }

    // Drops the cached records and points clock, paths and content back at their normal sources.
    // The settings are reloaded after the paths are reset, otherwise the next test would run with
    // values read from this test's directories.
    void TearDown() override {
        KvFileManager::ClearCache();
        kv::Clock::UseSystem();
        engine::Paths::Reset();
        engine::Resources::SetContentDir(KV_CONTENT_DIR);
        kv::SecuritySettings::Reload();
        ProfileTest::TearDown();
    }

    // The shipped default of this test's content folder (the catalog was loaded from the real one).
    void UseTestContent() {
        // The settings read config/security.json from the content directory, so they are reloaded
        // right after the switch. SetUp copied that file unchanged, so the keys stay the same and
        // files stored earlier remain readable.
        engine::Resources::SetContentDir(content.Path());
        kv::SecuritySettings::Reload();
    }

    // Wraps a profile in a record with a fixed header. The two times differ in every part down to
    // the milliseconds, 4 and 999, so swapped times or a lost fraction show up in
    // ExpectSameHeader. The profile is taken by value and moved into the body; tests compare
    // against the record's body afterwards.
    static std::shared_ptr<KvFileData> Record(UserData profile) {
        auto record = std::make_shared<KvFileData>(kv::KvFileVersion{1, 4, 2}, "userData",
                                                   kv::KvFileVersionControlType::update,
                                                   kv::KvFileBody::Of(std::move(profile)));
        record->readTime = kv::DateTime(2030, 2, 28, 1, 2, 3, 4);
        record->writeTime = kv::DateTime(2030, 3, 1, 0, 0, 0, 999);
        return record;
    }

    // DataInit is not called, so the optional parts stay absent and the coin amount serves as a
    // marker: it tells which of several files a load took.
    static UserData WithCoins(int coins) {
        UserData p;
        p.SetCoin(coins);
        return p;
    }

    // Gives -1 for an unreadable file, an empty record and a body of another type alike. That
    // cannot be taken for a real amount, since the tests store positive coins and the JSON reader
    // refuses a negative one.
    static int CoinsIn(const std::string& path) {
        auto read = KvFileManager::readKvFileData(path);
        if (!read || !read.Value()) return -1;
        auto profile = read.Value()->fileBody.As<UserData>();
        return profile ? profile->Coin() : -1;
    }

    // Uses EXPECT rather than ASSERT, so one run reports each header field that differs.
    static void ExpectSameHeader(const KvFileData& a, const KvFileData& b) {
        EXPECT_EQ(a.version, b.version);
        EXPECT_EQ(a.fileName, b.fileName);
        EXPECT_EQ(a.versionControlType, b.versionControlType);
        EXPECT_EQ(a.readTime, b.readTime);
        EXPECT_EQ(a.writeTime, b.writeTime);
    }
};

// Goes from record to JSON to text and back, then writes the result a second time. Spot checks on
// the tree come first, because a round trip alone would also pass if writer and reader shared the
// same wrong spelling. In the time, 999 milliseconds appear as 9990000, seven digits that count
// units of 100 nanoseconds.
TEST_F(ProfileFileTest, FullProfileSurvivesTheJsonForm) {
    const auto record = Record(FullProfile());
    auto written = kv::ProfileJson::Write(*record);
    ASSERT_TRUE(written) << written.Error();
    const json& j = written.Value();
    // Readable: plain numbers and flag names as the game spells them.
    EXPECT_EQ(j["profile"]["flag"]["attendanceDay"], 6);
    EXPECT_EQ(j["profile"]["freekickRecord"]["totalEarnCoinsFromLeague"], 5'000'000'000LL);
    EXPECT_EQ(j["header"]["version"], "1.4.2");
    EXPECT_EQ(j["header"]["versionControlType"], "update");
    EXPECT_EQ(j["header"]["writeTime"], "2030-03-01 00:00:00.9990000");

    // Goes through dump so that the text itself is parsed, not just the tree in memory.
    auto read = kv::ProfileJson::Parse(j.dump());
    ASSERT_TRUE(read) << read.Error();
    ExpectSameHeader(*record, *read.Value());
    ExpectSameProfile(*record->fileBody.As<UserData>(), *read.Value()->fileBody.As<UserData>());
    // Compares the whole tree, so it also catches a written field that ExpectSameProfile has no
    // line for.
    EXPECT_EQ(kv::ProfileJson::Write(*read.Value()).Value(), j);
}

// The same profile through encryption and the object graph on disk. The header is compared as
// stored, because reading by path keeps the stored readTime, unlike the load by record name in the
// fallback test below.
TEST_F(ProfileFileTest, FullProfileSurvivesARealFile) {
    const auto record = Record(FullProfile());
    const std::string path = data.File("full.bytes");
    ASSERT_TRUE(KvFileManager::EncryptAndSerialize(path, *record));
    auto read = KvFileManager::readKvFileData(path);
    ASSERT_TRUE(read) << read.Error();
    ExpectSameHeader(*record, *read.Value());
    auto profile = read.Value()->fileBody.As<UserData>();
    ASSERT_TRUE(profile);
    ExpectSameProfile(*record->fileBody.As<UserData>(), *profile);
    EXPECT_EQ(profile->GetFlag("tutorialDone"), 1);
}

// Each case changes one thing in a fresh copy of a tree known to be good, so the error can only
// come from that change. The reader has to answer with the path of the field, including list
// indexes such as singleMissionState[1].
TEST_F(ProfileFileTest, JsonReaderNamesTheFieldItRefuses) {
    const json good = kv::ProfileJson::Write(*Record(FullProfile())).Value();
    struct Case {
        const char* change;
        std::function<void(json&)> apply;
        const char* error;
    };
    // The error texts are matched as substrings, so an entry may stop early: the overflow case
    // asks just for the path. Its value, 1 shifted left by 40, is 1,099,511,627,776 and does not
    // fit a 32-bit int. Level 16 is refused while the 9 of the full profile passes, and the
    // experience of 100000000 is refused where 4321 passes. The index 0 and 1 cases need the full
    // profile's lists to be filled.
    const Case cases[] = {
        {"missing header field", [](json& j) { j["header"].erase("fileName"); }, "header.fileName: missing"},
        {"missing profile field", [](json& j) { j["profile"].erase("coin"); }, "profile.coin: missing"},
        {"unknown top field", [](json& j) { j["extra"] = 1; }, "extra: unknown field"},
        {"unknown nested field", [](json& j) { j["profile"]["playerStat"]["speed"] = 1; },
         "profile.playerStat.speed: unknown field"},
        {"string for a number", [](json& j) { j["profile"]["bucks"] = "12"; },
         "profile.bucks: expected an integer"},
        {"fraction for an integer", [](json& j) { j["profile"]["level"] = 1.5; },
         "profile.level: expected an integer"},
        {"negative currency", [](json& j) { j["profile"]["coin"] = -1; }, "profile.coin: -1 is outside"},
        {"level above the top", [](json& j) { j["profile"]["level"] = 16; }, "profile.level: 16 is outside"},
        {"int overflow", [](json& j) { j["profile"]["version"] = 1LL << 40; }, "profile.version:"},
        {"experience a level cannot hold", [](json& j) { j["profile"]["exp"] = 100000000; },
         "profile.exp: 100000000 is beyond"},
        {"bad version", [](json& j) { j["header"]["version"] = "1.x"; }, "header.version: '1.x'"},
        {"unknown control type", [](json& j) { j["header"]["versionControlType"] = "merge"; },
         "header.versionControlType: unknown type 'merge'"},
        {"time without ticks", [](json& j) { j["header"]["readTime"] = "2030-01-01 00:00:00"; },
         "header.readTime: expected"},
        {"list of the wrong kind", [](json& j) { j["profile"]["purchasedItemList"][0] = 3; },
         "profile.purchasedItemList[0]: expected a string"},
        {"mission state field",
         [](json& j) { j["profile"]["missionDailyData"]["singleMissionState"][1].erase("isPaid"); },
         "profile.missionDailyData.singleMissionState[1].isPaid: missing"},
        {"flag of the wrong kind", [](json& j) { j["profile"]["flag"]["tutorialDone"] = true; },
         "profile.flag.tutorialDone: expected an integer"},
    };
    for (const Case& c : cases) {
        // A copy for each round; applying the changes to one shared tree would leave the earlier
        // errors in it.
        json j = good;
        c.apply(j);
        auto read = kv::ProfileJson::Read(j);
        ASSERT_FALSE(read) << c.change;
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << c.change << ": " << read.Error();
        // The message has to stay on one line, even where it quotes a value from the input.
        EXPECT_EQ(read.Error().find('\n'), std::string::npos) << c.change;
    }
    // Parse takes text and Read takes a tree, so text that breaks off is reported by Parse, as an
    // error result and not as an exception.
    EXPECT_NE(kv::ProfileJson::Parse("{ \"header\": ").Error().find("not JSON"), std::string::npos);
    // Absent optional parts are null, and null reads back as absent.
    json j = good;
    j["profile"]["flag"] = nullptr;
    auto read = kv::ProfileJson::Read(j);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_FALSE(read.Value()->fileBody.As<UserData>()->flag);
}

// Puts 111 coins in the intact main record and 222 in the backup. Each damaged form of the main
// file must therefore yield 222, and a result of 111 would mean that damaged bytes had been
// accepted.
TEST_F(ProfileFileTest, BrokenMainFileFallsBackToTheBackupProfile) {
    UseTestContent();
    const std::string good = Stored(*Record(WithCoins(111)));
    struct Damage {
        const char* name;
        std::optional<std::string> bytes;
    };
    std::string padded = good;
    // Size minus 9 is the last byte of the next-to-last 8-byte block: in a file of 64 bytes it is
    // index 55, in the block from 48 to 55. The length does not change, so a length check cannot
    // catch this damage.
    padded[padded.size() - 9] ^= 0x5A;
    // For a file of 64 bytes, the truncated form keeps 61, which is not a whole number of blocks,
    // and the cut one keeps 56, which is whole but lacks the final block. The last entry is
    // enciphered properly and fails later, when its content turns out to be no object graph.
    const Damage damages[] = {
        {"missing", std::nullopt},
        {"truncated", good.substr(0, good.size() / 8 * 8 - 3)},
        {"cut at a block", good.substr(0, good.size() - 8)},
        {"wrongly padded", padded},
        {"undecodable", EncipheredPlain("no object graph in here")},
    };
    // The cache is cleared first, or the record from the round before could answer without any
    // file being read. Removing the main file makes the missing case real, and rewriting the
    // backup keeps a round independent of what the previous one left.
    for (const Damage& d : damages) {
        KvFileManager::ClearCache();
        std::filesystem::remove(KvFileManager::MainFilePath("userData"));
        if (d.bytes) WriteFile(KvFileManager::MainFilePath("userData"), *d.bytes);
        WriteFile(KvFileManager::BackupFilePath("userData"), Stored(*Record(WithCoins(222))));
        auto profile = KvFileManager::readFileBodyT<UserData>("userData");
        ASSERT_TRUE(profile) << d.name;
        EXPECT_EQ(profile->Coin(), 222) << d.name;
        // The record was stored with a readTime in 2030, so finding the frozen time here shows
        // that the load stamps the record it hands out.
        EXPECT_EQ(KvFileManager::GetKvFileData("userData")->readTime, now) << d.name;
    }
    // A record of another type does read, so the chain stops at it: the profile's owner sees no
    // profile there and must go on to the backup itself.
    KvFileManager::ClearCache();
    WriteFile(KvFileManager::MainFilePath("userData"), Stored(*Tagged("main")));
    EXPECT_FALSE(KvFileManager::readFileBodyT<UserData>("userData"));
    // The backup read here is the one written in the last round of the loop, hence the 222 again.
    auto backup = KvFileManager::readFileBodyFromBackup("userData").As<UserData>();
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->Coin(), 222);
}

// Follows the files through two saves. With D coins in the shipped default, the first save puts D
// + 5 in the main file and makes no backup, as there was no earlier main file to keep. The second
// puts D + 12 in the main file and leaves D + 5 in the backup. The copy file must be gone after
// each save.
TEST_F(ProfileFileTest, FirstAndSecondSaveOfTheShippedProfile) {
    UseTestContent();
    const std::string main = KvFileManager::MainFilePath("userData");
    const std::string backup = KvFileManager::BackupFilePath("userData");
    const std::string copy = KvFileManager::CopyFilePath("userData");

    auto profile = KvFileManager::readFileBodyT<UserData>("userData");
    ASSERT_TRUE(profile) << "the shipped default loads on a first start";
    profile->DataInit();
    profile->SetCoin(profile->Coin() + 5);
    profile->SetFlag("tutorialDone", 1);
    // Takes just the name: what gets written is the cached record, and profile points into that
    // record's body. That is why the edits above reach the file without being handed over.
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(CoinsIn(main), profile->Coin());
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_FALSE(std::filesystem::exists(copy));
    const int first = profile->Coin();

    profile->SetCoin(first + 7);
    KvFileManager::writeCacheFile("userData");
    EXPECT_EQ(CoinsIn(main), first + 7);
    EXPECT_EQ(CoinsIn(backup), first);
    EXPECT_FALSE(std::filesystem::exists(copy));

    // The next run takes the main file, completed profile and all.
    KvFileManager::ClearCache();
    // With the cache empty this is a new object read from disk, so the comparison with the old
    // pointer is a real one.
    auto again = KvFileManager::readFileBodyT<UserData>("userData");
    ASSERT_TRUE(again);
    ExpectSameProfile(*profile, *again);
    EXPECT_EQ(KvFileManager::GetKvFileData("userData")->writeTime, now);
}

// Reads both sides from the real folders, not from the test's copies. Comparing whole trees means
// that a field added to the profile has to appear in the JSON source and in the built file
// together.
TEST_F(ProfileFileTest, ShippedDefaultMatchesItsJson) {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/tools/defaults/userData.json");
    // Checked before parsing, so a source that cannot be opened is reported as such and not as a
    // parse exception.
    ASSERT_TRUE(in);
    const json source = json::parse(in);
    auto shipped = KvFileManager::readKvFileData(std::string(KV_CONTENT_DIR) + "/data/userData.bytes");
    ASSERT_TRUE(shipped) << shipped.Error();
    auto written = kv::ProfileJson::Write(*shipped.Value());
    ASSERT_TRUE(written) << written.Error();
    EXPECT_EQ(written.Value(), source) << "run tools/make_default_profile.sh after editing the JSON";

    // It is a start the completion can finish: owned and worn defaults, missions, offers, seeds.
    auto profile = shipped.Value()->fileBody.As<UserData>();
    // Runs after the comparison above, because DataInit adds to the profile and the file has to be
    // compared as shipped.
    profile->DataInit();
    EXPECT_EQ(profile->Level(), 0);
    EXPECT_TRUE(profile->GetEquippedItemOf(ItemType::Ball));
    EXPECT_TRUE(profile->missionDailyData && profile->dailyRandomCardData);
    EXPECT_NE(profile->deckNormalRandomSeed, 0);
}

}  // namespace
}  // namespace kvtest
