#pragma once
// A fresh engine with the start flag passed, the catalog types registered and every catalog table
// empty, plus helpers that put items and leagues in as the start scene's templates would.
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalog/CatalogTypes.h"
#include "game/catalog/ItemStatic.h"
#include "game/catalog/LeagueStatic.h"
#include "game/catalog/MissionDailyManager.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace testsupport {

class CatalogTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCatalogTypes();
        ItemStatic::ResetCatalog();
        LeagueStatic::ResetCatalog();
        StartFlag::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ItemStatic::ResetCatalog();
        LeagueStatic::ResetCatalog();
        StartFlag::Clear();
    }

    void PassStartFlag() { engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>(); }

    ItemStatic* AddItem(const std::string& id, ItemType type, int power = 0) {
        auto* item = engine::GameObject::Create(id)->AddComponent<ItemStatic>();
        item->itemType = type;
        if (type == ItemType::Ball) {
            item->hasStat = true;
            item->power = power;
            item->spin = power + 1;
            item->accuracy = power + 2;
            item->goalKeeping = power + 3;
        }
        return item;
    }

    LeagueStatic* AddLeague(const std::string& name, KvGameMode mode, int limitLevel = 0) {
        auto* league = engine::GameObject::Create(name)->AddComponent<LeagueStatic>();
        league->gameMode = mode;
        league->limitLevel = limitLevel;
        return league;
    }

    // The shipped catalog (items, leagues, mission tables) as the start scene builds it.
    void LoadShippedCatalog() {
        engine::Content::BuildObjects(
            nlohmann::json::parse(R"({"objects": [{"template": "templates/catalog/catalog"}]})"),
            "scenes/start.json", engine->ActiveScene());
        ItemStatic::MakeList();
        LeagueStatic::MakeList();
    }
};

}  // namespace testsupport
