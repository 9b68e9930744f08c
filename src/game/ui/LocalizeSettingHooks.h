#pragma once
// The settings' hand-over to the string tables: when the settings load, the tables switch to the
// stored language. The music volume is the music player's business and goes on to `next` (the
// audio side's hooks), so the application chains the two and installs this one.
#include <string>

#include "game/persistence/SettingHooks.h"

class LocalizeSettingHooks : public SettingHooks {
  public:
    // `next` (not owned, may be null) also hears both calls.
    explicit LocalizeSettingHooks(SettingHooks* next = nullptr) : _next(next) {}

    void SetLanguage(const std::string& languageCode) override;
    void SetMusicVolume(float volume) override;

  private:
    SettingHooks* _next;
};
