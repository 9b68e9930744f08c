#pragma once
// The daily card offers kept in the profile: three different balls, each buyable up to three times
// until the offers are drawn again (once a day, or when the player pays for or earns a redraw).
#include <optional>
#include <string>
#include <vector>

#include "game/core/GuardedNumber.h"

namespace serial {
template <class T>
struct Describe;
}

class DailyRandomCardData {
  public:
    class CardEntity {
      public:
        CardEntity() = default;
        CardEntity(std::string cardId, int remainCount)
            : _cardId(std::move(cardId)), _remainCount(remainCount) {}

        const std::string& CardId() const { return _cardId; }  // a ball's item id
        int RemainCount() const { return _remainCount; }       // purchases left
        void SetRemainCount(int count) { _remainCount = count; }

      private:
        friend struct serial::Describe<CardEntity>;
        std::string _cardId;
        GuardedInt _remainCount;
    };

    static constexpr int kOfferCount = 3;
    static constexpr int kPurchasesPerOffer = 3;

    std::optional<std::vector<CardEntity>> randomCard;

    // Draws the offers unless three are already there.
    void DataInit();
    // Three distinct balls from the engine's shared generator, each with three purchases left. With
    // fewer balls in the catalog every ball is offered, and the next DataInit draws again.
    void ResetData();
};
