#pragma once
// The toast queue: short messages shown one after another in one place of the screen, 2 s each.
// Queued messages wait as children of storeAnchor (first child = next); the one on display sits
// under displayAnchor. At most four wait: a fifth pushes the oldest out unseen.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Object.h"
#include "platform/scene/Animator.h"

class ToasterMessage : public engine::Component {
  public:
    static constexpr int kMaxWaiting = 4;
    static constexpr float kDisplaySeconds = 2.0f;      // real time, so toasts run during a pause
    static constexpr float kStartupWaitSeconds = 0.5f;  // game time: nothing shows before
    static constexpr float kLingerSeconds = 0.5f;       // the last toast stays this long after its turn

    static ToasterMessage* Instance() { return _instance.Get(); }

    engine::Handle<engine::GameObject> storeAnchor;
    engine::Handle<engine::GameObject> displayAnchor;
    engine::TemplateRef simpleMsgObj;  // carries a MsgSimpleText
    engine::TemplateRef imgMsgObj;     // carries an ImgMsgText
    engine::Handle<engine::Animator> anim;
    bool isPoped = false;
    bool waiting = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetSimpleMessage(const std::string& msg, const std::string& soundName = "");
    // The same after `delayTime` seconds of game time, or of real time when `isRealTime`.
    void SetSimpleMessage(const std::string& msg, float delayTime, bool isRealTime,
                          const std::string& soundName = "");
    // `spr` is a sprite name.
    void SetImageMessage(const std::string& spr, const std::string& msg, const std::string& soundName = "");
    void SetImageMessage(const std::string& spr, const std::string& msg, float delayTime, bool isRealTime,
                         const std::string& soundName = "");
    // Queues an already built message object; a component with a PopSound method on it is asked to
    // play its sound when the message is shown.
    void SetObject(engine::GameObject* messageObj);

    // The messages waiting, next first.
    std::vector<engine::GameObject*> Queued() const;
    // The message on display, or null.
    engine::GameObject* Displayed() const;

  private:
    engine::Routine Display();
    // A copy of the template at the store anchor's position, or null without one.
    engine::GameObject* MakeMessage(const engine::TemplateRef& templ) const;
    void ClearDisplay();

    float _waitEnd = 0;

    static inline engine::Handle<ToasterMessage> _instance;
};
