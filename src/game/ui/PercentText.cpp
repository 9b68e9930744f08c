/*
 * Formats a fraction as a percentage, using rich-text size tags for the small part, and writes it
 * after the prefix into a label found on demand.
 */
#include "game/ui/PercentText.h"

#include <cmath>
#include <cstdlib>

#include "game/core/NumberFormat.h"

std::string PercentText::PercentString(float v) const {
    if (lowTextSize == 0) return kv::FormatValue(v, "p1");
    // Whole tenths of a percent, rounded half away from zero like every number the game shows.
    const long long tenths = std::llround(static_cast<double>(v) * 1000.0);
    // A v of 0.123 gives 123 tenths, so 12 and 3; for -123, llabs keeps a second minus out.
    const long long whole = tenths / 10;
    const long long digit = std::llabs(tenths % 10);
    if (digit == 0) return kv::Format("{0}<size={1}>%</size>", whole, lowTextSize);
    return kv::Format("{0}.<size={1}>{2}%</size>", whole, lowTextSize, digit);
}

void PercentText::UpdateUI(float v) {
    val = v;
    if (!percentText) percentText = GetComponent<engine::ui::Text>();
    if (percentText) percentText->text = prefix + PercentString(v);
}

void PercentText::Awake() {
    if (!percentText) percentText = GetComponent<engine::ui::Text>();
}
