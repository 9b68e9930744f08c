/*
 * Builds versus players in two ways: a bot drawn from the random stream, or a player from stored
 * fields. A bot's stats and ball use bounds that StatLow and StatHigh derive from the current
 * league, so GameData::currentLeagueNum must be set before the bot is made. Both the stored and
 * the generated outfit pass through Split and end up as item ids, which GetItemStaticOf later
 * resolves through the catalog.
 */
#include "game/versus/CharacterData.h"

#include <algorithm>

#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"
#include "game/persistence/SettingDataFlagCode.h"
#include "platform/engine/Random.h"

namespace {

std::vector<std::string> DefaultOutfit() {
    return {CharacterData::equipData.begin(), CharacterData::equipData.end()};
}

// Empty parts are kept, so the result always has one part more than the list has separators:
// "a,,b" gives three parts and an empty list gives one empty part. The count test in
// GetStrngToArray relies on this.
std::vector<std::string> Split(const std::string& list, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = list.find(sep, start);
        parts.push_back(list.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// Leagues up to 3 start at 0, league 4 at 1, and league 6 and above at 3. With StatHigh, league 4
// draws from [1, 5), that is 1 to 4. The low bound stays below the high one for any league, so the
// range is never empty.
int CharacterData::StatLow(int leagueNum) {
    return std::clamp(leagueNum - 3, 0, 3);
}

int CharacterData::StatHigh(int leagueNum) {
    return std::clamp(leagueNum + 1, 1, 6);
}

CharacterData::CharacterData(bool bot) : isBot(bot) {
    if (!bot) {
        name = "Player";
        flagCode = "undefined";
        return;
    }
    // The draws run in a fixed order, so a seeded stream gives the same opponent every time.
    id = "Guest_" + std::to_string(engine::Random::Range(1111111, 9999999));
    // The upper bound is exclusive, so the index runs from 0 to 49 and stays inside the word
    // arrays.
    const int first = engine::Random::Range(0, kNameWordCount);
    const int last = engine::Random::Range(0, kNameWordCount);
    name =
        std::string(firstName[first]) + lastName[last] + std::to_string(engine::Random::Range(100, 999999));

    const int lo = StatLow(GameData::currentLeagueNum);
    const int hi = StatHigh(GameData::currentLeagueNum);
    playerStat.power = engine::Random::Range(lo, hi);
    playerStat.spin = engine::Random::Range(lo, hi);
    playerStat.accuracy = engine::Random::Range(lo, hi);
    playerStat.goalKeeping = engine::Random::Range(lo, hi);
    level = playerStat.power + playerStat.spin + playerStat.accuracy + playerStat.goalKeeping;

    const int ballPower = engine::Random::Range(lo, hi);
    const int ballSpin = engine::Random::Range(lo, hi);
    const int ballAccuracy = engine::Random::Range(lo, hi);
    ballInfo = ItemUpgradeInfo(ballPower, ballSpin, ballAccuracy, 0);
    // The ball's level is the sum of its three draws, just as the player's level sums four: draws
    // of 2, 3 and 1 give level 6.
    ballInfo.SetLevel(ballPower + ballSpin + ballAccuracy);

    avatarURL = iconURL[engine::Random::Range(0, kIconCount)];
    equippedItemList = GetStringToBotArray();
    // The draw starts at 1, so the enum value 0 is never given to a bot.
    flagCode = std::string(FlagCodeName(static_cast<FlagCodeEnum>(engine::Random::Range(1, kFlagCodeCount))));
}

// The outfit goes through GetStrngToArray, so the record holds seven entries whatever the stored
// text was. The stats and ball info are not part of the stored fields and keep their defaults.
CharacterData::CharacterData(std::string id_, std::string name_, int level_, std::string avatarURL_,
                             const std::string& list, std::string flagCode_)
    : id(std::move(id_)),
      isBot(false),
      name(std::move(name_)),
      level(level_),
      avatarURL(std::move(avatarURL_)),
      equippedItemList(GetStrngToArray(list)),
      flagCode(std::move(flagCode_)) {}

// Only the number of parts decides; the ids are not looked up here. Six ids, or seven with a
// trailing comma (eight parts), give the default outfit.
std::vector<std::string> CharacterData::GetStrngToArray(const std::string& list) {
    std::vector<std::string> parts = Split(list, ',');
    return parts.size() == static_cast<size_t>(kOutfitSize) ? parts : DefaultOutfit();
}

std::vector<std::string> CharacterData::GetStringToBotArray() {
    // Each draw gets its own statement because C++ does not fix the order in which function
    // arguments are evaluated. Drawing inside the Format call could give a different outfit for
    // the same seed.
    const int character = engine::Random::Range(1, 8);
    const int top = engine::Random::Range(1, 31);
    const int bottom = engine::Random::Range(1, 31);
    const int socks = engine::Random::Range(1, 16);
    const int shoes = engine::Random::Range(1, 31);
    const int hair = engine::Random::Range(1, 19);
    const int ball = engine::Random::Range(1, 31);
    return Split(kv::Format("char{0:00},uUp{1:00},uDn{2:00},sc{3:00},sh{4:00},ha{5:00},ball{6:00}", character,
                            top, bottom, socks, shoes, hair, ball),
                 ',');
}

ItemStatic* CharacterData::GetItemStaticOf(ItemType itemType) const {
    // An id the catalog does not find is skipped and the search goes on with the next one.
    for (const std::string& itemId : equippedItemList)
        if (ItemStatic* item = ItemStatic::Find(itemId); item && item->itemType == itemType) return item;
    return nullptr;
}
