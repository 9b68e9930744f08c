#pragma once
// Base of the components that follow the language: while enabled they hear every language switch
// and redraw in OnLocalize. A subclass that overrides OnEnable or OnDisable calls these first.
#include "platform/engine/Component.h"
#include "platform/l10n/Localization.h"

class LocalizeComponent : public engine::Component {
  public:
    // Redraws for the current language.
    virtual void OnLocalize() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    l10n::ListenerId _listener = 0;
};
