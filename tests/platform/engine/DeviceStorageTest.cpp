/*
 * Checks what the engine keeps on disk and reads from its surroundings: typed preferences, the
 * data directory, the system language and whole-file writes. The preference tests share a fixture
 * that keeps prefs.json in a temporary directory, and they call Prefs::Reload so that the next
 * read shows what reached the file rather than what was in memory. The remaining tests use no
 * fixture and set the paths or environment variables they need themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/FileUtil.h"
#include "platform/engine/Language.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class DeviceStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory must be set before the reload, which reads prefs.json from it.
        Paths::SetDataDir(dir.Path());
        Prefs::Reload();
    }
    void TearDown() override {
        Paths::Reset();
        Prefs::Reload();
    }
    testsupport::TempDir dir;
};

TEST_F(DeviceStorage, PreferencesAreTypedAndSurviveAReload) {
    Prefs::SetInt("level", 7);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("lang", "Korean");
    // Set and deleted before the reload, so its absence afterwards shows that the deletion reached
    // the file too.
    Prefs::SetString("level2", "x");
    Prefs::DeleteKey("level2");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("lang"), "Korean");
    EXPECT_FALSE(Prefs::HasKey("level2"));
    EXPECT_EQ(Prefs::GetInt("lang", -1), -1) << "another type reads as the default";
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    // Text replaces the number stored under the same key, so the integer read gives its default 3
    // and not the old 7.
    Prefs::SetString("level", "now text");
    EXPECT_EQ(Prefs::GetInt("level", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(Prefs::FilePath() + ".tmp"));
    Prefs::DeleteAll();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(DeviceStorage, DamagedPreferencesFallBackToDefaultsAndAreKeptAside) {
    // Four kinds of damage: text that does not parse, an entry with a value of the wrong type, an
    // entry that is a bare number, and a root that is an array.
    for (const char* bad : {"{not json", R"({"a": {"int": "seven"}})", R"({"a": 5})", "[1,2]"}) {
        dir.Write("prefs.json", bad);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("a", 42), 42) << bad;
        bool keptAside = false;
        for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
            if (e.path().filename().string().rfind("prefs.json.bad-", 0) == 0) {
                // The copy must hold the damaged text unchanged. It is then removed so that the
                // next round can only find its own.
                keptAside = FileUtil::ReadAll(e.path().string()) == std::string(bad);
                std::filesystem::remove(e.path());
            }
        }
        EXPECT_TRUE(keptAside) << bad;
        Prefs::SetInt("a", 1);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("a"), 1);
    }
}

TEST_F(DeviceStorage, ABatchWritesItsChangesOnceWhenTheOutermostCloses) {
    Prefs::SetInt("kept", 1);
    const auto before = FileUtil::ReadAll(Prefs::FilePath());
    // Without this stop, a missing file would make both later reads empty, and they would compare
    // as equal.
    ASSERT_TRUE(before);
    {
        const Prefs::Batch outer;
        Prefs::SetInt("a", 2);
        {
            const Prefs::Batch inner;
            Prefs::SetString("b", "x");
            Prefs::DeleteKey("kept");
        }
        EXPECT_EQ(FileUtil::ReadAll(Prefs::FilePath()), before) << "an inner batch does not write";
        EXPECT_EQ(Prefs::GetInt("a"), 2) << "reads see the change at once";
    }
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Prefs::GetString("b"), "x");
    EXPECT_FALSE(Prefs::HasKey("kept"));
    // After the batch, changes are written at once again.
    Prefs::SetInt("c", 3);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("c"), 3);
}

TEST(Paths, EnvironmentAndXdgOrder) {
    testsupport::TempDir dir;
    Paths::Reset();
    setenv("SOCCER_DATA_DIR", dir.File("env").c_str(), 1);
    // This variable is used as it stands, while XDG_DATA_HOME and HOME below get a subdirectory
    // added.
    EXPECT_EQ(Paths::DataDir(), dir.File("env"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("env")));
    Paths::Reset();
    unsetenv("SOCCER_DATA_DIR");
    setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
    EXPECT_EQ(Paths::DataDir(), dir.File("xdg/soccer-swipe"));
    Paths::Reset();
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(Paths::DataDir(), dir.File(".local/share/soccer-swipe"));
    // HOME is still set here, so this shows that an explicit directory wins over the environment.
    Paths::SetDataDir(dir.File("flag"));
    EXPECT_EQ(Paths::DataDir(), dir.File("flag"));
    Paths::Reset();
}

TEST(Language, FromLocaleAndOverride) {
    struct {
        const char* text;
        SystemLanguage lang;
    } cases[] = {{"ko_KR.UTF-8", SystemLanguage::Korean}, {"ja_JP", SystemLanguage::Japanese},
                 {"en_US.UTF-8", SystemLanguage::English}, {"ko", SystemLanguage::Korean},
                 {"Japanese", SystemLanguage::Japanese},  {"xx_YY", SystemLanguage::Unknown}};
    for (auto& c : cases) EXPECT_EQ(Language::FromLocale(c.text), c.lang) << c.text;
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Language::System(), SystemLanguage::Japanese);
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Language::System(), SystemLanguage::English);
    // LC_ALL still gives English at this point, so Korean can only come from the override.
    EXPECT_TRUE(Language::SetOverride("ko"));
    EXPECT_EQ(Language::System(), SystemLanguage::Korean);
    EXPECT_FALSE(Language::SetOverride("klingon"));
    Language::ClearOverride();
    unsetenv("LC_ALL");
}

TEST(FileUtil, AtomicWriteReplacesWholeFile) {
    testsupport::TempDir dir;
    const std::string p = dir.File("f.txt");
    ASSERT_TRUE(FileUtil::WriteAtomic(p, "first version"));
    // The second text is shorter on purpose: overwriting in place would leave "2irst version".
    ASSERT_TRUE(FileUtil::WriteAtomic(p, "2"));
    EXPECT_EQ(FileUtil::ReadAll(p), "2");
    EXPECT_FALSE(FileUtil::WriteAtomic(dir.File("no/such/dir/f"), "x"));
    EXPECT_FALSE(FileUtil::ReadAll(dir.File("missing")).has_value());
}

}  // namespace
