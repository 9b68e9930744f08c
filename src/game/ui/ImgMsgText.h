#pragma once
// A picture toast: a sprite beside the text. Unlike the text toast it stays silent unless given a
// sound, since the picture already draws the eye.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ImgMsgText : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> img;
    engine::Handle<engine::ui::Text> msgText;
    std::string popSound;

    // `spr` is a sprite name.
    void Init(const std::string& spr, const std::string& msg, const std::string& soundName);
    // Called by the toaster when the message is put on display.
    void PopSound();
};
