#pragma once
// The back key of a scene without the application controller (the loading scene): it leaves the
// application, unless a scene is on its way in.
#include "platform/engine/Component.h"

class BackToQuit : public engine::Component {
  public:
    void Update() override;
};
