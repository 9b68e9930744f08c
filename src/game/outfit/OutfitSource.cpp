/*
 * Resolves which item a model wears and puts that item's material on a renderer. WornItem picks
 * between the opponent's list and the player's user data, and Dress goes through ItemMaterial,
 * where a null item simply means no change.
 */
#include "game/outfit/OutfitSource.h"

#include <vector>

#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"
#include "game/versus/FireBaseDBManager.h"
#include "platform/engine/Layers.h"
#include "platform/scene/Materials.h"

namespace outfit {

bool OpponentHasOutfit() {
    FireBaseDBManager* db = FireBaseDBManager::Instance();
    // Seven ids or more count as a full outfit; with six, the model falls back to the player's
    // items.
    return db && db->vsPlayer.equippedItemList.size() > 6;
}

ItemStatic* WornItem(ItemType type, bool asOpponent) {
    // Once the opponent's outfit qualifies, its answer is final: a null from it is not replaced by
    // the player's item.
    if (asOpponent && OpponentHasOutfit())
        return FireBaseDBManager::Instance()->vsPlayer.GetItemStaticOf(type);
    DataClass* owner = DataClass::Instance();
    if (!owner || !owner->userData) return nullptr;
    return owner->userData->GetEquippedItemStaticOf(type);
}

engine::MaterialPtr ItemMaterial(const ItemStatic* item) {
    if (!item || item->matPath.empty()) return nullptr;
    return engine::Materials::Find(item->matPath);
}

void Dress(engine::Renderer* renderer, const ItemStatic* item) {
    if (!renderer) return;
    engine::MaterialPtr material = ItemMaterial(item);
    if (!material) return;
    // Through the whole slot list: renderers loaded from content carry their materials without the
    // per-slot bookkeeping that SetSharedMaterial expects.
    std::vector<engine::MaterialPtr> slots = renderer->sharedMaterials();
    // Only the first slot changes: slots A, B become M, B for a new material M.
    if (slots.empty())
        slots.push_back(std::move(material));
    else
        slots[0] = std::move(material);
    renderer->SetSharedMaterials(std::move(slots));
}

int LayerOf(const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    return layer < 0 ? 0 : layer;
}

}  // namespace outfit
