#pragma once
// What the settings hand on to the rest of the application when they load: the language of the
// string tables and the volume of the music player. Both belong to systems built on top of this
// library, so the application installs an implementation at start-up instead of the settings
// reaching up to them.
#include <string>

class SettingHooks {
  public:
    virtual ~SettingHooks() = default;
    // The string tables switch to `languageCode` ("english", "korean", ...).
    virtual void SetLanguage(const std::string& languageCode) = 0;
    // The music player's volume, 0 to 1, applied at once without a fade.
    virtual void SetMusicVolume(float volume) = 0;
};

// Installs the hooks (not owned; they must outlive their use). Null means nobody listens, which is
// the case in tools and tests that run the settings on their own.
void SetSettingHooks(SettingHooks* hooks);
SettingHooks* GetSettingHooks();
