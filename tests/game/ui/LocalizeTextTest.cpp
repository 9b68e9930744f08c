/*
 * Checks the components that write translated text into a label: a word placed in a format, a
 * translation used as the format, several keys joined, and a label that also picks the start-up
 * language. Tests add a component to a label, set its fields and run one frame so that it draws
 * for the first time. After that a language switch redraws enabled labels at once, without another
 * frame. Fields changed later need a call to Localize before they show.
 */
#include <string>

#include "GameUITestSupport.h"
#include "game/ui/LocalizeFormat.h"
#include "game/ui/LocalizeFormatInverse.h"
#include "game/ui/LocalizeLink.h"
#include "game/ui/LocalizeOnAppStart.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::TextMesh;
using engine::ui::Text;

class LocalizeTextTest : public gameuitest::GameUITest {
  protected:
    // A label object with a UI text (and a 3D text when asked) showing `authored`.
    GameObject* Label(const std::string& authored, bool withMesh = false, const std::string& meshText = "") {
        GameObject* go = GameObject::Create("label");
        go->AddComponent<Text>()->text = authored;
        if (withMesh) go->AddComponent<TextMesh>()->text = meshText;
        return go;
    }
    static std::string Shown(GameObject* go) { return go->GetComponent<Text>()->text; }
};

TEST_F(LocalizeTextTest, FormatPutsTheWordIntoItsFormat) {
    struct Case {
        const char* key;
        const char* format;
        const char* english;
        const char* korean;
    };
    // An unknown key stands in for its own translation, so "noSuchKey" with "{0}!" gives
    // "noSuchKey!" in both languages. An empty format shows the bare word.
    const Case cases[] = {
        {"bucks", "{0} +5", "Bucks +5", "벅스 +5"},
        {"bucks", "", "Bucks", "벅스"},
        {"noSuchKey", "{0}!", "noSuchKey!", "noSuchKey!"},
        {"bucks", "{0} {1}", "Bucks", "벅스"},  // a format the designer got wrong shows the word alone
    };
    for (const auto& c : cases) {
        // The previous round ended in Korean, so the language goes back to English before the new
        // label is made.
        l10n::SetLanguage("english");
        GameObject* go = Label("authored");
        auto* f = go->AddComponent<KvLocalizeFormat>();
        f->key = c.key;
        f->formatString = c.format;
        Frames(1);
        EXPECT_EQ(Shown(go), c.english) << c.key << " " << c.format;
        l10n::SetLanguage("korean");
        EXPECT_EQ(Shown(go), c.korean) << c.key << " " << c.format;
        // Removed at once so that labels of finished cases do not stay around for the next
        // language switch.
        engine->DestroyImmediate(go);
    }
}

TEST_F(LocalizeTextTest, InverseUsesTheTranslationAsTheFormat) {
    GameObject* go = Label("");
    auto* f = go->AddComponent<KvLocalizeFormatInverse>();
    f->key = "needLevel";
    // The roles are swapped here: the translation holds the "{0}" and the argument fills it, so 7
    // gives "Level 7 needed". This lets each language put the number where its grammar wants it.
    f->argString = "7";
    Frames(1);
    EXPECT_EQ(Shown(go), "Level 7 needed");
    l10n::SetLanguage("japanese");
    EXPECT_EQ(Shown(go), "レベル7が必要");

    f->argString = "";
    // Changing argString does not redraw by itself. With an empty argument the placeholder stays
    // visible in the result.
    f->Localize();
    EXPECT_EQ(Shown(go), "レベル{0}が必要") << "without an argument the text shows as it is";
}

TEST_F(LocalizeTextTest, LinkJoinsTheKeysTextsOnBothKindsOfText) {
    GameObject* go = Label("authored", true, "authored");
    auto* link = go->AddComponent<KvLocalizeLink>();
    // The keys are translated one by one and joined in this order, with linkString between them
    // but not at either end.
    link->key = {"best", "score", "stage"};
    link->linkString = " / ";
    Frames(1);
    EXPECT_EQ(Shown(go), "Best / Score / Stage");
    EXPECT_EQ(go->GetComponent<TextMesh>()->text, "Best / Score / Stage");
    l10n::SetLanguage("korean");
    EXPECT_EQ(Shown(go), "최고 / 점수 / 스테이지");

    // With no keys Localize returns without writing, so the label keeps its last text and is not
    // blanked.
    link->key.clear();
    link->Localize();
    EXPECT_EQ(Shown(go), "최고 / 점수 / 스테이지") << "no keys leaves the label alone";
}

