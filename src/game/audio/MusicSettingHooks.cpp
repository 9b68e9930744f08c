/*
 * Forwards each setting at once, holding only a borrowed pointer to the next hooks.
 */
#include "game/audio/MusicSettingHooks.h"

#include "game/audio/MusicManager.h"

void MusicSettingHooks::SetLanguage(const std::string& languageCode) {
    if (_languageHooks) _languageHooks->SetLanguage(languageCode);
}

void MusicSettingHooks::SetMusicVolume(float volume) {
    MusicManager::setVolume(volume, 0);
}
