/*
 * Covers three small pieces that share no state: a manager object created on demand, a settings
 * component built from scene JSON, and the table of flag codes. The first two need the engine from
 * the fixture, while the flag checks are plain functions and run without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/ICloudManager.h"
#include "game/persistence/KvSetting.h"
#include "game/persistence/SettingDataFlagCode.h"
#include "game/persistence/SettingDataTypes.h"
#include "platform/engine/ContentLoader.h"
#include "support/EngineFixture.h"

namespace {

class SettingHolders : public testsupport::EngineTest {};

TEST_F(SettingHolders, CloudManagerIsMadeOnFirstUseAndPassesLogsOn) {
    ICloudManager* manager = ICloudManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Name(), "ICloudManager");
    EXPECT_EQ(ICloudManager::GetInstance(), manager);
    manager->SetLog("before a callback is set");  // nothing to call

    std::vector<std::pair<std::string, bool>> got;
    // The second argument tells whether there is any text: "saved" arrives with true, the empty
    // string with false.
    manager->selectAction = [&](const std::string& text, bool hasText) { got.emplace_back(text, hasText); };
    manager->SetLog("saved");
    manager->SetLog("");
    // This adds nothing to the list: only the two SetLog calls reach the callback.
    manager->GetStringIOS("key");
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"saved", true}, {"", false}}));

    engine->Destroy(manager->gameObject());
    ICloudManager* next = ICloudManager::GetInstance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(engine->Find("ICloudManager"), next->gameObject()) << "a new one after the old one went";
}

TEST_F(SettingHolders, KvSettingDataLoadsFromContent) {
    // The JSON names its component by type, so the types must be registered before BuildObjects
    // meets that name.
    RegisterSettingTypes();
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "S", "components": [
        {"type": "KvSetting", "settingData": {"enableMusic": true, "musicVolume": 0.8, "controlType": "ScreenTilt"}}]}]})"),
                                  "scenes/test.json", engine->ActiveScene());
    KvSetting* s = KvSetting::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->settingData.enableMusic);
    // The JSON has no enableSound, so the field keeps its default.
    EXPECT_FALSE(s->settingData.enableSound);
    EXPECT_EQ(s->settingData.musicVolume, 0.8f);
    EXPECT_EQ(s->settingData.controlType, KvControlType::ScreenTilt);
}

TEST(FlagCodes, NamesValuesAndSprites) {
    EXPECT_EQ(FlagCodeName(FlagCodeEnum::undefined), "undefined");
    // "and" is a reserved word in C++, hence the underscore in the enumerator; the name leaves it
    // out.
    EXPECT_EQ(FlagCodeName(FlagCodeEnum::and_), "and");
    EXPECT_EQ(static_cast<int>(FlagCodeEnum::kor), 47);
    EXPECT_EQ(static_cast<int>(FlagCodeEnum::uzb), 91);
    for (int i = 0; i < kFlagCodeCount; ++i) {
        const auto code = static_cast<FlagCodeEnum>(i);
        EXPECT_EQ(FlagCodeFromName(FlagCodeName(code)), code) << i;
    }
    // A value just past uzb has no name and gives an empty string, and an unknown name gives an
    // empty result instead of the undefined code.
    EXPECT_EQ(FlagCodeName(static_cast<FlagCodeEnum>(92)), "");
    EXPECT_FALSE(FlagCodeFromName("indonesia"));
    EXPECT_EQ(FlagSpritePath("kor"), "flag/tex-flag-kor");
    EXPECT_TRUE(IsNoFlag(""));
    EXPECT_TRUE(IsNoFlag("undefined"));
    EXPECT_FALSE(IsNoFlag("usa"));
}

}  // namespace
