#pragma once
// A player as the versus screens and the match see them: the generated bot opponent, or the local
// player as the game-services manager knows them. Bots are made on the device with stats, ball and
// outfit scaled to the league being entered (GameData::currentLeagueNum).
#include <array>
#include <string>
#include <vector>

#include "game/catalog/ItemStatic.h"
#include "game/persistence/ItemUpgradeInfo.h"
#include "game/persistence/PlayerStat.h"

class CharacterData {
  public:
    static constexpr int kNameWordCount = 50;
    static constexpr int kIconCount = 34;
    static constexpr int kOutfitSize = 7;

    std::string id;
    bool isBot = false;
    std::string name;
    int level = 0;  // a bot's is the sum of its four stats; screens show level + 1
    PlayerStat playerStat;
    std::string avatarURL;
    std::vector<std::string> equippedItemList;  // item ids; a full outfit holds one per item type
    ItemUpgradeInfo ballInfo;
    std::string flagCode;  // the code text of a FlagCodeEnum value ("kor", "undefined")

    static const std::array<const char*, kNameWordCount> firstName;
    static const std::array<const char*, kNameWordCount> lastName;
    static const std::array<const char*, kIconCount> iconURL;
    // The outfit a record falls back to: character, top, bottom, socks, shoes, ball, hair.
    static const std::array<const char*, kOutfitSize> equipData;

    // A blank local player.
    CharacterData() : CharacterData(false) {}
    // A new bot when true, drawing from the engine's shared random stream; otherwise a blank local
    // player named "Player" with no outfit and no flag.
    explicit CharacterData(bool isBot);
    // A local player from stored fields; `list` is the outfit as comma-separated ids.
    CharacterData(std::string id, std::string name, int level, std::string avatarURL, const std::string& list,
                  std::string flagCode);

    // The seven ids of `list`, or the default outfit when it does not split into exactly seven.
    static std::vector<std::string> GetStrngToArray(const std::string& list);
    // A random outfit from the ranges every catalog carries (char01-07, uUp/uDn/sh 01-30, sc01-15,
    // ha01-18, ball01-30), in the order character, top, bottom, socks, shoes, hair, ball.
    static std::vector<std::string> GetStringToBotArray();
    // The first worn item of that type, by catalog lookup of each id in turn; null when none.
    ItemStatic* GetItemStaticOf(ItemType itemType) const;

    // The stat bounds [lo, hi) bots of league `leagueNum` draw from.
    static int StatLow(int leagueNum);
    static int StatHigh(int leagueNum);
};
