#pragma once
// How a screen canvas scales with the screen: a constant factor, or the screen size against the
// reference resolution the screens were laid out at, matched by width, height or a blend of the two.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;               // ConstantPixelSize
    Vec2 referenceResolution{800, 600};  // ScaleWithScreenSize
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;        // 0 follows the width, 1 the height, between blends
    float referencePixelsPerUnit = 100;  // sprite pixels that make one canvas unit at native size

    // Canvas units to pixels for a canvas covering `pixels`.
    float ComputeScale(Vec2 pixels) const;

  private:
    float Compute(Vec2 pixels) const;
    // The last answer and what it was worked out from: canvases ask many times a frame for the
    // same screen, and the blend goes through a logarithm and a power.
    struct Memo {
        bool valid = false;
        ScaleMode mode{};
        ScreenMatchMode match{};
        float factor = 0, blend = 0;
        Vec2 reference{0}, pixels{0};
        float scale = 1;
    };
    mutable Memo _memo;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ScaleMode> {
    static const std::vector<std::pair<std::string, ui::ScaleMode>>* Get();
};
template <>
struct EnumNames<ui::ScreenMatchMode> {
    static const std::vector<std::pair<std::string, ui::ScreenMatchMode>>* Get();
};
}  // namespace engine
