// The cipher settings: content values, the data directory's override, and damaged files.
#include "game/persistence/SecuritySettings.h"

#include <gtest/gtest.h>

#include "KvFileFixture.h"

namespace kvtest {
namespace {

using kv::SecuritySettings;

// Settings are built in three layers: the built-in values, then config/security.json of the
// content directory, then security.json of the data directory. A later layer replaces just the
// keys it names, and a damaged one is dropped whole while the others still count.
class SecuritySettingsLoad : public KvFileFixture {
  protected:
    // Loads with the override `json` in the data directory and returns what went to stderr.
    std::string LoadWith(const std::string& json, SecuritySettings& out) {
        // The capture is opened after the file is written and closed right after Load, so the
        // returned text comes from the load alone.
        data.Write("security.json", json);
        ::testing::internal::CaptureStderr();
        out = SecuritySettings::Load();
        return ::testing::internal::GetCapturedStderr();
    }
};

// The empty error output matters as well: having no override in the data directory is the normal
// case and is not reported.
TEST_F(SecuritySettingsLoad, ContentGivesTheShippedValues) {
    ::testing::internal::CaptureStderr();
    const SecuritySettings loaded = SecuritySettings::Load();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(loaded.encryptKey1, "b7$w!9k+");
    EXPECT_EQ(loaded.encryptKey2, "q2*h#5v&");
    EXPECT_EQ(loaded.prefSeedWord, "meadowlark");
}

// The second key is not named in the override, so it keeps the content value.
TEST_F(SecuritySettingsLoad, OverrideReplacesTheKeysItNames) {
    SecuritySettings loaded;
    EXPECT_EQ(LoadWith(R"({"encryptKey1": "Zz09Yy18", "prefSeedWord": "kestrel"})", loaded), "");
    EXPECT_EQ(loaded.encryptKey1, "Zz09Yy18");
    EXPECT_EQ(loaded.encryptKey2, "q2*h#5v&");
    EXPECT_EQ(loaded.prefSeedWord, "kestrel");
}

TEST_F(SecuritySettingsLoad, DamagedOverrideIsReportedOnOneLineAndIgnoredWhole) {
    // Keys must be 8 characters long, so 5 and 9 both fail. The misspelt name differs just in a
    // lower-case k and counts as unknown. The last key has 8 characters, but its accented letter
    // takes two bytes in UTF-8, which makes 9. Several entries also carry a valid first key, which
    // must not be applied either.
    const char* damaged[] = {
        "{ not json",
        R"(["encryptKey1"])",
        R"({"encryptKey1": "Zz09Yy18", "encryptKey2": "short"})",
        R"({"encryptKey1": "Zz09Yy18", "encryptKey2": "nine char"})",
        R"({"encryptKey1": 12345678})",
        R"({"prefSeedWord": ""})",
        R"({"encryptKey1": "Zz09Yy18", "encryptkey2": "Zz09Yy18"})",
        "{\"encryptKey1\": \"Zz09Yy1\\u00e9\"}",
    };
    for (const char* json : damaged) {
        SCOPED_TRACE(json);
        SecuritySettings loaded;
        const std::string err = LoadWith(json, loaded);
        // A default-constructed object holds the built-in values, and the shipped content has the
        // same ones, so equality here means that nothing of the override got through.
        EXPECT_EQ(loaded, SecuritySettings());
        EXPECT_NE(err.find(data.File("security.json")), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// The first key in the content file is well formed, but the number given for the second spoils the
// whole layer. The override is independent of that and still supplies its seed word.
TEST_F(SecuritySettingsLoad, DamagedContentFallsBackToTheBuiltInValues) {
    content.Write("config/security.json", R"({"encryptKey1": "Zz09Yy18", "encryptKey2": 7})");
    data.Write("security.json", R"({"prefSeedWord": "kestrel"})");
    ::testing::internal::CaptureStderr();
    const SecuritySettings loaded = SecuritySettings::Load();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("content/config/security.json"), std::string::npos) << err;
    EXPECT_EQ(loaded.encryptKey1, "b7$w!9k+");
    EXPECT_EQ(loaded.prefSeedWord, "kestrel");
}

// Stores a record, changes the key, then changes it back. A file can be read only with the key it
// was written with, and nothing converts old files, so the first record fails in between and is
// readable again at the end.
TEST_F(SecuritySettingsLoad, SaveFilesFollowTheKeyInForce) {
    const std::string stored = Stored(*Tagged("old key"));
    data.Write("security.json", R"({"encryptKey1": "Zz09Yy18"})");
    // Writing the override is not enough: the codec works with the settings loaded last, so each
    // change of the file needs a reload.
    SecuritySettings::Reload();
    EXPECT_FALSE(kv::KvFileCodec::DecodeRecord(View(stored)));
    const std::string restored = Stored(*Tagged("new key"));
    EXPECT_EQ(FromOf(kv::KvFileCodec::DecodeRecord(View(restored)).Value()), "new key");
    std::filesystem::remove(data.File("security.json"));
    SecuritySettings::Reload();
    EXPECT_EQ(FromOf(kv::KvFileCodec::DecodeRecord(View(stored)).Value()), "old key");
}

}  // namespace
}  // namespace kvtest
