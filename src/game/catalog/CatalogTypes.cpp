/*
 * Ties the type and field names used by content to the catalog's component classes and their
 * member pointers, all in the engine's shared type registry. The strings are the names content
 * goes by, so renaming a C++ member is harmless while its string stays the same, but changing a
 * string breaks the content that uses it.
 */
#include "game/catalog/CatalogTypes.h"

#include "game/catalog/ItemStaticChar.h"
#include "game/catalog/LeagueStatic.h"
#include "game/catalog/MissionDailyManager.h"
#include "game/core/KvCostCodec.h"
#include "game/core/KvObject.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCatalogTypes() {
    // KvPersist comes in through this call; the registrations below cover just the catalog's own
    // components.
    RegisterLifecycleTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<ItemStatic>("ItemStatic")
        .Field("itemType", &ItemStatic::itemType)
        .Field("nameId", &ItemStatic::nameId)
        .Field("spr", &ItemStatic::spr)
        .Field("sprPath", &ItemStatic::sprPath)
        .Field("matPath", &ItemStatic::matPath)
        .Field("uiPrefab", &ItemStatic::uiPrefab)
        .Field("playablePrefab", &ItemStatic::playablePrefab)
        .Field("buyCost", &ItemStatic::buyCost)
        .Field("hasStat", &ItemStatic::hasStat)
        .Field("power", &ItemStatic::power)
        .Field("spin", &ItemStatic::spin)
        .Field("accuracy", &ItemStatic::accuracy)
        .Field("goalKeeping", &ItemStatic::goalKeeping);
    // Base brings in the fields registered for ItemStatic above, so only the added headMesh is
    // listed here.
    registry.Register<ItemStaticChar>("ItemStaticChar")
        .Base<ItemStatic>()
        .Field("headMesh", &ItemStaticChar::headMesh);
    registry.Register<LeagueStatic>("LeagueStatic")
        .Field("gameMode", &LeagueStatic::gameMode)
        .Field("leagueName", &LeagueStatic::leagueName)
        .Field("limitLevel", &LeagueStatic::limitLevel)
        .Field("gameFee", &LeagueStatic::gameFee)
        .Field("leagueSprite", &LeagueStatic::leagueSprite)
        .Field("leagueSpritePath", &LeagueStatic::leagueSpritePath)
        .Field("sceneName", &LeagueStatic::sceneName);
    registry.Register<MissionDailyManager>("MissionDailyManager")
        .Field("tablePath", &MissionDailyManager::tablePath);
}
