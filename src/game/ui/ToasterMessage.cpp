/*
 * Builds toasts from templates, queues them under storeAnchor and shows them through one Display
 * routine. An immediate message goes through MakeMessage, its own Init and then SetObject; a
 * delayed one first waits on a separate carrier object. The scene hierarchy is the queue itself,
 * so no second list has to be kept in step with it. Two flags decide who starts the routine:
 * Update does when the start-up wait ends, and SetObject does when neither `waiting` nor isPoped
 * is set.
 */
#include "game/ui/ToasterMessage.h"

#include "game/ui/ImgMsgText.h"
#include "game/ui/ImgMsgTextDelayed.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/MsgSimpleTextDelayed.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"

using engine::GameObject;

namespace {

// A child the engine has been asked to destroy stays in the hierarchy until the end of the frame;
// it no longer counts as a message.
std::vector<GameObject*> LiveChildren(const GameObject* parent) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (auto* t : parent->transform()->Children())
        if (!t->gameObject()->DestroyRequested()) out.push_back(t->gameObject());
    return out;
}

void PlaceUnder(GameObject* obj, GameObject* parent) {
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->SetLocalPosition(engine::Vec3{0});
    obj->transform()->SetLocalScale(engine::Vec3{1});
}

}  // namespace

void ToasterMessage::Awake() {
    waiting = true;
    _waitEnd = engine::Time::GameTime() + kStartupWaitSeconds;
}

void ToasterMessage::OnEnable() {
    _instance.Reset(this);
}

// Deactivation stops the display routine; the next queued message starts it again.
void ToasterMessage::OnDisable() {
    // Left true, this would make SetObject queue and return with no routine running to show the
    // message.
    isPoped = false;
}

void ToasterMessage::Update() {
    if (!waiting || engine::Time::GameTime() < _waitEnd) return;
    waiting = false;
    // Picks up whatever was queued during the start-up wait, when SetObject only stores messages.
    if (!isPoped && !Queued().empty()) StartRoutine(Display());
}

std::vector<GameObject*> ToasterMessage::Queued() const {
    return LiveChildren(storeAnchor.Get());
}

GameObject* ToasterMessage::Displayed() const {
    auto shown = LiveChildren(displayAnchor.Get());
    return shown.empty() ? nullptr : shown.front();
}

GameObject* ToasterMessage::MakeMessage(const engine::TemplateRef& templ) const {
    if (!templ.Valid() || !storeAnchor) return nullptr;
    GameObject* obj = engine::Content::Instantiate(templ);
    obj->transform()->SetPosition(storeAnchor->transform()->Position());
    return obj;
}

void ToasterMessage::SetSimpleMessage(const std::string& msg, const std::string& soundName) {
    GameObject* obj = MakeMessage(simpleMsgObj);
    if (!obj) return;
    if (auto* m = obj->GetComponent<MsgSimpleText>()) m->Init(msg, soundName);
    SetObject(obj);
}

void ToasterMessage::SetSimpleMessage(const std::string& msg, float delayTime, bool isRealTime,
                                      const std::string& soundName) {
    // The carrier comes back through Instance() when its time is up, so the delayed message takes
    // its place in the queue then and not now.
    GameObject::Create("newMsg")->AddComponent<MsgSimpleTextDelayed>()->Init(delayTime, msg, soundName,
                                                                             isRealTime);
}

void ToasterMessage::SetImageMessage(const std::string& spr, const std::string& msg,
                                     const std::string& soundName) {
    GameObject* obj = MakeMessage(imgMsgObj);
    if (!obj) return;
    if (auto* m = obj->GetComponent<ImgMsgText>()) m->Init(spr, msg, soundName);
    SetObject(obj);
}

void ToasterMessage::SetImageMessage(const std::string& spr, const std::string& msg, float delayTime,
                                     bool isRealTime, const std::string& soundName) {
    GameObject::Create("newMsg")->AddComponent<ImgMsgTextDelayed>()->Init(delayTime, spr, msg, soundName,
                                                                          isRealTime);
}

void ToasterMessage::SetObject(GameObject* messageObj) {
    if (!messageObj) return;
    auto& eng = engine::Engine::Current();
    if (!storeAnchor || !displayAnchor) {
        // SetObject takes over the object it is given: one that cannot be queued is destroyed, not
        // left loose in the scene.
        eng.Destroy(messageObj);
        return;
    }
    auto queued = Queued();
    // The message on display is not counted. With four waiting, the first is dropped and the new
    // one joins at the end, so four still wait.
    if (static_cast<int>(queued.size()) >= kMaxWaiting) {
        // Out of the store first, so the queue is right before the end of the frame removes it.
        GameObject* oldest = queued.front();
        oldest->transform()->SetParent(nullptr);
        oldest->SetActive(false);
        eng.Destroy(oldest);
    }
    PlaceUnder(messageObj, storeAnchor.Get());
    if (isPoped || waiting) return;
    // Activating the toaster for the first time runs Awake, which sets `waiting`, so the flag has
    // to be tested again afterwards.
    gameObject()->SetActive(true);
    if (waiting) return;  // first activation: the start-up wait shows it
    // An earlier Display may still be in its closing linger with isPoped already false; left
    // running, its last ClearDisplay would destroy the message about to be shown.
    StopAllRoutines();
    StartRoutine(Display());
}

void ToasterMessage::ClearDisplay() {
    for (GameObject* shown : LiveChildren(displayAnchor.Get())) engine::Engine::Current().Destroy(shown);
}

engine::Routine ToasterMessage::Display() {
    for (;;) {
        // Read afresh on each turn, since messages can arrive or be pushed out during the wait
        // below.
        auto queued = Queued();
        if (queued.empty() || !displayAnchor) break;
        transform()->SetAsLastSibling();  // drawn over the screens beside it
        // Must come before PlaceUnder, or the new message would be destroyed along with the old
        // one.
        ClearDisplay();
        GameObject* next = queued.front();
        PlaceUnder(next, displayAnchor.Get());
        isPoped = true;
        if (anim) anim->Play("pop", 0, 0);
        next->SendMessage("PopSound");
        co_await engine::WaitForSecondsRealtime{kDisplaySeconds};
    }
    // Cleared before the linger, so a message arriving in that half second starts a new Display at
    // once instead of sitting in the store.
    isPoped = false;
    co_await engine::WaitForSecondsRealtime{kLingerSeconds};
    ClearDisplay();
}
