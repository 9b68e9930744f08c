#pragma once
// Counts how often its object is switched on: effects are replayed by switching them off and on.
#include "platform/engine/Component.h"

namespace testsupport {

class EnableCounter : public engine::Component {
  public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

}  // namespace testsupport
