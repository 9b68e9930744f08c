#pragma once
// Opens stocked objects together with this one and closes them when it goes (a screen's backdrop,
// its currency bar).
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class KvToggleLink : public engine::Component {
  public:
    std::vector<std::string> linkedObj;

    void OnEnable() override;
    void OnDisable() override;
};
