#pragma once
// A text toast: the message and the sound it makes when it reaches the screen.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class MsgSimpleText : public engine::Component {
  public:
    // Text toasts are never silent: an empty name plays this one.
    static constexpr const char* kDefaultSound = "uiPop";

    engine::Handle<engine::ui::Text> msgText;
    std::string popSound;

    void Init(const std::string& msg, const std::string& soundName);
    // Called by the toaster when the message is put on display.
    void PopSound();
};
