/*
 * Keeps the sprite name beside the base class's delayed text, then hands both to the toaster, or
 * drops them if none exists.
 */
#include "game/ui/ImgMsgTextDelayed.h"

#include "game/ui/ToasterMessage.h"

void ImgMsgTextDelayed::Init(float delayTime, const std::string& sprite, const std::string& message,
                             const std::string& soundName, bool realTime) {
    spr = sprite;
    MsgSimpleTextDelayed::Init(delayTime, message, soundName, realTime);
}

void ImgMsgTextDelayed::QueueMessage() {
    if (auto* toaster = ToasterMessage::Instance()) toaster->SetImageMessage(spr, msg, sound);
}
