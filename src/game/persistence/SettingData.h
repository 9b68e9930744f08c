#pragma once
// The device settings: volumes, language, national flag, control options, the sign-in choice and
// the times of the last free deck, free redraw and daily refresh. They live in the device
// preference store, not in the save file, so a cloud load or a lost profile leaves them alone.
//
// The three times guard free rewards, so they are stored enciphered under hashed names: a player
// editing the preference file can neither find them nor move them back by a day.
#include <string>

#include "game/core/KvAction.h"
#include "platform/crypto/Bytes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SettingData : public engine::Component {
  public:
    // The live settings, or null before the start scene made them.
    static SettingData* Instance() { return _instance.Get(); }

    float musicVolume = 1;   // music on (> 0) or off (0)
    float effectVolume = 1;  // sound effects on (> 0) or off (0)
    int fps = 60;            // frame rate the audio fades are paced by
    std::string controlType = "drag";
    int controlSideType = 0;
    int tipEnable = 1;
    int vSyncEnable = 1;
    std::string language = "english";  // string-table language code
    float sensitive = 1;               // touch sensitivity, at least 0.5 once loaded
    int socialLogin = 0;               // 0 after signing in, 1 after signing out
    int facebookState = 0;
    int twitterState = 0;
    std::string nationFlagCode;  // a flag code name ("kor", "undefined", ...)
    int tutorialStep = 0;
    std::string lastRewardsAdsDeckNorTime;  // date-time texts (kv::DateTime form)
    std::string lastRewardsAdsRefreshTime;
    std::string dailyRefreshTime;
    KvAction<std::string> OnSettingChange;  // the name of a changed setting ("flagCode")
    crypto::Bytes enter;                    // key of the enciphered preferences, made when enabled

    // A second settings object, or one in a scene opened without the start scene, removes itself.
    void Awake() override;
    // Builds the key and loads every preference.
    void OnEnable() override;
    void OnDestroy() override;

    void LoadSetting();
    void SaveSetting();

    // How often the review prompt was declined (100 once the player chose to rate). Written to the
    // store at once, not by SaveSetting.
    int ReviewShowCount() const;
    void SetReviewShowCount(int count);

    // The stored "language", else the code of the device's language.
    static std::string GetLanCodeAtAppStart();
    // The flag offered for the device's language ("undefined" when there is none).
    static std::string GetNationFlagCode();

    // The 16-byte MD5 digest of the UTF-8 bytes of `seedKey`.
    static crypto::Bytes GetSecretKey(const std::string& seedKey);
    // Enciphered preference write; false when `secret` is not a 16-byte key.
    static bool SetSequreString(const std::string& key, const std::string& value,
                                const crypto::Bytes& secret);
    // "" when the preference was never written or does not decipher with `secret`.
    static std::string GetSequreString(const std::string& key, const crypto::Bytes& secret);
    // The name a setting is stored under when enciphered: its MD5 digest read as UTF-8 text.
    static std::string SecurePreferenceName(const std::string& key);

  private:
    static inline engine::Handle<SettingData> _instance;
};
