#pragma once
// KvCost: one amount of one currency, the form of every price and reward in the game. The profile
// checks, pays and credits costs (UserData::IsExistCost, ConsumeCost, AddCost); screens show them.
//
// KvDoubleCost carries an amount too large or too fine for an int32 as decimal text, with the
// designer's growth parameters riding along for the screens that build prices from them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names double as the sprite names of the currency icons, so they stay lower camel case.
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

// Content writes cost types by these names; declared here so every field of the type reads them.
namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<KvCostType> {
    static const std::vector<std::pair<std::string, KvCostType>>* Get();
};
}  // namespace engine

// "bucks", "coin", ...; "" for a value outside the enum.
std::string_view KvCostTypeName(KvCostType type);
// Types 0 to 5: the ones the profile keeps a balance of.
bool IsCurrency(KvCostType type);

class KvCost {
  public:
    KvCost() = default;
    KvCost(KvCostType cType, int32_t amt) : type(cType), amount(amt) {}

    KvCostType type = KvCostType::free;
    int32_t amount = 0;

    // The same currency at `p` off (0.2 is 20 % off), rounded up: 10 coins at 0.25 off cost 8.
    KvCost GetSaleCost(float p) const;

    // "Free" and "Not available" for those two types, "" for a currency. The arguments are part of
    // the call's shape only; screens format currency amounts themselves.
    std::string ToString(std::string_view prefix = {}, std::string_view postfix = {}) const;
    std::string ToString(int limitCost, std::string_view prefix, std::string_view postfix) const;

    bool operator==(const KvCost&) const = default;
};

class KvDoubleCost {
  public:
    KvDoubleCost() = default;
    KvDoubleCost(KvCostType cType, double amt) : type(cType) { SetAmount(amt); }

    KvCostType type = KvCostType::free;
    std::string amountS;  // the amount as decimal text
    double addBase = 0;
    double powBase = 0;
    double maxAmount = 0;

    // 0 when amountS is not a number.
    double Amount() const;
    void SetAmount(double value);
};
