#pragma once
// Buttons that perform one configured action when clicked, so most of the UI is set up on scene
// objects instead of being coded per screen. The base binds the click of the button on its own
// object when created; each member overrides ButtonAct.
#include <optional>
#include <string>

#include "game/ui/KvTab.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

class KvButtonToAction : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> btn;

    virtual void ButtonAct() {}

    void Awake() override;
    void OnDestroy() override;

  protected:
    // A start-up argument written as text on the button; empty means none.
    static std::optional<engine::Value> Arg(const std::string& arg);

  private:
    engine::ui::ListenerId _listener = 0;
};

// A button whose press does nothing by itself: screens wire its click in content.
class KvButtonToInitGame : public KvButtonToAction {};

// Sends an event to a state machine: the one stocked under fsmObjName and fsmObj.
class KvButtonToEvent : public KvButtonToAction {
  public:
    engine::Handle<fsm::StateGraphRunner> fsmObj;
    std::string fsmObjName;
    std::string eventName;

    void ButtonAct() override;
};

// Instances a template, and then the template named prefabName, under the object tagged parentTag.
class KvButtonToInstance : public KvButtonToAction {
  public:
    engine::TemplateRef prefabObj;
    std::string prefabName;
    std::string arg;
    std::string parentTag;

    void ButtonAct() override;
};

// Calls a method by name on this object, on targetObject and on the stocked object of a name.
class KvButtonToMessage : public KvButtonToAction {
  public:
    bool messageToSelf = false;
    engine::Handle<engine::GameObject> targetObject;
    std::string targetObjectName;
    std::string message;
    std::string arg;  // passed when not empty

    void ButtonAct() override;

  private:
    void Send(engine::GameObject* obj) const;
};

// Opens an address with the platform's handler (the store page, a mail link).
class KvButtonToOpenURL : public KvButtonToAction {
  public:
    std::string url;
    std::string url_ios;  // kept for the designer's data; the one address is `url`

    void ButtonAct() override;
};

class KvButtonToTabSelect : public KvButtonToAction {
  public:
    engine::Handle<KvTab> tabSelect;
    int selectNum = 0;

    void ButtonAct() override;
};
