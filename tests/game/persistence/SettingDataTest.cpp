/*
 * Checks how the settings object fills itself from the preference store, writes itself back, and
 * passes the language, music volume and frame settings on. The fixture supplies an empty store, a
 * Korean device and a clock stopped at 2024-03-01 12:00:00, so the expected defaults are fixed.
 * Settings live only once the start flag has been passed, which is why PassStartFlag comes before
 * MakeSettings. Results are read from three places: the object's fields, the recording hooks and
 * the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SettingsFixture.h"
#include "game/persistence/SettingDataSeed.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/FileUtil.h"

using engine::SystemLanguage;
using engine::Prefs::GetInt;
using engine::Prefs::HasKey;

namespace {

class SettingDataTest : public testsupport::SettingsTest {};

TEST_F(SettingDataTest, FirstStartOnAKoreanDeviceWithNoPreferences) {
    PassStartFlag();
    SettingData* s = MakeSettings();
    ASSERT_EQ(SettingData::Instance(), s);

    EXPECT_EQ(s->language, "korean");
    EXPECT_EQ(s->nationFlagCode, "kor");
    EXPECT_EQ(s->musicVolume, 1.f);
    EXPECT_EQ(s->effectVolume, 1.f);
    EXPECT_EQ(s->fps, 60);
    EXPECT_EQ(s->tipEnable, 1);
    EXPECT_EQ(s->vSyncEnable, 1);
    EXPECT_EQ(s->controlType, "drag");
    EXPECT_EQ(s->sensitive, 1.f);
    EXPECT_EQ(s->socialLogin, 0);
    EXPECT_EQ(s->tutorialStep, 0);
    EXPECT_EQ(s->ReviewShowCount(), 0);
    // A day in the past: the free deck, the free redraw and the daily refresh are all due at once.
    EXPECT_EQ(s->lastRewardsAdsDeckNorTime, "2024-02-29 12:00:00");
    EXPECT_EQ(s->lastRewardsAdsRefreshTime, "2024-02-29 12:00:00");
    EXPECT_EQ(s->dailyRefreshTime, "2024-02-29 12:00:00");
    // One day before the frozen clock is 29 February, because 2024 is a leap year. Comparing the
    // dates alone shows that the stored day is over, whatever the hour.
    EXPECT_LT(kv::DateTime::Parse(s->dailyRefreshTime)->Date(), now.Date());

    EXPECT_EQ(hooks.languages, std::vector<std::string>{"korean"});
    // The full volume of 1 reaches the player as 0.5, while the field itself stays at 1.
    EXPECT_EQ(hooks.musicVolumes, std::vector<float>{0.5f});
    EXPECT_EQ(engine->vSyncCount, 1);
    // The engine gets 30 although the fps field holds 60: loading does not apply the field.
    EXPECT_EQ(engine->targetFrameRate, 30);
    // Neither directory holds a security.json at this point, so the hash is taken over the
    // fallback word.
    EXPECT_EQ(s->enter, crypto::Md5(crypto::ToBytes("meadowlark")));
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath())) << "loading writes nothing";
}

TEST_F(SettingDataTest, DeviceLanguageGivesTheLanguageCodeAndTheDefaultFlag) {
    struct Case {
        const char* device;
        const char* code;
        const char* flag;
    };
    // Language code and flag are looked up separately and fall back separately: "zh" gets the
    // english code but still its own flag chn, while "es" has its own code and an undefined flag.
    const Case cases[] = {
        {"fr", "french", "fra"},        {"de", "german", "ger"},        {"it", "italy", "ita"},
        {"ja", "japanese", "jpn"},      {"ko", "korean", "kor"},        {"pt", "portuguese", "por"},
        {"ru", "russian", "rus"},       {"es", "spanish", "undefined"}, {"zh", "english", "chn"},
        {"en", "english", "undefined"},
    };
    for (const auto& c : cases) {
        // A refused override would leave the previous row's language in force, so the test stops
        // here instead of checking the wrong device.
        ASSERT_TRUE(engine::Language::SetOverride(c.device));
        EXPECT_EQ(SettingData::GetLanCodeAtAppStart(), c.code) << c.device;
        EXPECT_EQ(SettingData::GetNationFlagCode(), c.flag) << c.device;
    }
    // A stored language wins over the device's.
    engine::Prefs::SetString("language", "german");
    // The override is still "en" from the last row, so "german" can only come from the store.
    EXPECT_EQ(SettingData::GetLanCodeAtAppStart(), "german");
}

TEST_F(SettingDataTest, SavedSettingsLoadBackInTheNextRun) {
    PassStartFlag();
    SettingData* s = MakeSettings();
    // The values differ from the defaults checked in the first-start test, so a field that was not
    // saved or not loaded shows up as its default, for example fps as 60 instead of 45.
    s->musicVolume = 0;
    s->effectVolume = 0;
    s->fps = 45;
    s->controlType = "tap";
    s->controlSideType = 1;
    s->tipEnable = 0;
    s->vSyncEnable = 0;
    s->language = "english";
    s->sensitive = 1.5f;
    s->socialLogin = 1;
    s->facebookState = 2;
    s->twitterState = 3;
    s->nationFlagCode = "bra";
    s->tutorialStep = 4;
    s->lastRewardsAdsDeckNorTime = "2024-03-01 08:00:00";
    s->lastRewardsAdsRefreshTime = "2024-03-01 09:30:00";
    s->dailyRefreshTime = "2024-03-01 00:00:01";
    s->SaveSetting();
    EXPECT_FALSE(HasKey("reviewShowCount")) << "the review count is not part of SaveSetting";

    // The next run: a new engine reading the store from disk.
    engine.reset();
    // Without rereading the file, the checks below could be met by values still held in memory.
    engine::Prefs::Reload();
    engine = std::make_unique<engine::Engine>();
    // The flag is static and outlives the engine, so it is cleared by hand. The recorder is
    // emptied in place, which keeps the pointer registered in SetUp valid and lets the new run's
    // calls be counted from zero.
    StartFlag::Clear();
    hooks = {};
    PassStartFlag();
    SettingData* t = MakeSettings();
    EXPECT_EQ(t->musicVolume, 0.f);
    EXPECT_EQ(t->effectVolume, 0.f);
    EXPECT_EQ(t->fps, 45);
    EXPECT_EQ(t->controlType, "tap");
    EXPECT_EQ(t->controlSideType, 1);
    EXPECT_EQ(t->tipEnable, 0);
    EXPECT_EQ(t->vSyncEnable, 0);
    EXPECT_EQ(t->language, "english") << "the stored language, not the Korean device's";
    EXPECT_EQ(t->sensitive, 1.5f);
    EXPECT_EQ(t->socialLogin, 1);
    EXPECT_EQ(t->facebookState, 2);
    EXPECT_EQ(t->twitterState, 3);
    EXPECT_EQ(t->nationFlagCode, "bra");
    EXPECT_EQ(t->tutorialStep, 4);
    EXPECT_EQ(t->lastRewardsAdsDeckNorTime, "2024-03-01 08:00:00");
    EXPECT_EQ(t->lastRewardsAdsRefreshTime, "2024-03-01 09:30:00");
    EXPECT_EQ(t->dailyRefreshTime, "2024-03-01 00:00:01");
    EXPECT_EQ(hooks.languages, std::vector<std::string>{"english"});
    EXPECT_EQ(hooks.musicVolumes, std::vector<float>{0.f});
    EXPECT_EQ(engine->vSyncCount, 1) << "the stored vSyncEnable is not applied";
    EXPECT_EQ(engine->targetFrameRate, 30) << "the stored fps is not applied";

    // The guarded times are in the file under hashed names only, and not as readable text.
    const std::string file = *engine::FileUtil::ReadAll(engine::Prefs::FilePath());
    for (const char* hidden : {"dailyRefreshTime", "lastRewardsAdsDeckNorTime", "lastRewardsAdsRefreshTime",
                               "2024-03-01", "meadowlark"})
        EXPECT_EQ(file.find(hidden), std::string::npos) << hidden;
    // The counterpart to the absences above: an unguarded name does appear in plain text, so the
    // search would have found the guarded ones too.
    EXPECT_NE(file.find("nationFlagCode"), std::string::npos);
}

TEST_F(SettingDataTest, SensitivityIsRaisedToHalfAndMusicIsHalfVolumeOrSilent) {
    struct Case {
        float storedSensitive, loadedSensitive;
        float storedMusic, playerVolume;
    };
    // Each row pairs two independent rules. Sensitivity has a floor of 0.5, so 0.2, 0 and -3 all
    // load as 0.5 while 0.7 stays. Music is on or off for the player: a stored 0.3 plays at 0.5
    // just as 1 does, and only 0 is silent.
    const Case cases[] = {
        {0.2f, 0.5f, 1.f, 0.5f}, {0.f, 0.5f, 0.f, 0.f},  {-3.f, 0.5f, 0.3f, 0.5f},
        {0.5f, 0.5f, 1.f, 0.5f}, {0.7f, 0.7f, 0.f, 0.f},
    };
    PassStartFlag();
    SettingData* s = MakeSettings();
    for (const auto& c : cases) {
        engine::Prefs::SetFloat("sensitive", c.storedSensitive);
        engine::Prefs::SetFloat("musicVolume", c.storedMusic);
        // MakeSettings and each earlier row have already sent a volume, and the check below
        // expects exactly one.
        hooks = {};
        s->LoadSetting();
        EXPECT_EQ(s->sensitive, c.loadedSensitive) << c.storedSensitive;
        EXPECT_EQ(s->musicVolume, c.storedMusic) << "the setting itself keeps its stored value";
        EXPECT_EQ(hooks.musicVolumes, std::vector<float>{c.playerVolume}) << c.storedMusic;
    }
}

TEST_F(SettingDataTest, ReviewCountIsWrittenAtOnce) {
    PassStartFlag();
    SettingData* s = MakeSettings();
    s->SetReviewShowCount(3);
    // No SaveSetting comes between the setter and this reload, so the 3 read next must have been
    // written to disk by the setter itself.
    engine::Prefs::Reload();
    EXPECT_EQ(GetInt("reviewShowCount"), 3);
    EXPECT_EQ(s->ReviewShowCount(), 3);
    s->SetReviewShowCount(100);
    EXPECT_EQ(s->ReviewShowCount(), 100);
}

TEST_F(SettingDataTest, OnlyTheFirstSettingsAfterTheStartFlagLive) {
    // A scene opened without the start scene: the settings remove themselves and load nothing.
    MakeSettings("Stray");
    // No frame runs here, so the pending removal has to be carried out by hand before the lookups.
    engine->FlushDestroys();
    EXPECT_EQ(SettingData::Instance(), nullptr);
    EXPECT_EQ(engine->Find("Stray"), nullptr);
    EXPECT_TRUE(hooks.languages.empty());

    PassStartFlag();
    SettingData* first = MakeSettings("First");
    engine->Step(1.f / 60);
    // A second copy made inside a frame is only removed at its end, after its OnEnable has run: it
    // must not load or apply the settings again.
    engine->AddHook(engine::Phase::Update, [this] { MakeSettings("Second"); });
    engine->Step(1.f / 60);
    EXPECT_EQ(SettingData::Instance(), first);
    EXPECT_EQ(engine->Find("Second"), nullptr);
    // The single entry is the first copy's; a second would mean that the extra copy had loaded
    // too.
    EXPECT_EQ(hooks.languages.size(), 1u);
}

TEST_F(SettingDataTest, SeedWordComesFromTheSecuritySettings) {
    EXPECT_EQ(PreferenceSeedWord(), "meadowlark");
    contentDir.Write("config/security.json", R"({"encryptKey1": "b7$w!9k+", "prefSeedWord": "kingfisher"})");
    EXPECT_EQ(PreferenceSeedWord(), "kingfisher");
    dataDir.Write("security.json", R"({"prefSeedWord": "woodpecker"})");
    EXPECT_EQ(PreferenceSeedWord(), "woodpecker") << "the data directory's file overrides the content";
    // Four kinds of damage: broken JSON, a word of the wrong type, an empty word, and a root that
    // is not an object. Each is reported and skipped, and the lookup goes on to the content file
    // instead of dropping straight to the fallback word.
    for (const char* damaged : {"{not json", R"({"prefSeedWord": 7})", R"({"prefSeedWord": ""})", "[]"}) {
        dataDir.Write("security.json", damaged);
        // The capture is started anew for every row, so a message from one row cannot satisfy the
        // next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(PreferenceSeedWord(), "kingfisher") << damaged;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("security"), std::string::npos) << damaged;
    }

    dataDir.Write("security.json", R"({"prefSeedWord": "woodpecker"})");
    PassStartFlag();
    // The settings object takes its word through the same lookup, so the data directory's file
    // decides the hash here as well.
    EXPECT_EQ(MakeSettings()->enter, crypto::Md5(crypto::ToBytes("woodpecker")));
}

}  // namespace
