#pragma once
// A fresh engine with the UI, scene, settings and localisation types registered, an empty preference
// store and a small string table in english, korean and japanese. Helpers make the start flag, the
// settings and the application data the way the start scene does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persistence/AppData.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/SettingDataTypes.h"
#include "game/persistence/SettingHooks.h"
#include "game/persistence/StartFlag.h"
#include "game/ui/LocalizeTypes.h"
#include "platform/engine/Language.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Materials.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UITypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace gameuitest {

inline const char* kTable =
    "key,english,korean,japanese\n"
    "bucks,Bucks,벅스,バックス\n"
    "best,Best,최고,ベスト\n"
    "score,Score,점수,スコア\n"
    "stage,Stage,스테이지,ステージ\n"
    "needLevel,Level {0} needed,레벨 {0} 필요,レベル{0}が必要\n"
    "yes,Yes,예,はい\n";

class GameUITest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterSceneTypes();
        engine::ui::RegisterUITypes();
        RegisterSettingTypes();
        RegisterLocalizeTypes();
        engine::Paths::SetDataDir(dataDir.Path());
        engine::Prefs::Reload();
        engine::Resources::SetContentDir(contentDir.Path());
        engine::Language::SetOverride("en");
        StartFlag::Clear();
        l10n::Reset();
        l10n::UseTable(l10n::StringTable::Parse(kTable, "test.csv"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        l10n::Reset();
        StartFlag::Clear();
        SetSettingHooks(nullptr);
        engine::Language::ClearOverride();
        engine::ui::Sprites::Default().Clear();
        engine::Materials::Clear();
        engine::Meshes::Clear();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
        engine::Paths::Reset();
        engine::Prefs::Reload();
    }

    // The start scene's first objects: the flag, then the settings.
    SettingData* MakeSettings() {
        engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
        return engine::GameObject::Create("SettingData")->AddComponent<SettingData>();
    }
    AppData* MakeAppData(std::vector<LocalData> entries) {
        auto* app = engine::GameObject::Create("AppData")->AddComponent<AppData>();
        app->localData = std::move(entries);
        return app;
    }

    testsupport::TempDir dataDir;
    testsupport::TempDir contentDir;
};

}  // namespace gameuitest
