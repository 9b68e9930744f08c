/*
 * Checks how fonts, sizes, line spacing and meshes follow the language and return to their
 * authored values. Each test sets up a text or mesh first and then adds the replacing component,
 * which remembers the values it finds at that moment. Switching with SetLanguage applies the
 * settings for a language, taken from the component's own entries first and then from the shared
 * application data. Returning to english, the default, restores what was remembered.
 */
#include <string>
#include <vector>

#include "GameUITestSupport.h"
#include "game/ui/LocalizeFontChoice.h"
#include "game/ui/LocalizeFontReplace.h"
#include "game/ui/LocalizeFontReplaceTextMesh.h"
#include "game/ui/LocalizeMeshReplace.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::ui::Text;

class LocalizeFontTest : public gameuitest::GameUITest {
  protected:
    Text* MakeText(int size, const std::string& font = "fonts/dejavu", float lineSpacing = 1) {
        auto* t = GameObject::Create("label")->AddComponent<Text>();
        t->fontSize = size;
        t->font = font;
        t->lineSpacing = lineSpacing;
        return t;
    }
};

TEST_F(LocalizeFontTest, ScaledForTheLanguageAndBackForTheDefault) {
    // The entry lists the language, the font, the size scale and the line spacing. A scale or
    // spacing of 0 means not set.
    MakeAppData({{"korean", "fonts/noto-cjk-kr", 0.8f, 0}});
    Text* t = MakeText(40);
    t->gameObject()->AddComponent<KvFontReplace>();
    EXPECT_EQ(t->fontSize, 40);

    l10n::SetLanguage("korean");
    // 40 * 0.8 = 32.
    EXPECT_EQ(t->fontSize, 32);
    EXPECT_EQ(t->font, "fonts/noto-cjk-kr");
    EXPECT_FLOAT_EQ(t->lineSpacing, 1) << "no spacing set: the authored one";

    l10n::SetLanguage("english");
    EXPECT_EQ(t->fontSize, 40);
    EXPECT_EQ(t->font, "fonts/dejavu");
}

TEST_F(LocalizeFontTest, TheTextsOwnEntryComesFirstSettingBySetting) {
    struct Case {
        const char* name;
        // Entries on the text's own component; shared holds those of the application data.
        std::vector<LocalData> own;
        std::vector<LocalData> shared;
        const char* font;
        int size;
        float lineSpacing;
    };
    const std::vector<LocalData> shared = {{"korean", "shared-font", 0.5f, 1.5f}};
    // Each setting is resolved by itself. In the first case the own entry supplies the font, while
    // its zeros fall through to the shared scale and spacing: 40 * 0.5 = 20 and 1.5. In the second
    // the own scale wins, 40 * 0.75 = 30, and the font comes from the shared entry. Where neither
    // entry sets a value, the authored 40 or 0.9 remains, as in the fourth case.
    const Case cases[] = {
        {"own font only", {{"korean", "own-font", 0, 0}}, shared, "own-font", 20, 1.5f},
        {"own sizes only", {{"korean", "", 0.75f, 1.2f}}, shared, "shared-font", 30, 1.2f},
        {"own entry for another language", {{"japanese", "own-font", 2, 2}}, shared, "shared-font", 20, 1.5f},
        {"own entry with no shared one", {{"korean", "own-font", 0, 0}}, {}, "own-font", 40, 0.9f},
        {"neither: untouched", {}, {{"japanese", "x", 2, 2}}, "fonts/dejavu", 40, 0.9f},
        {"shared entry without a font keeps the font",
         {},
         {{"korean", "", 0.9f, 0}},
         "fonts/dejavu",
         36,
         0.9f},
    };
    for (const auto& c : cases) {
        AppData* app = MakeAppData(c.shared);
        Text* t = MakeText(40, "fonts/dejavu", 0.9f);
        t->gameObject()->AddComponent<KvFontReplace>()->opt = c.own;
        l10n::SetLanguage("korean");
        EXPECT_EQ(t->font, c.font) << c.name;
        EXPECT_EQ(t->fontSize, c.size) << c.name;
        EXPECT_FLOAT_EQ(t->lineSpacing, c.lineSpacing) << c.name;
        // Back to the default so that the next round starts with a real change to korean. The text
        // and the application data are then destroyed, or the next case would run beside leftovers
        // of this one.
        l10n::SetLanguage("english");
        engine->DestroyImmediate(t->gameObject());
        engine->DestroyImmediate(app->gameObject());
    }
}

TEST_F(LocalizeFontTest, WithoutApplicationDataTheTextKeepsItsFont) {
    Text* t = MakeText(40);
    // The own entry matches korean, but without an AppData object even that is not applied.
    t->gameObject()->AddComponent<KvFontReplace>()->opt = {{"korean", "own-font", 0.5f, 2}};
    l10n::SetLanguage("korean");
    EXPECT_EQ(t->font, "fonts/dejavu");
    EXPECT_EQ(t->fontSize, 40);
}

