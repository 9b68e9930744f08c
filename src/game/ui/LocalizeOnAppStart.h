#pragma once
// The label of the first screen: before drawing it puts the string tables on the start-up language
// (the stored choice, else the device's), since nothing else has set the language that early.
#include "game/ui/LocalizeTextComponent.h"

class KvLocalizeOnAppStart : public LocalizeTextComponent {
  public:
    void OnEnable() override;
};
