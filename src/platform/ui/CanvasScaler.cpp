/*
 * Turns the scaler's settings and a screen size into pixels per canvas unit, remembering the last
 * answer. ComputeScale compares every value Compute reads, so the public fields can be written
 * directly without telling anyone. A new setting used by Compute must therefore join Memo and the
 * comparison too.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScale(Vec2 pixels) const {
    Memo& m = _memo;
    if (m.valid && m.mode == uiScaleMode && m.match == screenMatchMode && m.factor == scaleFactor &&
        m.blend == matchWidthOrHeight && m.reference == referenceResolution && m.pixels == pixels)
        return m.scale;
    // The values follow the order of Memo's members.
    m = {true, uiScaleMode, screenMatchMode, scaleFactor, matchWidthOrHeight, referenceResolution, pixels,
         Compute(pixels)};
    return m.scale;
}

float CanvasScaler::Compute(Vec2 pixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // A zero or negative size would break the division or the logarithm below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return 1;
    const float sx = pixels.x / referenceResolution.x, sy = pixels.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // For 1600x600 against 800x600 the ratios are 2 and 1: Expand takes 1, leaving a
            // canvas of 1600x600 units, and Shrink takes 2, leaving 800x300.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space, so a screen twice as wide and half as high at 0.5 stays at 1.
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Ratios 4 and 1 at 0.5 give exp2(2 * 0.5 + 0) = 2, where a plain average would give 2.5.
    return std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
}

}  // namespace engine::ui

namespace engine {

const std::vector<std::pair<std::string, ui::ScaleMode>>* EnumNames<ui::ScaleMode>::Get() {
    static const std::vector<std::pair<std::string, ui::ScaleMode>> names = {
        {"ConstantPixelSize", ui::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ui::ScaleMode::ScaleWithScreenSize},
    };
    return &names;
}

const std::vector<std::pair<std::string, ui::ScreenMatchMode>>* EnumNames<ui::ScreenMatchMode>::Get() {
    static const std::vector<std::pair<std::string, ui::ScreenMatchMode>> names = {
        {"MatchWidthOrHeight", ui::ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ui::ScreenMatchMode::Expand},
        {"Shrink", ui::ScreenMatchMode::Shrink},
    };
    return &names;
}

}  // namespace engine
