#include "game/persistence/SettingData.h"

#include "game/core/Clock.h"
#include "game/persistence/SettingDataSeed.h"
#include "game/persistence/SettingHooks.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Language.h"
#include "platform/engine/Prefs.h"

namespace {

using engine::Prefs::GetFloat;
using engine::Prefs::GetInt;
using engine::Prefs::GetString;

// Never stored; an absent time reads as a day ago so that the free offers and the daily refresh
// are due on the first start.
std::string GuardedTime(const std::string& key, const crypto::Bytes& secret) {
    std::string text = SettingData::GetSequreString(key, secret);
    if (text.empty()) text = kv::Clock::Now().AddDays(-1).ToString();
    return text;
}

}  // namespace

void SettingData::Awake() {
    if (Instance() || !StartFlag::isStart()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
}

void SettingData::OnEnable() {
    // A copy that is on its way out must not reload and re-apply the settings.
    if (Instance() != this) return;
    enter = GetSecretKey(PreferenceSeedWord());
    LoadSetting();
}

void SettingData::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

void SettingData::LoadSetting() {
    musicVolume = GetFloat("musicVolume", 1);
    effectVolume = GetFloat("effectVolume", 1);
    fps = GetInt("fps", 60);
    tipEnable = GetInt("tipEnable", 1);
    vSyncEnable = GetInt("vSyncEnable", 1);
    controlType = GetString("controlType", "drag");
    language = GetLanCodeAtAppStart();
    sensitive = GetFloat("sensitive", 1);
    socialLogin = GetInt("socialLogin", 0);
    controlSideType = GetInt("controlSideType", 0);
    facebookState = GetInt("facebookState", 0);
    twitterState = GetInt("twitterState", 0);
    tutorialStep = GetInt("tutorialStep", 0);
    lastRewardsAdsDeckNorTime = GuardedTime("lastRewardsAdsDeckNorTime", enter);
    lastRewardsAdsRefreshTime = GuardedTime("lastRewardsAdsRefreshTime", enter);
    dailyRefreshTime = GuardedTime("dailyRefreshTime", enter);
    nationFlagCode = GetString("nationFlagCode", GetNationFlagCode());

    // Written as a negated test so that a damaged (NaN) value is raised too.
    if (!(sensitive >= 0.5f)) sensitive = 0.5f;

    SettingHooks* hooks = GetSettingHooks();
    if (hooks) hooks->SetLanguage(language);
    // The stored fps and vSyncEnable are kept for the options screen; the game always runs at
    // 30 frames a second with vertical sync, which is what the audio fades and the physics feel
    // were tuned for.
    if (auto* eng = engine::Engine::TryCurrent()) {
        eng->vSyncCount = 1;
        eng->targetFrameRate = 30;
    }
    // Full music volume is too loud against the effects; "on" means half volume.
    if (hooks) hooks->SetMusicVolume(musicVolume == 0 ? 0.f : 0.5f);
}

void SettingData::SaveSetting() {
    using namespace engine::Prefs;
    const Batch oneWrite;
    SetFloat("musicVolume", musicVolume);
    SetFloat("effectVolume", effectVolume);
    SetInt("fps", fps);
    SetInt("tipEnable", tipEnable);
    SetInt("vSyncEnable", vSyncEnable);
    SetString("controlType", controlType);
    SetString("language", language);
    SetFloat("sensitive", sensitive);
    SetInt("socialLogin", socialLogin);
    SetInt("controlSideType", controlSideType);
    SetInt("facebookState", facebookState);
    SetInt("twitterState", twitterState);
    SetSequreString("lastRewardsAdsDeckNorTime", lastRewardsAdsDeckNorTime, enter);
    SetSequreString("lastRewardsAdsRefreshTime", lastRewardsAdsRefreshTime, enter);
    SetSequreString("dailyRefreshTime", dailyRefreshTime, enter);
    SetInt("tutorialStep", tutorialStep);
    SetString("nationFlagCode", nationFlagCode);
}

int SettingData::ReviewShowCount() const {
    return GetInt("reviewShowCount", 0);
}

void SettingData::SetReviewShowCount(int count) {
    engine::Prefs::SetInt("reviewShowCount", count);
}

std::string SettingData::GetLanCodeAtAppStart() {
    using engine::SystemLanguage;
    const char* code = "english";
    switch (engine::Language::System()) {
        case SystemLanguage::French:
            code = "french";
            break;
        case SystemLanguage::German:
            code = "german";
            break;
        case SystemLanguage::Italian:
            code = "italy";
            break;
        case SystemLanguage::Japanese:
            code = "japanese";
            break;
        case SystemLanguage::Korean:
            code = "korean";
            break;
        case SystemLanguage::Portuguese:
            code = "portuguese";
            break;
        case SystemLanguage::Russian:
            code = "russian";
            break;
        case SystemLanguage::Spanish:
            code = "spanish";
            break;
        default:
            break;
    }
    return GetString("language", code);
}

std::string SettingData::GetNationFlagCode() {
    using engine::SystemLanguage;
    // The engine reports Chinese without a script; it is taken as simplified Chinese. Indonesian has
    // a flag ("indonesia") but the engine does not report that language, so it falls to "undefined".
    switch (engine::Language::System()) {
        case SystemLanguage::French:
            return "fra";
        case SystemLanguage::German:
            return "ger";
        case SystemLanguage::Italian:
            return "ita";
        case SystemLanguage::Japanese:
            return "jpn";
        case SystemLanguage::Korean:
            return "kor";
        case SystemLanguage::Portuguese:
            return "por";
        case SystemLanguage::Russian:
            return "rus";
        case SystemLanguage::Chinese:
            return "chn";
        default:
            return "undefined";
    }
}
