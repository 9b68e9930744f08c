/*
 * Lists four fields and two methods of SpawnPool under fixed strings; changing a string breaks
 * whatever looks the member up by its old name.
 */
#include "platform/pool/PoolTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/pool/SpawnPool.h"

namespace pool {

void RegisterPoolTypes() {
    engine::TypeRegistry::Instance()
        .Register<SpawnPool>("SpawnPool")
        .Field("poolName", &SpawnPool::poolName)
        .Field("persistent", &SpawnPool::persistent)
        .Field("preloadTemplates", &SpawnPool::preloadTemplates)
        .Field("preloadCount", &SpawnPool::preloadCount)
        .Method("DespawnAll", &SpawnPool::DespawnAll)
        .Method("MakePersistent", &SpawnPool::MakePersistent);
}

}  // namespace pool
