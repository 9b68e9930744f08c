#pragma once
// The toolkit's generic settings holder. Scenes may carry it, but nothing in this game reads it:
// the game's own settings are SettingData.
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Object.h"

enum class KvControlType { ScreenDrag = 0, ScreenTilt = 1 };

template <>
struct engine::EnumNames<KvControlType> {
    static const std::vector<std::pair<std::string, KvControlType>>* Get() {
        static const std::vector<std::pair<std::string, KvControlType>> names = {
            {"ScreenDrag", KvControlType::ScreenDrag}, {"ScreenTilt", KvControlType::ScreenTilt}};
        return &names;
    }
};

struct KvSettingData {
    bool enableSound = false;
    bool enableMusic = false;
    float soundVolume = 0;
    float musicVolume = 0;
    KvControlType controlType = KvControlType::ScreenDrag;
};

// In content: {"enableSound": true, "musicVolume": 0.8, "controlType": "ScreenTilt", ...}; missing
// members keep their defaults.
template <>
struct engine::FieldCodec<KvSettingData> {
    static const char* Name() { return "KvSettingData"; }
    static void Read(KvSettingData& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const KvSettingData& v, SaveContext& ctx);
};

class KvSetting : public engine::Component {
  public:
    // The most recently created holder.
    static KvSetting* Instance() { return _instance.Get(); }

    KvSettingData settingData;

    void Awake() override { _instance.Reset(this); }

  private:
    static inline engine::Handle<KvSetting> _instance;
};
