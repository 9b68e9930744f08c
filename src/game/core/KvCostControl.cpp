/*
 * Fills one label and one icon from either kind of cost. The setters store the value, settle the
 * free and not-available cases with the icon hidden, and otherwise write the amount and show the
 * icon. Both setters share these widgets, so the later call wins.
 */
#include "game/core/KvCostControl.h"

#include "game/core/DoubleExtension.h"
#include "game/core/KvUtilityText.h"
#include "game/core/SpriteProvider.h"

void KvCostControl::SetCost(const KvCost& value) {
    cost = value;
    switch (cost.type) {
        case KvCostType::free:
            // A default KvCost is free with amount 0, so setting it blanks the label instead of
            // announcing something free.
            SetLabel(cost.amount >= 1 ? "FREE" : "");
            HideIcon();
            return;
        case KvCostType::notAvailable:
            SetLabel("-");
            HideIcon();
            return;
        default:
            break;
    }
    // The limit itself is still written out: with a limit of 1000, 1000 stays whole and 1001 is
    // shortened, without the prefix.
    if (shortingLimit > 0 && cost.amount > shortingLimit)
        SetLabel(KvUtility::intToSimple(cost.amount, true));
    else
        SetLabel(prefixString + std::to_string(cost.amount));
    ShowIcon(cost.type);
}

void KvCostControl::SetCostDouble(const KvDoubleCost& value) {
    costDouble = value;
    switch (costDouble.type) {
        case KvCostType::free:
            SetLabel("");
            HideIcon();
            return;
        case KvCostType::notAvailable:
            SetLabel("-");
            HideIcon();
            return;
        default:
            break;
    }
    const double amount = costDouble.Amount();
    if (shortingLimit > 0 && amount > shortingLimit)
        SetLabel(KvUtility::intToSimple(amount, true));
    else
        SetLabel(prefixString + DoubleExtension::SizedString(amount, 3));
    ShowIcon(costDouble.type);
}

void KvCostControl::SetLabel(const std::string& text) {
    if (amountText) amountText->text = text;
}

void KvCostControl::HideIcon() {
    if (costType) costType->gameObject()->SetActive(false);
}

void KvCostControl::ShowIcon(KvCostType type) {
    engine::ui::Image* icon = costType.Get();
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    const SpriteProvider* provider = SpriteProvider::Instance();
    const auto sprite = provider ? provider->GetSprite(std::string(KvCostTypeName(type))) : std::nullopt;
    icon->sprite = sprite.value_or("");
    // Sizing follows the sprite assignment because the native size is the sprite's own.
    if (!icon->preserveAspect) icon->SetNativeSize();
}