TEST_F(LocalizeFontTest, BestFitScalesItsMaximum) {
    MakeAppData({{"japanese", "fonts/noto-cjk-jp", 0.7f, 1.1f}});
    Text* t = MakeText(14);
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = 50;
    // Added only after the best-fit fields are set, because the component reads its default size
    // as soon as it is added.
    auto* r = t->gameObject()->AddComponent<KvFontReplace>();
    EXPECT_FLOAT_EQ(r->defaultSize, 50) << "the maximum is the size that counts with best fit";

    l10n::SetLanguage("japanese");
    // 50 * 0.7 = 35. The font size is set to the same 35 and is not scaled from its authored 14.
    EXPECT_EQ(t->resizeTextMaxSize, 35);
    EXPECT_EQ(t->fontSize, 35);
    EXPECT_FLOAT_EQ(t->lineSpacing, 1.1f);
    l10n::SetLanguage("english");
    EXPECT_EQ(t->resizeTextMaxSize, 50);
    EXPECT_FLOAT_EQ(t->lineSpacing, 1);
}

TEST_F(LocalizeFontTest, ScaledSizesRoundDownButNotBelowWhatWasMeant) {
    // 0.7f is slightly less than 0.7, so the exact product lies just under 7 and cutting it off
    // would give 6. A true fraction such as 25 * 0.5 = 12.5 still goes down to 12.
    EXPECT_EQ(localize::ScaledSize(10, 0.7f), 7);
    EXPECT_EQ(localize::ScaledSize(40, 0.8f), 32);
    EXPECT_EQ(localize::ScaledSize(25, 0.5f), 12);
    EXPECT_EQ(localize::ScaledSize(33, 1), 33);
}

TEST_F(LocalizeFontTest, ThreeDTextsTakeTheFontAndItsMaterialButKeepTheirSize) {
    // Applied to a 3D text, these entries would give size 12 and spacing 3, so the unchanged 24
    // and 1.2 below show that both are ignored.
    MakeAppData({{"korean", "fonts/noto-cjk-kr", 0.5f, 3}, {"japanese", "fonts/no-material", 0.5f, 3}});
    // Materials are created under the names of two fonts only. "fonts/no-material" gets none,
    // which sets up the japanese step.
    const engine::MaterialPtr authored = engine::Materials::Create("fonts/dejavu");
    const engine::MaterialPtr korean = engine::Materials::Create("fonts/noto-cjk-kr");
    GameObject* go = GameObject::Create("sign");
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->font = "fonts/dejavu";
    mesh->fontSize = 24;
    mesh->lineSpacing = 1.2f;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(authored);
    go->AddComponent<KvFontReplaceTextMesh>();

    l10n::SetLanguage("korean");
    EXPECT_EQ(mesh->font, "fonts/noto-cjk-kr");
    EXPECT_EQ(renderer->sharedMaterial(), korean);
    EXPECT_EQ(mesh->fontSize, 24);
    EXPECT_FLOAT_EQ(mesh->lineSpacing, 1.2f);

    l10n::SetLanguage("japanese");
    EXPECT_EQ(mesh->font, "fonts/no-material");
    EXPECT_EQ(renderer->sharedMaterial(), korean) << "a font without a material leaves the renderer alone";

    l10n::SetLanguage("english");
    EXPECT_EQ(mesh->font, "fonts/dejavu");
    // The material seen when the component was added returns, although the renderer was still
    // showing the korean one.
    EXPECT_EQ(renderer->sharedMaterial(), authored);
}

TEST_F(LocalizeFontTest, MeshesFollowTheFirstPairForTheLanguage) {
    GameObject* go = GameObject::Create("banner");
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->SetMeshByName("Cube");
    auto* replace = go->AddComponent<KvMeshReplace>();
    // Of the two korean pairs the first must win. The english pair must have no effect, since
    // english is the default language.
    replace->lanMesh = {{"korean", engine::Meshes::Get("Sphere")},
                        {"korean", engine::Meshes::Get("Plane")},
                        {"english", engine::Meshes::Get("Plane")}};
    const engine::MeshPtr cube = engine::Meshes::Get("Cube");

    l10n::SetLanguage("korean");
    EXPECT_EQ(filter->mesh, engine::Meshes::Get("Sphere"));
    l10n::SetLanguage("japanese");
    EXPECT_EQ(filter->mesh, cube) << "no pair: the authored mesh";
    l10n::SetLanguage("english");
    EXPECT_EQ(filter->mesh, cube) << "the default language always shows the authored mesh";
}

}  // namespace
