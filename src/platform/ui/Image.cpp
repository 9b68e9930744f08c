/*
 * Works out how large a sprite image is and which part of its rect is covered. The sprite name is
 * looked up in the registry on each call, and an unknown name leaves the plain rect. DrawnRect
 * narrows the layout rect to the sprite's aspect, and FilledRect cuts that down by the fill
 * amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// A gauge worked out as 0 / 0 shows empty rather than carrying NaN into the renderer.
void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

const SpriteInfo* Image::SpriteData() const {
    return sprite.empty() ? nullptr : Sprites::Registry().FindSprite(sprite);
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
// units. A non-positive value on either side gives 1, which keeps SetNativeSize from dividing by
// zero.
float Image::PixelsPerUnit() const {
    const SpriteInfo* s = SpriteData();
    float reference = 100;
    if (Canvas* c = GetCanvas())
        if (auto* scaler = c->RootCanvas()->GetComponent<CanvasScaler>())
            reference = scaler->referencePixelsPerUnit;
    const float spritePpu = s ? s->pixelsPerUnit : 100;
    return reference > 0 && spritePpu > 0 ? spritePpu / reference : 1;
}

bool Image::SetNativeSize() {
    const SpriteInfo* s = SpriteData();
    if (!s) return false;
    RectTransform* rt = rectTransform();
    // With both anchors equal the parent's size adds nothing, so the size delta is the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(s->Size() / PixelsPerUnit());
    return true;
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform()->GetRect();
    const SpriteInfo* s = SpriteData();
    if (!preserveAspect || !s || s->rect.width <= 0 || s->rect.height <= 0) return r;
    if (imageType != ImageType::Simple && imageType != ImageType::Filled) return r;
    if (r.width <= 0 || r.height <= 0) return r;
    const Vec2 pivot = rectTransform()->Pivot();
    const float spriteAspect = s->rect.width / s->rect.height;
    // A 200 by 100 rect with a square sprite becomes 100 wide; the spare 100 is split by the
    // pivot, so at pivot 0.5 x moves by 50.
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

Rect Image::FilledRect() const {
    Rect r = DrawnRect();
    if (imageType != ImageType::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * _fillAmount;
        // Filling from the right keeps the right edge: width 200 at 0.25 moves x by 150 and leaves
        // 50.
        if (fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * _fillAmount;
        if (fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

}  // namespace engine::ui

namespace engine {

// The table is static, so the returned pointer stays valid after the call.
const std::vector<std::pair<std::string, ui::ImageType>>* EnumNames<ui::ImageType>::Get() {
    static const std::vector<std::pair<std::string, ui::ImageType>> names = {
        {"Simple", ui::ImageType::Simple},
        {"Sliced", ui::ImageType::Sliced},
        {"Tiled", ui::ImageType::Tiled},
        {"Filled", ui::ImageType::Filled},
    };
    return &names;
}

const std::vector<std::pair<std::string, ui::FillMethod>>* EnumNames<ui::FillMethod>::Get() {
    static const std::vector<std::pair<std::string, ui::FillMethod>> names = {
        {"Horizontal", ui::FillMethod::Horizontal}, {"Vertical", ui::FillMethod::Vertical},
        {"Radial90", ui::FillMethod::Radial90},     {"Radial180", ui::FillMethod::Radial180},
        {"Radial360", ui::FillMethod::Radial360},
    };
    return &names;
}

}  // namespace engine
