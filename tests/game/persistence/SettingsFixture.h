#pragma once
// A fresh engine, an empty data directory (so an empty preference store), a frozen clock and a
// fixed device language for each settings test, with the start flag passed.
#include <string>
#include <vector>

#include "game/core/Clock.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/SettingHooks.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/Language.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace testsupport {

// Stands in for the string tables and the music player.
struct RecordingSettingHooks : SettingHooks {
    std::vector<std::string> languages;
    std::vector<float> musicVolumes;
    void SetLanguage(const std::string& code) override { languages.push_back(code); }
    void SetMusicVolume(float volume) override { musicVolumes.push_back(volume); }
};

class SettingsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataDir(dataDir.Path());
        engine::Prefs::Reload();
        engine::Resources::SetContentDir(contentDir.Path());
        engine::Language::SetOverride("ko");
        kv::Clock::Freeze(now);
        SetSettingHooks(&hooks);
        StartFlag::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        StartFlag::Clear();
        SetSettingHooks(nullptr);
        kv::Clock::UseSystem();
        engine::Language::ClearOverride();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
        engine::Paths::Reset();
        engine::Prefs::Reload();
    }
    // The start scene's order: the flag first, then the settings.
    void PassStartFlag() { engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>(); }
    SettingData* MakeSettings(const std::string& name = "SettingData") {
        return engine::GameObject::Create(name)->AddComponent<SettingData>();
    }

    const kv::DateTime now{2024, 3, 1, 12, 0, 0};
    TempDir dataDir;
    TempDir contentDir;
    RecordingSettingHooks hooks;
};

}  // namespace testsupport
