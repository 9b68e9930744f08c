/*
 * Draws cards from one shared seeded generator. GetCardDeckList reseeds it, rolls a type for each
 * slot and lets CreatCardData draw the details from the same sequence. Adding, dropping or
 * reordering a single draw therefore changes the later cards that a given seed yields.
 */
#include "game/catalog/CardData.h"

#include "game/catalog/ItemStatic.h"

namespace {

// Characters are never drawn: everyone owns them all from the start.
constexpr ItemType kItemCardLists[] = {ItemType::Hair,  ItemType::UniformUp, ItemType::UniformDown,
                                       ItemType::Socks, ItemType::Shoes,     ItemType::Ball};

SeededRandom& Rand() {
    if (!CardData::rand) CardData::rand.emplace(0);
    return *CardData::rand;
}

std::optional<CardData> PickItem(CardType cardType, ItemType listType) {
    const std::vector<ItemStatic*>& items = *ItemStatic::GetList(listType);
    if (items.empty()) {
        // Spend the draw anyway, so one empty list does not shift every later card of the deck.
        Rand().NextBits();
        return std::nullopt;
    }
    // The number drawn is a position, so a seed repeats its cards only while the list keeps its
    // length and order.
    const int index = Rand().Next(0, static_cast<int>(items.size()));
    return CardData(cardType, items[static_cast<size_t>(index)]->Id());
}

}  // namespace

std::vector<std::optional<CardData>> CardData::GetCardDeckList(int deckType, int32_t randomSeed) {
    const bool normal = deckType == 0;
    std::vector<std::optional<CardData>> deck(normal ? 3 : 6);
    rand.emplace(randomSeed);
    const int common = normal ? 3 : 4;
    for (int i = 0; i < common; ++i) {
        const int r = rand->Next(0, 100);
        // Rolls 0 to 9 give VsFree, 10 to 29 Coin and 30 to 99 Item.
        const CardType type = r <= 9 ? CardType::VsFree : r <= 29 ? CardType::Coin : CardType::Item;
        deck[static_cast<size_t>(i)] = CreatCardData(type);
    }
    if (!normal) {
        for (size_t i = 4; i < 6; ++i) {
            const int r = rand->Next(0, 100);
            deck[i] = CreatCardData(r <= 49 ? CardType::Joker : CardType::DoubleBall);
        }
    }
    return deck;
}

std::optional<CardData> CardData::CreatCardData(CardType cardType) {
    switch (cardType) {
        case CardType::Item: {
            // The list is drawn first, evenly among the six, and the item second. An item in a
            // short list thus turns up more often than one in a long list: one of 5 balls has a
            // chance of 1/6 times 1/5, or 1 in 30.
            const int k = Rand().Next(0, 6);
            return PickItem(CardType::Item, kItemCardLists[k]);
        }
        case CardType::Coin:
            // The upper bound is exclusive, so the card is worth 200 or 300 coins.
            return CardData(CardType::Coin, Rand().Next(2, 4) * 100);
        case CardType::DoubleBall:
            return PickItem(CardType::DoubleBall, ItemType::Ball);
        case CardType::VsFree:
        case CardType::Joker:
            return CardData(cardType);
    }
    return std::nullopt;
}
