/*
 * Describes the toast and dialogue components to the type registry: for each type a name, its
 * fields and, where it has them, the methods that can be called by name. Lifecycle types come
 * first and each derived type follows its base, because Base refers to a type that has its own
 * registration. Some method names are also used as plain strings elsewhere, so they are part of a
 * contract and not just labels.
 */
#include "game/ui/MessageTypes.h"

#include "game/core/KvObject.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DlgButtonUI.h"
#include "game/ui/EnableAndCloseUI.h"
#include "game/ui/ImgMsgText.h"
#include "game/ui/ImgMsgTextDelayed.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/MsgSimpleTextDelayed.h"
#include "game/ui/PressAndPopUI.h"
#include "game/ui/ToasterMessage.h"
#include "platform/engine/TypeRegistry.h"

void RegisterMessageTypes() {
    // Called here so that KvAnimateClose is known before Dialogue names it as its base; callers
    // need not arrange that order themselves.
    RegisterLifecycleTypes();
    auto& registry = engine::TypeRegistry::Instance();
    // SetSimpleMessage and SetImageMessage are overloaded, so a bare member address would be
    // ambiguous; the casts pick the immediate forms. The delayed forms are not registered. A
    // member pointer carries no default arguments, so the sound name's default is not part of what
    // is registered.
    registry.Register<ToasterMessage>("ToasterMessage")
        .Field("storeAnchor", &ToasterMessage::storeAnchor)
        .Field("displayAnchor", &ToasterMessage::displayAnchor)
        .Field("simpleMsgObj", &ToasterMessage::simpleMsgObj)
        .Field("imgMsgObj", &ToasterMessage::imgMsgObj)
        .Field("anim", &ToasterMessage::anim)
        .Field("isPoped", &ToasterMessage::isPoped)
        .Field("waiting", &ToasterMessage::waiting)
        .Method("SetSimpleMessage",
                static_cast<void (ToasterMessage::*)(const std::string&, const std::string&)>(
                    &ToasterMessage::SetSimpleMessage))
        .Method(
            "SetImageMessage",
            static_cast<void (ToasterMessage::*)(const std::string&, const std::string&, const std::string&)>(
                &ToasterMessage::SetImageMessage))
        .Method("SetObject", &ToasterMessage::SetObject);
    // PopSound is the string ToasterMessage::Display sends to the message it shows, so the
    // spelling here and there must stay equal.
    registry.Register<MsgSimpleText>("MsgSimpleText")
        .Field("msgText", &MsgSimpleText::msgText)
        .Field("popSound", &MsgSimpleText::popSound)
        .Method("Init", &MsgSimpleText::Init)
        .Method("PopSound", &MsgSimpleText::PopSound);
    registry.Register<ImgMsgText>("ImgMsgText")
        .Field("img", &ImgMsgText::img)
        .Field("msgText", &ImgMsgText::msgText)
        .Field("popSound", &ImgMsgText::popSound)
        .Method("Init", &ImgMsgText::Init)
        .Method("PopSound", &ImgMsgText::PopSound);
    // startTime and isCompleted are running state: OnEnable overwrites both, so a value stored for
    // them does not outlast enabling.
    registry.Register<MsgSimpleTextDelayed>("MsgSimpleTextDelayed")
        .Field("destroyTime", &MsgSimpleTextDelayed::destroyTime)
        .Field("msg", &MsgSimpleTextDelayed::msg)
        .Field("sound", &MsgSimpleTextDelayed::sound)
        .Field("startTime", &MsgSimpleTextDelayed::startTime)
        .Field("isCompleted", &MsgSimpleTextDelayed::isCompleted)
        .Field("isRealTime", &MsgSimpleTextDelayed::isRealTime);
    // Only spr is listed; the delay, text, sound and clock choice come through the base registered
    // just above.
    registry.Register<ImgMsgTextDelayed>("ImgMsgTextDelayed")
        .Base<MsgSimpleTextDelayed>()
        .Field("spr", &ImgMsgTextDelayed::spr);
    registry.Register<Dialogue>("Dialogue")
        .Base<KvAnimateClose>()
        .Field("titleText", &Dialogue::titleText)
        .Field("messageText", &Dialogue::messageText)
        .Field("yesText", &Dialogue::yesText)
        .Field("noText", &Dialogue::noText)
        .Field("autoText", &Dialogue::autoText)
        .Field("yesBtn", &Dialogue::yesBtn)
        .Field("noBtn", &Dialogue::noBtn)
        .Field("iconImage", &Dialogue::iconImage)
        .Field("noSound", &Dialogue::noSound)
        .Field("yesSound", &Dialogue::yesSound)
        .Field("autoTime", &Dialogue::autoTime)
        .Method("ButtonActSelect", &Dialogue::ButtonActSelect);
    registry.Register<DlgButtonUI>("DlgButtonUI")
        .Field("clickSound", &DlgButtonUI::clickSound)
        .Field("isOverlappdUI", &DlgButtonUI::isOverlappdUI)
        .Field("animateClose", &DlgButtonUI::animateClose)
        .Method("ButtonActSelect", &DlgButtonUI::ButtonActSelect);
    // PointDown and PointUp are the pair a button's press and release are bound to; binding only
    // the first would leave the target showing.
    registry.Register<PressAndPopUI>("PressAndPopUI")
        .Field("targetObj", &PressAndPopUI::targetObj)
        .Method("PointDown", &PressAndPopUI::PointDown)
        .Method("PointUp", &PressAndPopUI::PointUp);
    registry.Register<EnableAndCloseUI>("EnableAndCloseUI")
        .Field("targetName", &EnableAndCloseUI::targetName)
        .Field("forcedDisable", &EnableAndCloseUI::forcedDisable);
}
