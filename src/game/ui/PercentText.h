#pragma once
// A percentage whose decimal digit and sign are drawn smaller ("12.3%" with a small ".3%").
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class PercentText : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> percentText;  // the text on this object when not set
    int lowTextSize = 0;                           // 0: the plain "p1" format
    std::string prefix;
    float val = 0;  // 1 = 100 %

    float Val() const { return val; }
    void SetVal(float v) { UpdateUI(v); }
    void UpdateUI(float v);

    // The text for `v` without the prefix.
    std::string PercentString(float v) const;

    void Awake() override;
};
