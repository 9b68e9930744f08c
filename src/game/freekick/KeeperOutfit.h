#pragma once
// Dressing the keeper and the wall from item names: six ids in the order face, shirt, shorts, socks,
// shoes, hair, with a neutral face. A model without an outfit component is left as it is.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace KeeperOutfit {

void Dress(engine::GameObject& character, const std::vector<std::string>& itemIds);

}  // namespace KeeperOutfit
