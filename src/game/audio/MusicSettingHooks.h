#pragma once
// The settings' music volume goes to the music player, without a fade. The string tables are not
// audio's business: the language is passed on to `languageHooks` when one is given, so the
// application can chain this with the localisation's hooks and install one object:
//
//   static MusicSettingHooks hooks(&localisationHooks);
//   SetSettingHooks(&hooks);
#include <string>

#include "game/persistence/SettingHooks.h"

class MusicSettingHooks : public SettingHooks {
  public:
    explicit MusicSettingHooks(SettingHooks* languageHooks = nullptr) : _languageHooks(languageHooks) {}

    void SetLanguage(const std::string& languageCode) override;
    void SetMusicVolume(float volume) override;

  private:
    SettingHooks* _languageHooks;
};
