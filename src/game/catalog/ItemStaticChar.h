#pragma once
// A character item: an item with the head mesh the equipment screen shows in the character slot.
#include <string>

#include "game/catalog/ItemStatic.h"

class ItemStaticChar : public ItemStatic {
  public:
    std::string headMesh;  // mesh resource path
};
