#pragma once
// CardData: one card out of a deck. A normal deck (type 0) holds 3 cards, a premium deck 6. A deck
// is drawn from the seed the profile keeps for its type, so the same seed always opens the same
// cards: the caller stores a new seed as soon as a deck has been drawn, and quitting during an
// opening changes nothing about the next one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/SeededRandom.h"

enum class CardType : int32_t { Item = 0, Coin = 1, VsFree = 2, Joker = 3, DoubleBall = 4 };

class CardData {
  public:
    CardData() = default;
    explicit CardData(CardType cardType) : _cardType(cardType) {}
    CardData(CardType cardType, std::string itemId) : _cardType(cardType), _itemId(std::move(itemId)) {}
    CardData(CardType cardType, int32_t itemValue) : _cardType(cardType), _itemValue(itemValue) {}

    CardType Type() const { return _cardType; }
    const std::string& ItemId() const { return _itemId; }  // Item and DoubleBall cards
    int32_t ItemValue() const { return _itemValue; }       // coins of a Coin card

    bool operator==(const CardData&) const = default;

    // The deck's generator, replaced at each deck draw.
    static inline std::optional<SeededRandom> rand;

    // 3 cards for deck type 0, 6 for any other. The first 3 (normal) or 4 (premium) are a free
    // versus ticket (10 %), coins (20 %) or an item (70 %); a premium deck ends with two cards that
    // are each a joker or a double ball card. A slot is empty only when the catalog list an item
    // card was drawn from is empty.
    static std::vector<std::optional<CardData>> GetCardDeckList(int deckType, int32_t randomSeed);
    // One card of `cardType` drawn from `rand` (seeded with 0 if no deck was drawn yet); none for a
    // value outside the enum or an empty catalog list.
    static std::optional<CardData> CreatCardData(CardType cardType);

  private:
    CardType _cardType = CardType::Item;
    std::string _itemId;
    int32_t _itemValue = 0;
};
