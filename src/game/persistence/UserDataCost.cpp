/*
 * Connects cost types with the balances of the profile, to check, pay and credit prices. Payments
 * and credits are computed in 64 bits, saturated to int and written through SetCurrency. They
 * therefore pass through the property setters, which keep a balance from going below 0 and fire
 * its event.
 */
#include "game/persistence/UserData.h"

#include <algorithm>

namespace {

// Balances are int32; a sum past the top stays at the top instead of wrapping to a debt.
int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int UserData::GetCurrency(KvCostType type) const {
    // There is no default case, so a compiler can warn when a new type is not handled. A value
    // outside the enum still reaches the final return.
    switch (type) {
        case KvCostType::bucks:
            return Bucks();
        case KvCostType::coin:
            return Coin();
        case KvCostType::deckNor:
            return DeckNor();
        case KvCostType::deckPrm:
            return DeckPrm();
        case KvCostType::joker:
            return Joker();
        case KvCostType::vsFree:
            return VsFree();
        case KvCostType::free:
        case KvCostType::notAvailable:
            break;
    }
    return 0;
}

void UserData::SetCurrency(KvCostType type, int value) {
    switch (type) {
        case KvCostType::bucks:
            SetBucks(value);
            break;
        case KvCostType::coin:
            SetCoin(value);
            break;
        case KvCostType::deckNor:
            SetDeckNor(value);
            break;
        case KvCostType::deckPrm:
            SetDeckPrm(value);
            break;
        case KvCostType::joker:
            SetJoker(value);
            break;
        case KvCostType::vsFree:
            SetVsFree(value);
            break;
        case KvCostType::free:
        case KvCostType::notAvailable:
            break;
    }
}

bool UserData::IsExistCost(const KvCost& cost) const {
    // A balance equal to the price is enough. For a free cost the amount is ignored.
    if (IsCurrency(cost.type)) return GetCurrency(cost.type) >= cost.amount;
    return cost.type == KvCostType::free;
}

bool UserData::ConsumeCost(const KvCost& cost) {
    // A free cost succeeds without touching a balance or firing an event; other types that are not
    // currencies are refused.
    if (!IsCurrency(cost.type)) return cost.type == KvCostType::free;
    const int balance = GetCurrency(cost.type);
    if (balance < cost.amount) return false;
    SetCurrency(cost.type, Saturate(static_cast<int64_t>(balance) - cost.amount));
    return true;
}

void UserData::AddCost(const KvCost* cost) {
    if (cost) AddCost(cost->type, cost->amount);
}

void UserData::AddCost(KvCostType type, int amount) {
    if (!IsCurrency(type)) return;
    // 2147483647 plus 1 stays at 2147483647. A balance of 5 with an amount of -8 gives -3, which
    // the setter stores as 0.
    SetCurrency(type, Saturate(static_cast<int64_t>(GetCurrency(type)) + amount));
}
