// The localised components as the designer writes them in scene files, and one language switch
// redrawing every kind of them.
#include <string>

#include <nlohmann/json.hpp>

#include "GameUITestSupport.h"
#include "game/ui/LanSelectUI.h"
#include "game/ui/LocalizeFontReplace.h"
#include "game/ui/LocalizeFontReplaceTextMesh.h"
#include "game/ui/LocalizeFormat.h"
#include "game/ui/LocalizeFormatInverse.h"
#include "game/ui/LocalizeImage.h"
#include "game/ui/LocalizeLink.h"
#include "game/ui/LocalizeMeshReplace.h"
#include "game/ui/LocalizeOnAppStart.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::ui::Text;

// Holds the localised component kinds in one scene. The korean entry scales fonts by 0.8, so the
// price text of size 40 is expected at 32. The sign's KvLocalizeFormat is given no key; the
// authored text "stage" serves as one, as "yes" does for the object named authored. The picker
// starts inactive and names its images by their full path from the root, children that are
// declared after the component referring to them.
const char* kScene = R"({"objects": [
  {"name": "StartFlag", "components": [{"type": "StartFlag"}]},
  {"name": "SettingData", "components": [{"type": "SettingData"}]},
  {"name": "AppData", "components": [{"type": "AppData",
    "localData": [{"localCode": "korean", "font": "fonts/noto-cjk-kr", "defaultFontScale": 0.8}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "price", "components": [{"type": "Text", "text": "x", "fontSize": 40},
                                     {"type": "KvLocalizeFormat", "key": "bucks", "formatString": "{0} 300"},
                                     {"type": "KvFontReplace"}]},
    {"name": "needs", "components": [{"type": "Text"},
                                     {"type": "KvLocalizeFormatInverse", "key": "needLevel", "argString": "5"}]},
    {"name": "authored", "components": [{"type": "Text", "text": "yes"}, {"type": "KvLocalizeOnAppStart"}]},
    {"name": "best", "components": [{"type": "Text"},
                                    {"type": "KvLocalizeLink", "key": ["best", "score"], "linkString": " "}]},
    {"name": "logo", "components": [{"type": "Image"},
      {"type": "LocalizeImage", "defaultSprPath": "logo/en",
       "pairs": [{"lanCode": "korean", "spritePath": "logo/ko"}]}]},
    {"name": "picker", "active": false, "components": [{"type": "LanSelectUI",
      "lanEntity": [{"id": "english", "bgImage": {"object": "Canvas/picker/en"}},
                    {"id": "korean", "bgImage": {"object": "Canvas/picker/ko"}}]}],
     "children": [{"name": "en", "components": [{"type": "Image"}]},
                  {"name": "ko", "components": [{"type": "Image"}]}]}
  ]},
  {"name": "sign", "components": [{"type": "TextMesh", "text": "stage", "font": "fonts/dejavu"},
                                  {"type": "MeshRenderer"},
                                  {"type": "KvLocalizeFormat"},
                                  {"type": "KvFontReplaceTextMesh"}]},
  {"name": "banner", "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                    {"type": "KvMeshReplace", "lanMesh": [{"lanCode": "korean", "mesh": "Sphere"}]}]}
]})";

// Builds scenes from JSON text in memory and looks up the resulting components by object path.
class LocalizeContentTest : public gameuitest::GameUITest {
  protected:
    void Build(const std::string& json) {
        // The file name is only a label for error messages, since the JSON is already in memory.
        // The last test expects to find it in the error text.
        engine::Content::BuildObjects(nlohmann::json::parse(json), "scenes/test.json", engine->ActiveScene());
    }
    template <class T>
    T* On(const std::string& path) {
        // The result of Find is used without a check, so the path has to name an existing object
        // or the test crashes instead of failing.
        return engine->Find(path)->GetComponent<T>();
    }
};

