#include "game/match/DataClass.h"

#include "game/catalog/DailyRefresh.h"
#include "game/catalog/ItemStatic.h"
#include "game/catalog/KvConst.h"
#include "game/catalog/LeagueStatic.h"
#include "game/core/Clock.h"
#include "game/match/GameData.h"
#include "game/persistence/KvFileManager.h"
#include "game/persistence/ProfileTypes.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/Engine.h"

void DataClass::Awake() {
    if (Instance() || !StartFlag::isStart()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void DataClass::OnEnable() {
    if (Instance() != this) return;
    kv::RegisterKvFileBodyType<UserData>();
    userData = kv::KvFileManager::readFileBodyT<UserData>(kUserDataPath);
    // A main file that reads as a record of another kind is skipped like an unreadable one: the
    // backup, then the shipped default (each replaces the cache entry when it reads).
    if (!userData) userData = kv::KvFileManager::readFileBodyFromBackup(kUserDataPath).As<UserData>();
    if (!userData) userData = kv::KvFileManager::readOriginalFileBody(kUserDataPath).As<UserData>();
}

void DataClass::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

UserData* DataClass::Profile() {
    DataClass* owner = Instance();
    return owner ? owner->userData.get() : nullptr;
}

void DataClass::DataInit() {
    GameData::gamePlayCount = 0;
    GameData::playCountAtLastReviewShow = 0;
    ItemStatic::MakeList();
    LeagueStatic::MakeList();
    if (!userData) {
        // Every source of the record failed (even the shipped one): play on a fresh profile, and
        // cache it so that the first save writes a main file again.
        userData = std::make_shared<UserData>();
        kv::KvFileManager::InsertFileDataToCache(
            kUserDataPath, std::make_shared<kv::KvFileData>(kUserDataPath, kv::KvFileBody::Of(userData)));
    }
    userData->DataInit();
}

void DataClass::SaveUserData() {
    if (userData) userData->version = KvConst::dataVer;
    kv::KvFileManager::writeCacheFile(kUserDataPath);
}

void DataClass::DailyRefreshCheck() {
    SettingData* settings = SettingData::Instance();
    if (!settings) return;
    const kv::DateTime now = kv::Clock::Now();
    // An unreadable stored time is treated as long ago, so the player never loses a day's offers.
    const kv::DateTime last = kv::DateTime::Parse(settings->dailyRefreshTime).value_or(kv::DateTime());
    if (!DailyRefresh::IsDue(last, now)) return;
    settings->dailyRefreshTime = now.ToString();
    settings->SaveSetting();
    if (userData) DailyRefresh::ResetDaily(*userData);
    SaveUserData();
}
