/*
 * Fills the profile's offers from ItemStatic::listBall, so MakeList must have run first; with an
 * empty list the record holds an empty vector.
 */
#include "game/catalog/DailyRandomCardData.h"

#include "game/catalog/ItemStatic.h"

void DailyRandomCardData::DataInit() {
    if (randomCard && randomCard->size() >= kOfferCount) return;
    ResetData();
}

void DailyRandomCardData::ResetData() {
    std::vector<CardEntity> offers;
    for (std::string& id : ItemStatic::GetRandomSelectedList(ItemStatic::listBall, kOfferCount))
        offers.emplace_back(std::move(id), kPurchasesPerOffer);
    // Replaces the whole vector, so purchases left on the old offers are lost.
    randomCard = std::move(offers);
}
