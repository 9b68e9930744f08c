/*
 * Sizes a raw image to the pixels of the texture part it shows.
 */
#include "platform/ui/RawImage.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"

namespace engine::ui {

bool RawImage::SetNativeSize() {
    const auto size = Sprites::Registry().TextureSize(texture);
    if (!size) return false;
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->AnchorMin());
    // A negative uvRect size still gives a positive one: 512 pixels at -0.5 make 256.
    rt->SetSizeDelta({size->x * std::abs(uvRect.width), size->y * std::abs(uvRect.height)});
    return true;
}

}  // namespace engine::ui
