#pragma once
// Registers the catalog component types content may place: ItemStatic, ItemStaticChar,
// LeagueStatic and MissionDailyManager (and KvPersist, which the catalog template uses to outlive
// the start scene). Explicit and idempotent; whoever builds scenes calls it first.
void RegisterCatalogTypes();
