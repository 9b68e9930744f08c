/*
 * Ties a button's click to a state machine. The base class listens to the button from OnEnable to
 * OnDisable and forwards the click to the virtual ButtonAct, where each derived class looks up its
 * machine afresh and does nothing when there is none.
 */
#include "game/match/BridgeButtons.h"

#include "game/core/GameObjectProvider.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"

void BridgeButtonAction::OnEnable() {
    _button.Reset(GetComponent<engine::ui::Button>());
    // The lambda holds this object's pointer, which is why OnDisable has to remove it again by the
    // returned id.
    if (_button) _listener = _button->onClick.AddListener([this] { ButtonAct(); });
}

void BridgeButtonAction::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_listener);
    _button.Reset();
    _listener = 0;
}

void ButtonToMainFsm::ButtonAct() {
    if (fsm::StateGraphRunner* main = bridge::MainMachine()) main->SendEvent(msgName);
}

void ButtonToSubFsm::ButtonAct() {
    if (fsm::StateGraphRunner* sub = bridge::SubMachine()) sub->SendEvent(eventName);
}

void PMButtonToBack::ButtonAct() {
    fsm::StateGraphRunner* main = bridge::MainMachine();
    // A runner can be there without a machine, so both are tested.
    if (main && main->Machine()) main->Machine()->GoToPreviousState();
}

void PMButtonToStringVar::ButtonAct() {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    fsm::StateGraphRunner* runner = gop ? gop->GetFSM(fsmObjName) : nullptr;
    // The value goes in as a string whatever it looks like: "3" arrives as text, not as a number.
    if (runner && runner->Machine()) runner->Machine()->SetVariable(varName, engine::Value(varValue));
}

void RegisterBridgeButtonTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // ButtonAct is listed on the base only; being virtual, a call through it reaches the derived
    // class's version.
    types.Register<BridgeButtonAction>("BridgeButtonAction")
        .Method("ButtonAct", &BridgeButtonAction::ButtonAct);
    types.Register<ButtonToMainFsm>("ButtonToMainFsm")
        .Base<BridgeButtonAction>()
        .Field("msgName", &ButtonToMainFsm::msgName);
    types.Register<ButtonToSubFsm>("ButtonToSubFsm")
        .Base<BridgeButtonAction>()
        .Field("eventName", &ButtonToSubFsm::eventName);
    types.Register<PMButtonToBack>("PMButtonToBack").Base<BridgeButtonAction>();
    types.Register<PMButtonToStringVar>("PMButtonToStringVar")
        .Base<BridgeButtonAction>()
        .Field("fsmObjName", &PMButtonToStringVar::fsmObjName)
        .Field("varName", &PMButtonToStringVar::varName)
        .Field("varValue", &PMButtonToStringVar::varValue);
}
