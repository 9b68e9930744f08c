#pragma once
// Shows a price or a reward: the currency icon and the amount. Writing Cost or CostDouble redraws.
#include <string>

#include "game/core/KvCost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class KvCostControl : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> costType;  // the currency icon; may be absent
    engine::Handle<engine::ui::Text> amountText;
    int shortingLimit = 0;     // amounts above it show shortened ("10K"); 0 or less never
    std::string prefixString;  // put before an unshortened amount
    KvCost cost;
    KvDoubleCost costDouble;

    const KvCost& Cost() const { return cost; }
    void SetCost(const KvCost& value);
    const KvDoubleCost& CostDouble() const { return costDouble; }
    void SetCostDouble(const KvDoubleCost& value);

  private:
    void SetLabel(const std::string& text);
    void HideIcon();
    // Shows the icon with the provider's sprite named after the currency.
    void ShowIcon(KvCostType type);
};
