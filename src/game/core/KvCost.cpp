/*
 * Turns costs into names, discounted prices and numbers. KvCostTypeName returns views of string
 * literals, so its result outlives the cost it was asked about. KvDoubleCost keeps its amount only
 * as text: SetAmount formats it and each Amount call parses it again.
 */
#include "game/core/KvCost.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/core/NumberFormat.h"

std::string_view KvCostTypeName(KvCostType type) {
    switch (type) {
        case KvCostType::bucks:
            return "bucks";
        case KvCostType::coin:
            return "coin";
        case KvCostType::deckNor:
            return "deckNor";
        case KvCostType::deckPrm:
            return "deckPrm";
        case KvCostType::joker:
            return "joker";
        case KvCostType::vsFree:
            return "vsFree";
        case KvCostType::free:
            return "free";
        case KvCostType::notAvailable:
            return "notAvailable";
    }
    return {};
}

bool IsCurrency(KvCostType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v <= 5;
}

KvCost KvCost::GetSaleCost(float p) const {
    // Single precision on purpose: the shop's prices were tuned with it, and 0.7f * 10 lands on 7
    // where a double product would not tip over to 8.
    const float discounted = (1.f - p) * static_cast<float>(amount);
    const float up = std::ceil(discounted);
    int32_t result = 0;
    // The float 2147483647.f is rounded to 2147483648, so this catches each result too large for
    // the cast, which would otherwise be undefined. NaN fails all three tests and leaves the
    // amount 0.
    if (up >= 2147483647.f)
        result = std::numeric_limits<int32_t>::max();
    else if (up <= -2147483648.f)
        result = std::numeric_limits<int32_t>::min();
    else if (!std::isnan(up))
        result = static_cast<int32_t>(up);
    return KvCost(type, result);
}

std::string KvCost::ToString(std::string_view, std::string_view) const {
    if (type == KvCostType::free) return "Free";
    if (type == KvCostType::notAvailable) return "Not available";
    return {};
}

std::string KvCost::ToString(int, std::string_view prefix, std::string_view postfix) const {
    return ToString(prefix, postfix);
}

double KvDoubleCost::Amount() const {
    std::string_view s = amountS;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a leading minus but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be one number: "12.5" gives 12.5, while "12x" stops early at the x and
    // "1e999" reports a range error, so both give 0.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return 0;
    return value;
}

void KvDoubleCost::SetAmount(double value) {
    amountS = kv::FormatValue(value, "R");
}
