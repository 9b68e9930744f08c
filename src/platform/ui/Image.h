#pragma once
// A sprite drawn in a rect: whole, nine-sliced, tiled, or filled part-way (gauges, radial timers).
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/SpriteRegistry.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0..3 the corners
// from bottom left clockwise; Radial180 and Radial360 0..3 bottom, left, top, right.

class Image : public Graphic {
  public:
    std::string sprite;  // "" draws the rect in plain colour
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced: draw the middle part
    bool preserveAspect = false;

    void SetSprite(const std::string& name) { sprite = name; }
    // The shown part of a filled image, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's entry in the registry, or null.
    const SpriteInfo* SpriteData() const;
    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rect to the sprite (collapsing stretched anchors to a point); false, changing
    // nothing, when the sprite is unknown.
    bool SetNativeSize();
    // The part of the rect (local space) the sprite covers, narrowed to its aspect when kept.
    Rect DrawnRect() const;
    // For horizontal and vertical fills, the filled part of DrawnRect; DrawnRect otherwise.
    Rect FilledRect() const;

  private:
    float _fillAmount = 1;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ImageType> {
    static const std::vector<std::pair<std::string, ui::ImageType>>* Get();
};
template <>
struct EnumNames<ui::FillMethod> {
    static const std::vector<std::pair<std::string, ui::FillMethod>>* Get();
};
}  // namespace engine
