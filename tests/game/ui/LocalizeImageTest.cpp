/*
 * Checks how a LocalizeImage chooses the sprite name for the Image beside it. The fixture
 * registers three sprites and builds a title with pairs for two languages. Each test then changes
 * the language, the settings object or the active state and reads `sprite` and the size back from
 * the Image. The language switch alone redraws the title, so no test calls Pick after the helper
 * has done so.
 */
#include "GameUITestSupport.h"
#include "game/ui/LocalizeImage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Image;
namespace Sprites = engine::ui::Sprites;

class LocalizeImageTest : public gameuitest::GameUITest {
  protected:
    void SetUp() override {
        GameUITest::SetUp();
        Sprites::Default().AddSprite("title/en", "tex/title-en.png", Vec2(400, 100));
        Sprites::Default().AddSprite("title/ko", "tex/title-ko.png", Vec2(300, 120));
        Sprites::Default().AddSprite("title/ko2", "tex/title-ko2.png", Vec2(320, 120));
        canvas = GameObject::Create("Canvas");
        engine::ui::RectTransform::Of(canvas);
        canvas->AddComponent<engine::ui::Canvas>();
    }
    LocalizeImage* MakeTitle(bool nativeSize = false) {
        GameObject* go = GameObject::Create("title");
        go->transform()->SetParent(canvas->transform(), false);
        image = go->AddComponent<Image>();
        // The object is already active when the component is added, so its fields are still empty
        // at that moment. The explicit Pick below applies them once they are filled in.
        auto* loc = go->AddComponent<LocalizeImage>();
        loc->defaultSprPath = "title/en";
        // Korean appears twice to test precedence, and "title/none" is never registered, so
        // Japanese finds a pair but no picture.
        loc->pairs = {
            {"korean", "", "title/ko"}, {"korean", "", "title/ko2"}, {"japanese", "", "title/none"}};
        loc->makeNativsSize = nativeSize;
        loc->Pick();
        return loc;
    }
    GameObject* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(LocalizeImageTest, ThePairForTheLanguageElseTheDefault) {
    MakeSettings();
    MakeTitle();
    EXPECT_EQ(image->sprite, "title/en") << "no pair for english";
    l10n::SetLanguage("korean");
    EXPECT_EQ(image->sprite, "title/ko2") << "a later pair replaces an earlier one";
    l10n::SetLanguage("japanese");
    EXPECT_EQ(image->sprite, "") << "a picture that is not there leaves the image empty";
    l10n::SetLanguage("french");
    EXPECT_EQ(image->sprite, "title/en");
}

TEST_F(LocalizeImageTest, WithoutSettingsTheDefaultPictureShows) {
    l10n::SetLanguage("korean");
    MakeTitle();
    EXPECT_EQ(image->sprite, "title/en");
}

TEST_F(LocalizeImageTest, TheImageTakesItsPicturesSizeInTheLatePhaseAfterEachPick) {
    MakeSettings();
    MakeTitle(true);
    Frames(1);
    // Resizing waits for the late phase, so a frame has to run before the size can be read.
    EXPECT_EQ(image->rectTransform()->SizeDelta(), Vec2(400, 100) / image->PixelsPerUnit());

    l10n::SetLanguage("korean");
    Frames(1);
    EXPECT_EQ(image->rectTransform()->SizeDelta(), Vec2(320, 120) / image->PixelsPerUnit());

    // A size set by hand must survive later frames, because only a new pick may resize the image.
    image->rectTransform()->SetSizeDelta(Vec2(10, 10));
    Frames(2);
    EXPECT_EQ(image->rectTransform()->SizeDelta(), Vec2(10, 10)) << "only once per pick";
}

TEST_F(LocalizeImageTest, HidingReleasesThePictureAndShowingPicksAgain) {
    MakeSettings();
    MakeTitle();
    image->gameObject()->SetActive(false);
    EXPECT_EQ(image->sprite, "");
    // The language changes while the title is hidden, so the Korean sprite can only come from the
    // pick made on showing.
    l10n::SetLanguage("korean");
    image->gameObject()->SetActive(true);
    EXPECT_EQ(image->sprite, "title/ko2");
}

}  // namespace
