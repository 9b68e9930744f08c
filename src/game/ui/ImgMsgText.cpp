/*
 * Stores a toast's picture, text and sound at Init, leaving the sound unplayed until PopSound is
 * called.
 */
#include "game/ui/ImgMsgText.h"

#include "game/audio/KvUtilitySound.h"

void ImgMsgText::Init(const std::string& spr, const std::string& msg, const std::string& soundName) {
    if (img) img->sprite = spr;
    if (msgText) msgText->text = msg;
    popSound = soundName;
}

void ImgMsgText::PopSound() {
    if (!popSound.empty()) KvUtility::soundPopAtOrigin(popSound);
}
