/*
 * Builds the serial descriptions through which player profile objects are stored and read back,
 * one for each stored type. A Get() constructs its description on the first call, keeps it in a
 * function-local static and returns the same reference from then on, so callers need no set-up
 * step and may hold the reference while the program runs. A description pairs stored names with
 * pointers to members, so the quoted strings belong to the save format while the C++ member names
 * do not.
 */
#include "game/persistence/ProfileTypes.h"

#include <string>

namespace {

// Starts a description under the library name and leaves the caller to chain the fields. The two
// guarded types do not go through it, because GuardedDescription takes no field list.
template <class T>
serial::ClassDescription<T> ProfileClass(const char* name) {
    // A string_view does not convert to std::string implicitly, hence the explicit construction.
    return serial::ClassDescription<T>(name, std::string(kProfileLibrary));
}

}  // namespace

const serial::ClassDescription<GuardedInt>& serial::Describe<GuardedInt>::Get() {
    // Initialisation of a local static runs once, even when two threads make the first call
    // together. The int32_t argument is the type of the plain number.
    static const auto d =
        serial::GuardedDescription<GuardedInt, int32_t>("GuardedInt", std::string(kProfileLibrary));
    return d;
}

const serial::ClassDescription<GuardedLong>& serial::Describe<GuardedLong>::Get() {
    // The plain type is 64 bits wide here: a value such as 3000000000 would not fit in int32_t,
    // which ends at 2147483647.
    static const auto d =
        serial::GuardedDescription<GuardedLong, int64_t>("GuardedLong", std::string(kProfileLibrary));
    return d;
}

const serial::ClassDescription<PlayerStat>& serial::Describe<PlayerStat>::Get() {
    // Held by value, because the chain starts from a temporary that is gone when the statement
    // ends.
    static const auto d = ProfileClass<PlayerStat>("PlayerStat")
                              .Field("power", &PlayerStat::power)
                              .Field("spin", &PlayerStat::spin)
                              .Field("accuracy", &PlayerStat::accuracy)
                              .Field("goalKeeping", &PlayerStat::goalKeeping);
    return d;
}

const serial::ClassDescription<GameRecordData>& serial::Describe<GameRecordData>::Get() {
    // The compiler checks the member pointer but not the string beside it, so a misspelt name
    // would show up only in the stored data.
    static const auto d = ProfileClass<GameRecordData>("GameRecordData")
                              .Field("recentPlayedLeagueNum", &GameRecordData::recentPlayedLeagueNum)
                              .Field("totalEarnCoinsFromLeague", &GameRecordData::totalEarnCoinsFromLeague)
                              .Field("totalSingleScore", &GameRecordData::totalSingleScore)
                              .Field("bestSingleScore", &GameRecordData::bestSingleScore);
    return d;
}

const serial::ClassDescription<ItemUpgradeInfo>& serial::Describe<ItemUpgradeInfo>::Get() {
    using T = ItemUpgradeInfo;
    // The leading underscores are part of the stored names here, unlike in UserData: the level is
    // stored as "_level", not "level".
    static const auto d = ProfileClass<T>("ItemUpgradeInfo")
                              .Field("_level", &T::_level)
                              .Field("_exp", &T::_exp)
                              .Field("_power", &T::_power)
                              .Field("_spin", &T::_spin)
                              .Field("_accuracy", &T::_accuracy)
                              .Field("_goalKeeping", &T::_goalKeeping);
    return d;
}

const serial::ClassDescription<MissionDailyData::MissionState>&
serial::Describe<MissionDailyData::MissionState>::Get() {
    using T = MissionDailyData::MissionState;
    // The plus sign joins the outer and the nested class name, as .NET reflection does; the C++
    // "::" spelling stays out of the stored form.
    static const auto d = ProfileClass<T>("MissionDailyData+MissionState")
                              .Field("_id", &T::_id)
                              .Field("_currentStep", &T::_currentStep)
                              .Field("_isPaid", &T::_isPaid);
    return d;
}

const serial::ClassDescription<MissionDailyData>& serial::Describe<MissionDailyData>::Get() {
    using T = MissionDailyData;
    static const auto d = ProfileClass<T>("MissionDailyData")
                              .Field("singleMissionState", &T::singleMissionState)
                              .Field("chainedMissionState", &T::chainedMissionState)
                              .Field("chainedMissionStep", &T::chainedMissionStep);
    return d;
}

const serial::ClassDescription<DailyRandomCardData::CardEntity>&
serial::Describe<DailyRandomCardData::CardEntity>::Get() {
    using T = DailyRandomCardData::CardEntity;
    // Carries its outer class in the name, like the mission state.
    static const auto d = ProfileClass<T>("DailyRandomCardData+CardEntity")
                              .Field("_cardId", &T::_cardId)
                              .Field("_remainCount", &T::_remainCount);
    return d;
}

const serial::ClassDescription<DailyRandomCardData>& serial::Describe<DailyRandomCardData>::Get() {
    static const auto d = ProfileClass<DailyRandomCardData>("DailyRandomCardData")
                              .Field("randomCard", &DailyRandomCardData::randomCard);
    return d;
}

const serial::ClassDescription<UserData>& serial::Describe<UserData>::Get() {
    using T = UserData;
    // Several stored names differ from their members: _bucks is stored as "bucks", while version
    // keeps its name. Renaming a member therefore changes only the pointer, whereas changing a
    // string changes the stored field. A member added to UserData is not stored until it gets a
    // line here.
    static const auto d = ProfileClass<T>("UserData")
                              .Field("version", &T::version)
                              .Field("bucks", &T::_bucks)
                              .Field("coin", &T::_coin)
                              .Field("deckNor", &T::_deckNor)
                              .Field("deckPrm", &T::_deckPrm)
                              .Field("joker", &T::_joker)
                              .Field("vsFree", &T::_vsFree)
                              .Field("level", &T::_level)
                              .Field("exp", &T::_exp)
                              .Field("playerStat", &T::playerStat)
                              .Field("missionDailyData", &T::missionDailyData)
                              .Field("deckNormalRandomSeed", &T::deckNormalRandomSeed)
                              .Field("deckPremiumRandomSeed", &T::deckPremiumRandomSeed)
                              .Field("randomBallCardRandomSeed", &T::randomBallCardRandomSeed)
                              .Field("lastRewardAdBucksTime", &T::_lastRewardAdBucksTime)
                              .Field("dailyRandomCardData", &T::dailyRandomCardData)
                              .Field("freekickRecord", &T::freekickRecord)
                              .Field("dribbleRecord", &T::dribbleRecord)
                              .Field("totalPlayTime", &T::totalPlayTime)
                              .Field("equippedItemList", &T::equippedItemList)
                              .Field("purchasedItemList", &T::purchasedItemList)
                              .Field("upgradeDict", &T::upgradeDict)
                              .Field("flag", &T::flag);
    return d;
}
