/*
 * Hands the ids to the outfit component found through the character, then sets the neutral face on
 * that same component.
 */
#include "game/freekick/KeeperOutfit.h"

#include "game/outfit/CharOutfit.h"

namespace KeeperOutfit {

void Dress(engine::GameObject& character, const std::vector<std::string>& itemIds) {
    CharOutfit* outfit = character.GetComponentInChildren<CharOutfit>(true);
    if (!outfit) return;
    outfit->UpdateOutfit(itemIds);
    outfit->SetFaceBlend(CharOutfit::kFaceNeutral);
}

}  // namespace KeeperOutfit
