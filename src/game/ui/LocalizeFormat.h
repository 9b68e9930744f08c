#pragma once
// A label showing the text of `key`, optionally placed into `formatString` as {0}
// ("{0} +5" shows "Bucks +5").
#include <string>

#include "game/ui/LocalizeTextComponent.h"

class KvLocalizeFormat : public LocalizeTextComponent {
  public:
    std::string formatString;

  protected:
    std::string Compose(const std::string& value) const override;
};
