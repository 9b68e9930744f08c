#pragma once
// A started run over an empty data directory with a game-services manager on its object; the
// manager talks to the offline stand-in until a test hands it a FakeGameServices.
#include <memory>

#include "game/persistence/SecuritySettings.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/StartFlag.h"
#include "game/services/FakeGameServices.h"
#include "game/services/GameServiceManager.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace testsupport {

class GameServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataDir(data.Path());
        engine::Prefs::Reload();
        kv::SecuritySettings::Reload();
        StartFlag::Clear();
        engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
        manager = engine::GameObject::Create("GameServiceManager")->AddComponent<GameServiceManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        StartFlag::Clear();
        engine::Paths::Reset();
        engine::Prefs::Reload();
        kv::SecuritySettings::Reload();
    }

    SettingData* OpenSettings(const std::string& flagCode = "kor") {
        auto* settings = engine::GameObject::Create("SettingData")->AddComponent<SettingData>();
        settings->nationFlagCode = flagCode;
        return settings;
    }
    // Hands the manager a fake service (signed out unless told otherwise).
    FakeGameServices& UseFake(bool signedIn = false) {
        fake = std::make_shared<FakeGameServices>();
        fake->signedIn = signedIn;
        manager->SetClient(fake);
        return *fake;
    }

    TempDir data;
    GameServiceManager* manager = nullptr;
    std::shared_ptr<FakeGameServices> fake;
};

}  // namespace testsupport
