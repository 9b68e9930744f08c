/*
 * Spawns prefabObj from the pool named poolName at each press, and lists the names of the position
 * types. A press settles the parent object first, then the pool, spawns by positionType, and
 * corrects parent and scale on the result.
 */
#include "game/ui/KvButtonToSpawn.h"

#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"

namespace engine {
const std::vector<std::pair<std::string, KvButtonToSpawn::PositionType>>*
EnumNames<KvButtonToSpawn::PositionType>::Get() {
    using P = KvButtonToSpawn::PositionType;
    static const std::vector<std::pair<std::string, P>> names = {
        {"OwnerPos", P::OwnerPos}, {"ParentPos", P::ParentPos}, {"Ignore", P::Ignore}};
    return &names;
}
}  // namespace engine

void KvButtonToSpawn::ButtonAct() {
    // The result is stored, so later presses reuse it and a changed parentTag has no effect while
    // the handle is set.
    if (!parentTransform)
        parentTransform = parentTag.empty() ? gameObject() : engine::Engine::Current().FindWithTag(parentTag);
    pool::SpawnPool* spawnPool = pool::PoolManager::Pools().Find(poolName);
    if (!spawnPool) return;
    engine::Transform* parent = (dontBeChild || !parentTransform) ? nullptr : parentTransform->transform();
    const engine::Quat noRotation(1, 0, 0, 0);
    engine::GameObject* spawned = nullptr;
    switch (positionType) {
        case PositionType::OwnerPos:
            spawned = spawnPool->Spawn(prefabObj, transform()->Position(), noRotation, parent);
            break;
        case PositionType::ParentPos: {
            // This position comes from parentTransform, not from parent, so dontBeChild does not
            // change it. With no parent object the button's own position serves.
            const engine::Vec3 at =
                parentTransform ? parentTransform->transform()->Position() : transform()->Position();
            spawned = spawnPool->Spawn(prefabObj, at, noRotation, parent);
            break;
        }
        case PositionType::Ignore:
            spawned = spawnPool->Spawn(prefabObj, parent);
            break;
    }
    // Without a parent the pool would park the instance under its own object; dontBeChild means none.
    if (spawned && dontBeChild) spawned->transform()->SetParent(nullptr, true);
    if (spawned) spawned->transform()->SetLocalScale(engine::Vec3(1));
}
