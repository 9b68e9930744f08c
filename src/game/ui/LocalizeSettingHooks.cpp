/*
 * Switches the string tables first and then passes the language on, so the next hook runs with
 * them already switched; the volume is only forwarded.
 */
#include "game/ui/LocalizeSettingHooks.h"

#include "platform/l10n/Localization.h"

void LocalizeSettingHooks::SetLanguage(const std::string& languageCode) {
    l10n::SetLanguage(languageCode);
    if (_next) _next->SetLanguage(languageCode);
}

void LocalizeSettingHooks::SetMusicVolume(float volume) {
    if (_next) _next->SetMusicVolume(volume);
}
