#pragma once
// A started run (start flag, shipped catalog, settings) over an empty data directory, with a frozen
// clock and fresh match state; OpenOwner() places the profile owner as the start scene does.
#include <filesystem>
#include <string>

#include "game/catalog/CatalogFixture.h"
#include "game/core/Clock.h"
#include "game/match/DataClass.h"
#include "game/match/DataClassTypes.h"
#include "game/match/GameData.h"
#include "game/persistence/KvFileManager.h"
#include "game/persistence/SecuritySettings.h"
#include "game/persistence/SettingData.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "support/TempDir.h"

namespace testsupport {

class DataClassTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        engine::Paths::SetDataDir(data.Path());
        engine::Prefs::Reload();
        kv::SecuritySettings::Reload();
        kv::KvFileManager::ClearCache();
        kv::KvFileManager::SetUserID("");
        kv::Clock::Freeze(now);
        GameData::ResetAll();
        RegisterDataClassTypes();
        PassStartFlag();
        LoadShippedCatalog();
    }
    void TearDown() override {
        CatalogTest::TearDown();
        GameData::ResetAll();
        kv::KvFileManager::ClearCache();
        kv::Clock::UseSystem();
        engine::Paths::Reset();
        engine::Prefs::Reload();
        kv::SecuritySettings::Reload();
    }

    DataClass* OpenOwner(const std::string& name = "DataClass") {
        return engine::GameObject::Create(name)->AddComponent<DataClass>();
    }
    // An owner with a completed profile, as after the start-up graph ran.
    DataClass* StartedOwner() {
        DataClass* owner = OpenOwner();
        owner->DataInit();
        return owner;
    }
    SettingData* OpenSettings() {
        return engine::GameObject::Create("SettingData")->AddComponent<SettingData>();
    }

    std::string Main() const { return kv::KvFileManager::MainFilePath(DataClass::kUserDataPath); }
    std::string Backup() const { return kv::KvFileManager::BackupFilePath(DataClass::kUserDataPath); }
    std::string Copy() const { return kv::KvFileManager::CopyFilePath(DataClass::kUserDataPath); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    TempDir data;
    kv::DateTime now{2030, 1, 31, 22, 15, 0};
};

}  // namespace testsupport
