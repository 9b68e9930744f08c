/*
 * Checks the language picker from opening to closing. Activating it lights the entry of the
 * current language, and choosing an entry switches the localisation tables, redraws the texts and
 * the options panel, saves the settings and closes the picker. The fixture supplies a settings
 * object set to korean and a fake options panel, and the picker is built inactive so that each
 * test decides when it opens. Further tests cover a picker that is also a screen, one whose tag
 * keeps it open, and one that runs without settings.
 */
#include <string>
#include <vector>

#include "GameUITestSupport.h"
#include "game/core/KvObject.h"
#include "game/ui/LanSelectUI.h"
#include "game/ui/LocalizeFormat.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::ui::Image;

// Stands in for the options panel, which shows the chosen language's name.
class FakeOptionUI : public engine::Component {
  public:
    // Holds the language in force at each redraw, so a test can check the order of events as well
    // as the number of calls.
    std::vector<std::string> redrawnIn;
    void UpdateUI() { redrawnIn.push_back(l10n::Language()); }
};

// Counts the calls to Quit and still passes them on to KvObject, so the screen really closes.
class RecordingScreen : public KvObject {
  public:
    int quits = 0;
    void Quit() override {
        ++quits;
        KvObject::Quit();
    }
};

class LanSelectUITest : public gameuitest::GameUITest {
  protected:
    void SetUp() override {
        GameUITest::SetUp();
        // Registered under the name OptionUI, the fake and its UpdateUI can be reached by code
        // that knows the panel only by that name.
        engine::TypeRegistry::Instance()
            .Register<FakeOptionUI>("OptionUI")
            .Method("UpdateUI", &FakeOptionUI::UpdateUI);
        settings = MakeSettings();
        settings->language = "korean";
        options = GameObject::Create("OptionUI")->AddComponent<FakeOptionUI>();
    }
    // A picker with entries for english, korean and japanese, made inactive so a test can open it.
    LanSelectUI* MakePicker(const std::string& tag = "Untagged") {
        GameObject* go = GameObject::Create("lanSelect");
        go->SetTag(tag);
        go->SetActive(false);
        auto* picker = go->AddComponent<LanSelectUI>();
        for (const char* id : {"english", "korean", "japanese"}) {
            GameObject* entry = GameObject::Create(id);
            entry->transform()->SetParent(go->transform(), false);
            picker->lanEntity.push_back({id, entry->AddComponent<Image>()});
        }
        return picker;
    }
    static std::vector<float> Alphas(const LanSelectUI* picker) {
        std::vector<float> out;
        for (const auto& e : picker->lanEntity) out.push_back(e.bgImage->color.a);
        return out;
    }
    SettingData* settings = nullptr;
    FakeOptionUI* options = nullptr;
};

TEST_F(LanSelectUITest, OpeningLightsTheChosenLanguage) {
    LanSelectUI* picker = MakePicker();
    picker->gameObject()->SetActive(true);
    // The settings say korean, the second entry, so that one is fully opaque and the others are
    // dimmed to 0.1.
    EXPECT_EQ(Alphas(picker), (std::vector<float>{0.1f, 1, 0.1f}));
    EXPECT_EQ(options->redrawnIn.size(), 1u);
}

TEST_F(LanSelectUITest, ChoosingSwitchesEverythingClosesAndSaves) {
    GameObject* label = GameObject::Create("label");
    label->AddComponent<engine::ui::Text>();
    label->AddComponent<KvLocalizeFormat>()->key = "yes";
    Frames(1);
    LanSelectUI* picker = MakePicker();
    picker->gameObject()->SetActive(true);

    // As a button bound in content calls it.
    const auto* select = engine::TypeRegistry::Instance().FindMethod(*picker, "ButtonAct_Select");
    ASSERT_NE(select, nullptr);
    // Going through the registry also checks that the method is registered and accepts its
    // argument as a generic Value.
    select->invoke(*picker, {engine::Value("japanese")});

    EXPECT_EQ(settings->language, "japanese");
    EXPECT_EQ(l10n::Language(), "japanese");
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, "はい");
    EXPECT_EQ(Alphas(picker), (std::vector<float>{0.1f, 0.1f, 1}));
    EXPECT_EQ(options->redrawnIn.back(), "japanese") << "the options panel redraws after the switch";
    EXPECT_FALSE(picker->gameObject()->ActiveSelf()) << "the picker closes";
    EXPECT_EQ(engine::Prefs::GetString("language", ""), "japanese") << "closing saves the settings";
}

TEST_F(LanSelectUITest, AScreenClosesThroughItsLifecycleAndAnExceptedOneStays) {
    LanSelectUI* picker = MakePicker();
    auto* screen = picker->gameObject()->AddComponent<RecordingScreen>();
    picker->gameObject()->SetActive(true);
    picker->ButtonAct_Select("english");
    // A picker that shares its object with a KvObject closes through Quit, and exactly once.
    EXPECT_EQ(screen->quits, 1);
    EXPECT_FALSE(picker->gameObject()->ActiveSelf());

    // This picker differs from the first in its tag and in having no screen component. It stays
    // open, yet the language still switches.
    LanSelectUI* kept = MakePicker("GOPExcept");
    kept->gameObject()->SetActive(true);
    kept->ButtonAct_Select("korean");
    EXPECT_TRUE(kept->gameObject()->ActiveSelf());
    EXPECT_EQ(l10n::Language(), "korean");
}

TEST_F(LanSelectUITest, WithoutSettingsThePickerFollowsTheTables) {
    // With the settings object gone, the picker has to take the current language from the
    // localisation tables.
    engine->DestroyImmediate(settings->gameObject());
    LanSelectUI* picker = MakePicker();
    l10n::SetLanguage("english");
    picker->gameObject()->SetActive(true);
    EXPECT_EQ(Alphas(picker), (std::vector<float>{1, 0.1f, 0.1f}));
    picker->ButtonAct_Select("korean");
    EXPECT_EQ(l10n::Language(), "korean");
    EXPECT_FALSE(engine::Prefs::HasKey("language")) << "nothing to save";
}

}  // namespace
