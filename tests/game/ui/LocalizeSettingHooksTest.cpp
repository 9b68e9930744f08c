/*
 * Checks that loading settings reaches both the translation tables and a second set of hooks
 * chained behind LocalizeSettingHooks. The recorder stands at the end of the chain and stores the
 * values it receives, while a live label shows that the switch also redraws text.
 */
#include <string>
#include <vector>

#include "GameUITestSupport.h"
#include "game/ui/LocalizeFormat.h"
#include "game/ui/LocalizeSettingHooks.h"
#include "platform/ui/Text.h"

namespace {

struct RecordingHooks : SettingHooks {
    std::vector<std::string> languages;
    std::vector<float> volumes;
    void SetLanguage(const std::string& code) override { languages.push_back(code); }
    void SetMusicVolume(float volume) override { volumes.push_back(volume); }
};

class LocalizeSettingHooksTest : public gameuitest::GameUITest {};

TEST_F(LocalizeSettingHooksTest, LoadingTheSettingsSwitchesTheTablesAndPassesTheRestOn) {
    RecordingHooks audio;
    LocalizeSettingHooks hooks(&audio);
    SetSettingHooks(&hooks);
    engine::GameObject* label = engine::GameObject::Create("label");
    label->AddComponent<engine::ui::Text>();
    label->AddComponent<KvLocalizeFormat>()->key = "bucks";
    Frames(1);

    // The values are stored before MakeSettings because creating the settings loads them, and that
    // load is what calls the hooks.
    engine::Prefs::SetString("language", "korean");
    engine::Prefs::SetFloat("musicVolume", 0);
    SettingData* settings = MakeSettings();
    EXPECT_EQ(l10n::Language(), "korean");
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, "벅스");
    EXPECT_EQ(audio.languages, std::vector<std::string>{"korean"});
    EXPECT_EQ(audio.volumes, std::vector<float>{0});

    settings->language = "japanese";
    // Assigning the field alone is not what is tested: the new language is saved first, so that
    // the load reads it back and passes it through the hooks.
    settings->SaveSetting();
    settings->LoadSetting();
    EXPECT_EQ(l10n::Language(), "japanese");
}

}  // namespace
