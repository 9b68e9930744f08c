/*
 * Fills a toast's label and holds its sound name until PopSound plays it.
 */
#include "game/ui/MsgSimpleText.h"

#include "game/audio/KvUtilitySound.h"

void MsgSimpleText::Init(const std::string& msg, const std::string& soundName) {
    if (msgText) msgText->text = msg;
    popSound = soundName;
}

void MsgSimpleText::PopSound() {
    KvUtility::soundPopAtOrigin(popSound.empty() ? kDefaultSound : popSound);
}
