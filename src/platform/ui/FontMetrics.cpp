/*
 * Keeps the one set of font metrics in force and supplies an approximate set while none is
 * installed. Current reads the shared slot that SetCurrent fills. The approximation works from the
 * size, the bold flag and IsWideCodePoint, and ignores the font name and italics.
 */
#include "platform/ui/FontMetrics.h"

namespace engine::ui {
namespace {

std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics;
    return metrics;
}

}  // namespace

// The reference doesn't keep the metrics alive, so don't hold it across a SetCurrent call.
const FontMetrics& FontMetrics::Current() {
    static const ApproximateFontMetrics fallback;
    const auto& m = Installed();
    return m ? *m : fallback;
}

void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) {
    Installed() = std::move(metrics);
}

bool IsWideCodePoint(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||  // Hangul jamo
           (cp >= 0x2E80 && cp <= 0x303E) ||  // CJK radicals, punctuation
           (cp >= 0x3041 && cp <= 0x33FF) ||  // kana, CJK symbols
           (cp >= 0x3400 && cp <= 0x4DBF) ||  // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK ideographs
           (cp >= 0xA960 && cp <= 0xA97F) ||  // Hangul jamo extended
           (cp >= 0xAC00 && cp <= 0xD7A3) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // CJK compatibility
           (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// At size 20 a Latin letter advances 10, or 10.5 in bold, and a CJK ideograph 20, or 21.
float ApproximateFontMetrics::Advance(uint32_t cp, const FontFace& face) const {
    const float em = static_cast<float>(face.size);
    const float w = IsWideCodePoint(cp) ? em : em * 0.5f;
    return face.bold ? w * 1.05f : w;
}

float ApproximateFontMetrics::LineHeight(const FontFace& face) const {
    return static_cast<float>(face.size) * 1.2f;
}

}  // namespace engine::ui
