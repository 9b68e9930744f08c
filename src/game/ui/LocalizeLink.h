#pragma once
// A label made of several keys' texts joined by `linkString` ("Best / Score").
#include <string>
#include <vector>

#include "game/ui/LocalizeComponent.h"

class KvLocalizeLink : public LocalizeComponent {
  public:
    std::vector<std::string> key;
    std::string linkString;
    bool mStarted = false;

    void Start() override;
    void OnEnable() override;
    void OnLocalize() override { Localize(); }
    // No keys leaves the label as authored.
    void Localize();
};
