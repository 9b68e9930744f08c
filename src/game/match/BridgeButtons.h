#pragma once
// Small button components through which screens talk to the two state machines. Each reacts to the
// click of the button on its own object while it is enabled (ButtonAct, also callable from content).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

class BridgeButtonAction : public engine::Component {
  public:
    virtual void ButtonAct() = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Handle<engine::ui::Button> _button;
    engine::ui::ListenerId _listener = 0;
};

// Sends `msgName` to the main state machine.
class ButtonToMainFsm : public BridgeButtonAction {
  public:
    std::string msgName;
    void ButtonAct() override;
};

// Sends `eventName` to the match state machine, when a match is running.
class ButtonToSubFsm : public BridgeButtonAction {
  public:
    std::string eventName;
    void ButtonAct() override;
};

// Returns the main state machine to its previous state.
class PMButtonToBack : public BridgeButtonAction {
  public:
    void ButtonAct() override;
};

// Sets the string variable `varName` of the state machine the object provider stocks under
// `fsmObjName` to `varValue`.
class PMButtonToStringVar : public BridgeButtonAction {
  public:
    std::string fsmObjName;
    std::string varName;
    std::string varValue;
    void ButtonAct() override;
};

void RegisterBridgeButtonTypes();
