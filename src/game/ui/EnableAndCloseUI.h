#pragma once
// A screen that, when shown, closes other stocked screens by name: quit through their own close,
// or switched off at once when `forcedDisable`.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class EnableAndCloseUI : public engine::Component {
  public:
    std::vector<std::string> targetName;
    bool forcedDisable = false;

    void OnEnable() override;
};