TEST_F(LocalizeTextTest, AnEmptyKeyTakesTheAuthoredTextOnce) {
    struct Case {
        const char* name;
        const char* uiText;
        bool withMesh;
        const char* meshText;
        const char* english;
        const char* korean;
    };
    const Case cases[] = {
        {"UI text only", "bucks", false, "", "Bucks", "벅스"},
        {"the 3D text wins", "score", true, "bucks", "Bucks", "벅스"},
        {"authored text that is no key", "Hello", false, "", "Hello", "Hello"},
    };
    for (const auto& c : cases) {
        l10n::SetLanguage("english");
        GameObject* go = Label(c.uiText, c.withMesh, c.meshText);
        auto* f = go->AddComponent<KvLocalizeFormat>();
        Frames(1);
        // The adopted text is stored in `key`, which is why later switches still find the entry
        // after the label shows a translation.
        EXPECT_EQ(f->key, c.withMesh ? c.meshText : c.uiText) << c.name;
        EXPECT_EQ(Shown(go), c.english) << c.name;
        // Had it read the label again it would now look up "Bucks" and stay in English.
        l10n::SetLanguage("korean");
        EXPECT_EQ(Shown(go), c.korean) << c.name;
        if (c.withMesh) {
            EXPECT_EQ(go->GetComponent<TextMesh>()->text, c.korean) << c.name;
        }
        engine->DestroyImmediate(go);
    }
}

TEST_F(LocalizeTextTest, SetValueFormatsAndIgnoresEmptyValues) {
    GameObject* go = Label("");
    auto* f = go->AddComponent<KvLocalizeFormat>();
    f->key = "bucks";
    f->formatString = "[{0}]";
    Frames(1);
    // The method is looked up by its registered name as well as called directly, so renaming it or
    // dropping its registration fails here.
    const auto* method = engine::TypeRegistry::Instance().FindMethod(*f, "set_value");
    ASSERT_NE(method, nullptr);
    // The value replaces the translated word in the same format: "1,200" in "[{0}]" becomes
    // "[1,200]".
    method->invoke(*f, {engine::Value("1,200")});
    EXPECT_EQ(Shown(go), "[1,200]");
    f->set_value("");
    EXPECT_EQ(Shown(go), "[1,200]");
}

TEST_F(LocalizeTextTest, ADisabledLabelCatchesUpWhenEnabledAgain) {
    GameObject* go = Label("");
    auto* f = go->AddComponent<KvLocalizeFormat>();
    f->key = "yes";
    Frames(1);
    ASSERT_EQ(Shown(go), "Yes");

    // Two ways of hiding are covered: first the whole object is inactive, then only the component
    // is disabled while its object stays active. Both miss the switch and redraw when turned back
    // on.
    go->SetActive(false);
    l10n::SetLanguage("japanese");
    EXPECT_EQ(Shown(go), "Yes") << "nothing is drawn while hidden";
    go->SetActive(true);
    EXPECT_EQ(Shown(go), "はい");

    f->SetEnabled(false);
    l10n::SetLanguage("korean");
    EXPECT_EQ(Shown(go), "はい");
    f->SetEnabled(true);
    EXPECT_EQ(Shown(go), "예");
}

TEST_F(LocalizeTextTest, TheFirstLabelPutsTheTablesOnTheStartUpLanguage) {
    GameObject* other = Label("");
    other->AddComponent<KvLocalizeFormat>()->key = "bucks";
    Frames(1);
    ASSERT_EQ(Shown(other), "Bucks");

    // The preference must be stored before the component is added, since adding it to an active
    // object reads the start-up language immediately.
    engine::Prefs::SetString("language", "japanese");
    GameObject* go = Label("");
    go->AddComponent<KvLocalizeOnAppStart>()->key = "yes";
    EXPECT_EQ(l10n::Language(), "japanese");
    EXPECT_EQ(Shown(other), "バックス") << "the switch redraws the others";
    // The tables have switched already, but the new label draws its own text only after its first
    // frame.
    Frames(1);
    EXPECT_EQ(Shown(go), "はい");

    // With nothing stored, the device's language decides.
    engine::Prefs::DeleteKey("language");
    // The device code "ko" has to be mapped to the table name "korean".
    engine::Language::SetOverride("ko");
    // Turning the object off and on makes the component choose the language again, this time
    // without a stored value.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(l10n::Language(), "korean");
    EXPECT_EQ(Shown(go), "예");
}

}  // namespace
