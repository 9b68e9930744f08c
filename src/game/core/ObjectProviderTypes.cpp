/*
 * Ties the two provider classes and their public members to names in the shared
 * engine::TypeRegistry. The names are separate string literals, so renaming a C++ member does not
 * change the name it is registered under.
 */
#include "game/core/ObjectProviderTypes.h"

#include "game/core/GameObjectProvider.h"
#include "game/core/PrefabProvider.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"

void RegisterObjectProviderTypes() {
    auto& reg = engine::TypeRegistry::Instance();
    reg.Register<GameObjectProvider>("GameObjectProvider")
        .Field("grabAnchor", &GameObjectProvider::grabAnchor)
        .Field("preparedFSM", &GameObjectProvider::preparedFSM)
        .Field("preparedObjects", &GameObjectProvider::preparedObjects);
    reg.Register<PrefabProvider>("PrefabProvider").Field("prefabObject", &PrefabProvider::prefabObject);
}