TEST_F(LocalizeContentTest, OneSwitchRedrawsEveryKind) {
    // Registered before the scene is built, so both names that LocalizeImage may pick already
    // exist.
    engine::ui::Sprites::Default().AddSprite("logo/en", "tex/logo-en.png", engine::Vec2(10));
    engine::ui::Sprites::Default().AddSprite("logo/ko", "tex/logo-ko.png", engine::Vec2(10));
    Build(kScene);
    // The texts are read only after one frame has run, which gives every component in the new
    // scene its chance to start up.
    Frames(1);
    // The translated word for the key fills the {0} of formatString, giving "Bucks" followed by "
    // 300".
    EXPECT_EQ(On<Text>("Canvas/price")->text, "Bucks 300");
    // The inverse form: the translation of the key is the pattern and argString is the value
    // placed in it, which lets each language put the number where it belongs.
    EXPECT_EQ(On<Text>("Canvas/needs")->text, "Level 5 needed");
    EXPECT_EQ(On<Text>("Canvas/authored")->text, "Yes");
    // The translations of both keys are joined with linkString, here a single space.
    EXPECT_EQ(On<Text>("Canvas/best")->text, "Best Score");
    EXPECT_EQ(On<engine::ui::Image>("Canvas/logo")->sprite, "logo/en");
    EXPECT_EQ(On<engine::TextMesh>("sign")->text, "Stage");

    // No frame runs between the switch and the checks, so every component has to redraw within the
    // SetLanguage call itself.
    l10n::SetLanguage("korean");
    EXPECT_EQ(On<Text>("Canvas/price")->text, "벅스 300");
    // 40 * 0.8 = 32, using defaultFontScale from the AppData entry for korean.
    EXPECT_EQ(On<Text>("Canvas/price")->fontSize, 32);
    EXPECT_EQ(On<Text>("Canvas/price")->font, "fonts/noto-cjk-kr");
    EXPECT_EQ(On<Text>("Canvas/needs")->text, "레벨 5 필요");
    EXPECT_EQ(On<Text>("Canvas/authored")->text, "예");
    EXPECT_EQ(On<Text>("Canvas/best")->text, "최고 점수");
    EXPECT_EQ(On<engine::ui::Image>("Canvas/logo")->sprite, "logo/ko");
    EXPECT_EQ(On<engine::TextMesh>("sign")->text, "스테이지");
    EXPECT_EQ(On<engine::TextMesh>("sign")->font, "fonts/noto-cjk-kr");
    EXPECT_EQ(On<engine::MeshFilter>("banner")->mesh, engine::Meshes::Get("Sphere"));

    // The picker reads its entries' references from the file.
    GameObject* picker = engine->Find("Canvas")->transform()->Find("picker")->gameObject();
    // The picker has not been activated yet, so its references must have been resolved while the
    // scene was being built.
    auto* lan = picker->GetComponent<LanSelectUI>();
    ASSERT_EQ(lan->lanEntity.size(), 2u);
    EXPECT_EQ(lan->lanEntity[1].bgImage.Get(), engine->Find("Canvas")
                                                   ->transform()
                                                   ->Find("picker/ko")
                                                   ->gameObject()
                                                   ->GetComponent<engine::ui::Image>());
    picker->SetActive(true);
    // Switches back through the picker, not through SetLanguage, so its whole path runs against
    // objects that came from content.
    lan->ButtonAct_Select("english");
    EXPECT_EQ(On<Text>("Canvas/price")->text, "Bucks 300");
    // The authored 40 comes back, not a value scaled from the current 32, so repeated switches
    // cannot make the size drift.
    EXPECT_EQ(On<Text>("Canvas/price")->fontSize, 40);
    EXPECT_EQ(On<engine::TextMesh>("sign")->font, "fonts/dejavu");
    // The banner has no pair for english and returns to the mesh it was authored with.
    EXPECT_EQ(On<engine::MeshFilter>("banner")->mesh, engine::Meshes::Get("Cube"));
}

TEST_F(LocalizeContentTest, AMistypedRecordMemberNamesTheObject) {
    try {
        // The member is written spritepath where the record expects spritePath. The loader must
        // reject it, because a silently ignored member would leave the korean logo unset without
        // any hint.
        Build(R"({"objects": [{"name": "logo", "components": [{"type": "Image"},
            {"type": "LocalizeImage", "pairs": [{"lanCode": "korean", "spritepath": "logo/ko"}]}]}]})");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        const std::string what = e.what();
        // The message has to name the file, the object and the offending member in quotes, which
        // together let a designer find the mistake.
        EXPECT_NE(what.find("scenes/test.json"), std::string::npos) << what;
        EXPECT_NE(what.find("logo"), std::string::npos) << what;
        EXPECT_NE(what.find("\"spritepath\""), std::string::npos) << what;
    }
}

}  // namespace
