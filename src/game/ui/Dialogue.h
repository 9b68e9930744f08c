#pragma once
// The standard yes/no box (made from the template "dlg"): a title, an optional icon, a message, up
// to two buttons and an optional automatic "no" after five seconds. Answers are 0 = yes, 1 = no; the
// box closes through its exit animation once answered.
#include <functional>
#include <string>

#include "game/core/KvAnimateClose.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Dialogue : public KvAnimateClose {
  public:
    using SelectAction = std::function<void(int)>;

    static constexpr float kAutoCloseSeconds = 5;
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;
    static constexpr const char* kOpenSound = "pop";
    static constexpr const char* kButtonSound = "click";

    // Title, captions and the auto text may be left out of the layout.
    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> messageText;
    engine::Handle<engine::ui::Text> yesText;
    engine::Handle<engine::ui::Text> noText;
    engine::Handle<engine::ui::Text> autoText;
    engine::Handle<engine::GameObject> yesBtn;
    engine::Handle<engine::GameObject> noBtn;
    engine::Handle<engine::ui::Image> iconImage;
    std::string noSound = kButtonSound;
    std::string yesSound = kButtonSound;
    float autoTime = 0;  // seconds left before the automatic "no"; 0 = none
    SelectAction selectAction;

    void OnEnable() override;
    void Update() override;

    // Texts arrive already localised. An empty caption hides its button, an empty icon (sprite
    // name) hides the icon; empty sound names keep "click".
    void Init(const std::string& title, const std::string& iconSprite, const std::string& message,
              const std::string& yesCaption, const std::string& noCaption, SelectAction handler,
              bool autoClose = false, const std::string& yesSoundName = "",
              const std::string& noSoundName = "");
    // Init, then tints the icon when there is one.
    void InitWithColor(const std::string& title, const std::string& iconSprite, engine::Color spriteColor,
                       const std::string& message, const std::string& yesCaption,
                       const std::string& noCaption, SelectAction handler, bool autoClose = false,
                       const std::string& yesSoundName = "", const std::string& noSoundName = "");

    // Bound to the buttons. Only the first answer counts: presses while the box closes are ignored.
    void ButtonActSelect(int selectOption);

    // The whole seconds the auto text shows for `seconds` left (halves go to the even neighbour).
    static int AutoCount(float seconds);

  private:
    void ShowAutoCount();

    bool _answered = false;
};
