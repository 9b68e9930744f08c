/*
 * Ties an image's sprite to the component's enabled state.
 */
#include "game/ui/SpriteResourceLoader.h"

#include "game/core/ResourceSprite.h"

void SpriteResourceLoader::Awake() {
    if (!target) target.Reset(GetComponent<engine::ui::Image>());
}

void SpriteResourceLoader::OnEnable() {
    engine::ui::Image* image = target.Get();
    if (!image) return;
    _loadedSprite = KvUtility::LoadResourceSprite(spriteResourcePath);
    // A failed load blanks the image instead of leaving an earlier sprite there, and the size is
    // then left alone.
    image->sprite = _loadedSprite.value_or("");
    if (makeNativeSize && _loadedSprite) image->SetNativeSize();
}

void SpriteResourceLoader::OnDisable() {
    _loadedSprite.reset();
    if (engine::ui::Image* image = target.Get()) image->sprite.clear();
}
