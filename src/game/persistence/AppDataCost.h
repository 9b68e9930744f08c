#pragma once
// The price type of the shop. The toolkit's KvCost is the one type for every price and reward;
// this header uses it wherever the toolkit has it, and otherwise declares the same two fields so
// the shop prices can be authored and read before the rest of the economy is in place.
#if __has_include("game/core/KvCost.h")
#include "game/core/KvCost.h"
#else
#include <cstdint>

enum class KvCostType : int32_t {
    bucks = 0,
    coin = 1,
    deckNor = 2,
    deckPrm = 3,
    joker = 4,
    vsFree = 5,
    free = 200,
    notAvailable = 201,
};

class KvCost {
  public:
    KvCost() = default;
    KvCost(KvCostType cType, int32_t amt) : type(cType), amount(amt) {}

    KvCostType type = KvCostType::free;
    int32_t amount = 0;
};
#endif
