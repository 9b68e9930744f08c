#pragma once
// A label whose translated text is itself the format: the text of `key` with {0} = `argString`, for
// sentences whose word order differs between languages ("Level {0} needed").
#include <string>

#include "game/ui/LocalizeTextComponent.h"

class KvLocalizeFormatInverse : public LocalizeTextComponent {
  public:
    std::string argString;  // empty: the text is shown as it is

  protected:
    std::string Compose(const std::string& value) const override;
};
