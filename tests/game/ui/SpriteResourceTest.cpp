/*
 * Checks how asset paths become sprite names and how those names are used. A path loses its
 * resource folder and extension, and the rest is looked up in the sprite registry, where the
 * fixture puts one ball picture. The small record types do this on request, while the loader
 * component does it when shown and lets the picture go when hidden.
 */
#include <gtest/gtest.h>

#include "game/ui/SSprite.h"
#include "game/ui/SpriteResourceLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

class SpriteResourceTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Sprites::Default().AddSprite("ui/ball/ball3", "tex/balls", Vec2(64, 32));
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The registry is shared between tests, so it is cleared after the engine has gone down.
        ui::Sprites::Default().Clear();
    }
};

TEST(SpriteResourcePath, DropsTheAssetFolderAndTheExtensionWhereverTheyStand) {
    // All occurrences are removed, even in the middle: "ui/x.png/y" becomes "ui/x/y". An empty
    // input gives no value at all, whereas a path that is stripped down to nothing gives an empty
    // string.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Assets/Resources/ui/ball/ball3.png", "ui/ball/ball3"},
        {"ui/ball/ball3", "ui/ball/ball3"},
        {"Assets/Resources/a/Assets/Resources/b.png.png", "a/b"},
        {"ui/x.png/y", "ui/x/y"},
        {"Assets/Resources/.png", ""},
        {"", std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SpriteResourcePath(in), out) << in;
}

TEST_F(SpriteResourceTest, RecordsLoadTheirPicture) {
    EXPECT_EQ(SSprite{"Assets/Resources/ui/ball/ball3.png"}.GetSprite(), "ui/ball/ball3");
    // The path converts correctly, but "ball9" is not registered, so the result is empty. A record
    // without a path ends the same way.
    EXPECT_EQ(SSprite{"Assets/Resources/ui/ball/ball9.png"}.GetSprite(), std::nullopt);
    EXPECT_EQ(SSprite{}.GetSprite(), std::nullopt);
    EXPECT_EQ((SSpritedName{"ui/ball/ball3.png", "ball3"}.GetSprite()), "ui/ball/ball3");
    const SSpritedNameVal withVal{"Assets/Resources/ui/ball/ball3.png", "ball3", 7};
    EXPECT_EQ(withVal.GetSprite(), "ui/ball/ball3");
    EXPECT_EQ(withVal.GetSSpritedName(), (SSpritedName{"Assets/Resources/ui/ball/ball3.png", "ball3"}));
}

TEST_F(SpriteResourceTest, TheLoaderHoldsThePictureOnlyWhileShown) {
    GameObject* go = GameObject::Create("ball");
    // The loader acts when enabled, so its path and size option are set while the object is still
    // inactive.
    go->SetActive(false);
    ui::RectTransform::Of(go);
    auto* image = go->AddComponent<ui::Image>();
    auto* loader = go->AddComponent<SpriteResourceLoader>();
    loader->spriteResourcePath = "ui/ball/ball3";
    loader->makeNativeSize = true;

    go->SetActive(true);
    EXPECT_EQ(loader->target.Get(), image) << "the image on the same object by default";
    EXPECT_EQ(image->sprite, "ui/ball/ball3");
    EXPECT_EQ(loader->LoadedSprite(), "ui/ball/ball3");
    EXPECT_EQ(image->rectTransform()->SizeDelta(), Vec2(64, 32));

    go->SetActive(false);
    // Hiding clears both the image and the loader's own record of what it holds.
    EXPECT_EQ(image->sprite, "");
    EXPECT_EQ(loader->LoadedSprite(), std::nullopt);

    // A new path set while hidden takes effect on the next show. The 10 by 10 size is a marker
    // that differs from the ball's 64 by 32, so an unwanted resize would be noticed.
    loader->spriteResourcePath = "ui/ball/missing";
    image->rectTransform()->SetSizeDelta(Vec2(10, 10));
    go->SetActive(true);
    EXPECT_EQ(image->sprite, "");
    EXPECT_EQ(image->rectTransform()->SizeDelta(), Vec2(10, 10)) << "no picture, no resize";
}

}  // namespace
