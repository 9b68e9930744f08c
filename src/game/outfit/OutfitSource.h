#pragma once
// Where an outfit comes from: the versus opponent's own items when it is dressed as the opponent
// and wears a full outfit, the player's equipped items otherwise; and the materials items name.
#include <string>

#include "game/catalog/ItemStatic.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"

namespace outfit {

// The item of `type` the model wears: the opponent's when `asOpponent` and it wears more than six
// ids, else the player's equipped one. Null when neither source has it.
ItemStatic* WornItem(ItemType type, bool asOpponent);
// Whether `asOpponent` dressing takes the opponent's own outfit.
bool OpponentHasOutfit();
// The shared material at the item's matPath; null for no item, no path or no such material.
engine::MaterialPtr ItemMaterial(const ItemStatic* item);
// Puts the item's material on the renderer; a missing material keeps what the renderer shows.
void Dress(engine::Renderer* renderer, const ItemStatic* item);
// The layer of that name, "Default" (0) when the name is unknown.
int LayerOf(const std::string& layerName);

}  // namespace outfit
