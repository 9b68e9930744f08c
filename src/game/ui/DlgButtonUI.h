#pragma once
// Gives a hand-made pop-up the dialogue's answer-and-close behaviour: its buttons call
// ButtonActSelect with their answer, the handler hears it, and the pop-up closes (hidden for reuse
// when it is an overlapped screen, destroyed otherwise).
#include <functional>
#include <string>

#include "game/core/KvAnimateClose.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class DlgButtonUI : public engine::Component {
  public:
    using SelectAction = std::function<void(int)>;

    std::string clickSound = "click";
    bool isOverlappdUI = false;  // quit instead of destroy when answered
    SelectAction selectAction;
    engine::Handle<KvAnimateClose> animateClose;  // found on the same object when not set

    void Awake() override;
    void OnEnable() override;

    void Init(SelectAction handler) { selectAction = std::move(handler); }
    // One answer per opening: presses while the pop-up closes are ignored.
    void ButtonActSelect(int selectOption);

  private:
    bool _answered = false;
};
