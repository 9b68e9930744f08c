// Generated opponents: what a bot is made of in each league, and the stored player records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "VersusFixture.h"
#include "game/persistence/SettingDataFlagCode.h"
#include "game/versus/CharacterData.h"

namespace {

using versustest::VersusTest;

bool IsSingleCapitalisedWord(const std::string& w) {
    // The empty check comes first because w[0] is read next. The casts matter because the cctype
    // functions are undefined for negative char values.
    return !w.empty() && std::isupper(static_cast<unsigned char>(w[0])) &&
           std::all_of(w.begin(), w.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

TEST(CharacterDataWords, NameWordsAreFiftySingleWordsWithTheListedOnesInPlace) {
    // One set takes both lists, so a word shared between first and last names is caught as well as
    // one repeated within a list: fifty and fifty give 100 only if all differ.
    std::set<std::string> seen;
    for (const auto* list : {&CharacterData::firstName, &CharacterData::lastName})
        for (const char* w : *list) {
            EXPECT_TRUE(IsSingleCapitalisedWord(w)) << w;
            seen.insert(w);
        }
    EXPECT_EQ(seen.size(), 100u) << "no word appears twice";
    // Spot checks around the words chosen here (positions 17 and 49, and 41 of the last names).
    EXPECT_STREQ(CharacterData::firstName[15], "Whimpering");
    EXPECT_STREQ(CharacterData::firstName[17], "Chrome");
    EXPECT_STREQ(CharacterData::firstName[47], "Odd");
    EXPECT_STREQ(CharacterData::firstName[49], "Putrid");
    EXPECT_STREQ(CharacterData::lastName[15], "Beetle");
    EXPECT_STREQ(CharacterData::lastName[17], "Legend");
    EXPECT_STREQ(CharacterData::lastName[39], "Hyena");
    EXPECT_STREQ(CharacterData::lastName[41], "Canary");
    EXPECT_STREQ(CharacterData::lastName[47], "Owl");
    EXPECT_STREQ(CharacterData::lastName[49], "Moose");
}

TEST_F(VersusTest, BotStatsBallAndLevelAreScaledByTheLeague) {
    struct Case {
        int league;
        int lo, hi;  // every stat in [lo, hi], both reached over many bots
    };
    // Up to league 3 the lower bound stays 0 and the upper bound equals the league number. From
    // league 4 the lower bound rises too, and from 6 on the range stays at 3 to 5, which league 12
    // confirms.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3},
                          {4, 1, 4}, {5, 2, 5}, {6, 3, 5}, {12, 3, 5}};
    for (const Case& c : cases) {
        GameData::currentLeagueNum = c.league;
        // Both start outside any allowed stat, so the first value drawn replaces them.
        int seenLo = 99, seenHi = -1;
        // 400 bots with seven stats each give 2800 values per league, enough for both ends of a
        // range of at most five values to turn up.
        for (int n = 0; n < 400; ++n) {
            const CharacterData bot(true);
            // The order matters to the sums below: entries 0 to 3 are the player's stats and make
            // up the bot's level, entries 4 to 6 are the ball's and make up the ball's level.
            const int stats[] = {bot.playerStat.power,       bot.playerStat.spin,  bot.playerStat.accuracy,
                                 bot.playerStat.goalKeeping, bot.ballInfo.Power(), bot.ballInfo.Spin(),
                                 bot.ballInfo.Accuracy()};
            for (int s : stats) {
                ASSERT_GE(s, c.lo) << "league " << c.league;
                ASSERT_LE(s, c.hi) << "league " << c.league;
                seenLo = std::min(seenLo, s);
                seenHi = std::max(seenHi, s);
            }
            ASSERT_EQ(bot.level, stats[0] + stats[1] + stats[2] + stats[3]);
            ASSERT_EQ(bot.ballInfo.Level(), stats[4] + stats[5] + stats[6]);
            ASSERT_EQ(bot.ballInfo.GoalKeeping(), 0);
            ASSERT_EQ(bot.ballInfo.Exp(), 0);
        }
        EXPECT_EQ(seenLo, c.lo) << "league " << c.league;
        EXPECT_EQ(seenHi, c.hi) << "league " << c.league;
    }
}

TEST_F(VersusTest, BotIdentityNameFlagAndPictureFollowTheirRanges) {
    const std::set<std::string> firsts(CharacterData::firstName.begin(), CharacterData::firstName.end());
    const std::set<std::string> lasts(CharacterData::lastName.begin(), CharacterData::lastName.end());
    std::set<size_t> digitCounts;
    for (int n = 0; n < 3000; ++n) {
        const CharacterData bot(true);
        ASSERT_TRUE(bot.isBot);
        // rfind with position 0 can only match at the start, so this is a prefix test; substr(6)
        // below then skips the six characters of "Guest_".
        ASSERT_EQ(bot.id.rfind("Guest_", 0), 0u) << bot.id;
        const long idNum = std::stol(bot.id.substr(6));
        ASSERT_GE(idNum, 1111111);
        ASSERT_LT(idNum, 9999999);

        ASSERT_EQ(bot.name.find(' '), std::string::npos) << bot.name;
        // The name words are letters only, so the first digit is where the number begins. In
        // "OddOwl4512" it is at index 6, giving the words "OddOwl" and the number "4512".
        const size_t digits = bot.name.find_first_of("0123456789");
        ASSERT_NE(digits, std::string::npos) << bot.name;
        const std::string number = bot.name.substr(digits);
        ASSERT_TRUE(std::all_of(number.begin(), number.end(), ::isdigit)) << bot.name;
        ASSERT_GE(std::stol(number), 100);
        ASSERT_LT(std::stol(number), 999999);
        digitCounts.insert(number.size());
        const std::string words = bot.name.substr(0, digits);
        // The join between the two words is not marked, so every first word that starts the text
        // is tried, and what remains must be exactly a last word: "OddOwl" passes as "Odd" plus
        // "Owl".
        const bool split = std::any_of(firsts.begin(), firsts.end(), [&](const std::string& f) {
            return words.rfind(f, 0) == 0 && lasts.count(words.substr(f.size()));
        });
        ASSERT_TRUE(split) << bot.name << " is not a first word, a last word and a number";

        // The lookup returns an optional, so it is checked before being dereferenced. The
        // undefined code is a valid name too and has to be ruled out separately.
        const auto flag = FlagCodeFromName(bot.flagCode);
        ASSERT_TRUE(flag.has_value()) << bot.flagCode;
        ASSERT_NE(*flag, FlagCodeEnum::undefined);
        ASSERT_TRUE(std::find(CharacterData::iconURL.begin(), CharacterData::iconURL.end(), bot.avatarURL) !=
                    CharacterData::iconURL.end());
    }
    // Numbers from 100 to 999998 have three to six digits, and over 3000 bots every length must
    // appear.
    EXPECT_EQ(digitCounts, (std::set<size_t>{3, 4, 5, 6}));
}

TEST_F(VersusTest, BotOutfitIsSevenCatalogItemsInSlotOrderWithinTheRanges) {
    struct Slot {
        const char* prefix;
        int top;
        ItemType type;
    };
    // The row order is the slot order of the outfit, with hair before the ball. Each top is the
    // highest item number that slot may draw, and numbering starts at 1.
    const Slot slots[] = {{"char", 7, ItemType::Character},   {"uUp", 30, ItemType::UniformUp},
                          {"uDn", 30, ItemType::UniformDown}, {"sc", 15, ItemType::Socks},
                          {"sh", 30, ItemType::Shoes},        {"ha", 18, ItemType::Hair},
                          {"ball", 30, ItemType::Ball}};
    std::vector<std::set<int>> numbers(7);
    for (int n = 0; n < 2000; ++n) {
        const std::vector<std::string> outfit = CharacterData::GetStringToBotArray();
        ASSERT_EQ(outfit.size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            const std::string& id = outfit[i];
            ASSERT_EQ(id.rfind(slots[i].prefix, 0), 0u) << id;
            // The number is zero-padded, so item 7 of the first slot is "char07", six characters.
            // An unpadded "char7" would fail here before the catalog is asked.
            ASSERT_EQ(id.size(), std::string(slots[i].prefix).size() + 2) << "two digits: " << id;
            const ItemStatic* item = ItemStatic::Find(id);
            ASSERT_NE(item, nullptr) << id << " must be in the catalog";
            ASSERT_EQ(item->itemType, slots[i].type) << id;
            numbers[i].insert(std::stoi(id.substr(std::string(slots[i].prefix).size())));
        }
    }
    for (size_t i = 0; i < 7; ++i) {
        // A std::set is sorted, so begin is the lowest number drawn and rbegin the highest. Both
        // ends must be reached exactly, which fails for a range that is too narrow as well as one
        // that is too wide.
        EXPECT_EQ(*numbers[i].begin(), 1) << slots[i].prefix;
        EXPECT_EQ(*numbers[i].rbegin(), slots[i].top) << slots[i].prefix;
    }
    const CharacterData bot(true);
    EXPECT_EQ(bot.equippedItemList.size(), 7u);
}

TEST_F(VersusTest, TheSameSeedGivesTheSameOpponent) {
    GameData::currentLeagueNum = 5;
    // The generator is reseeded before each bot because building the first one advances it. The
    // league is set once for both, since it also shapes the stats.
    engine::Random::InitState(7);
    const CharacterData a(true);
    engine::Random::InitState(7);
    const CharacterData b(true);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.equippedItemList, b.equippedItemList);
    EXPECT_EQ(a.flagCode, b.flagCode);
}

TEST(CharacterDataRecord, OutfitListsOfOtherLengthsFallBackToTheDefaultOutfit) {
    // The comparison is by position, and this default ends with the ball before the hair, unlike
    // the generated outfits.
    const std::vector<std::string> defaults{"char01", "uUp01", "uDn01", "sc01", "sh01", "ball01", "ha01"};
    struct Case {
        const char* list;
        std::vector<std::string> expected;
    };
    // Only a list that splits into exactly seven pieces is kept; two, eight or an empty text give
    // the default. Empty pieces count, so "a,,b,c,d,e,f" has seven and is kept with "" in second
    // place. The pieces are not looked up in the catalog, or "a" would not survive.
    const Case cases[] = {
        {"a,b", defaults},
        {"", defaults},
        {"char02,uUp03,uDn04,sc05,sh06,ha07,ball08,extra", defaults},
        {"char02,uUp03,uDn04,sc05,sh06,ha07,ball08",
         {"char02", "uUp03", "uDn04", "sc05", "sh06", "ha07", "ball08"}},
        {"a,,b,c,d,e,f", {"a", "", "b", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CharacterData::GetStrngToArray(c.list), c.expected) << c.list;
}

TEST(CharacterDataRecord, LocalPlayerRecordsAreNeverBots) {
    // The blank record has no outfit at all: the default outfit comes from parsing a list, not
    // from this constructor.
    const CharacterData blank(false);
    EXPECT_FALSE(blank.isBot);
    EXPECT_EQ(blank.name, "Player");
    EXPECT_TRUE(blank.equippedItemList.empty());
    EXPECT_EQ(blank.flagCode, "undefined");
    EXPECT_TRUE(blank.avatarURL.empty());

    // The outfit arrives as one comma-separated text with seven items, so it is kept and its first
    // item is the character.
    const CharacterData stored("g123", "Kim", 7, "http://pic", "char03,uUp02,uDn02,sc02,sh02,ha02,ball02",
                               "kor");
    EXPECT_FALSE(stored.isBot);
    EXPECT_EQ(stored.id, "g123");
    EXPECT_EQ(stored.name, "Kim");
    EXPECT_EQ(stored.level, 7);
    EXPECT_EQ(stored.avatarURL, "http://pic");
    EXPECT_EQ(stored.flagCode, "kor");
    EXPECT_EQ(stored.equippedItemList.front(), "char03");
}

TEST_F(VersusTest, ItemOfATypeIsTheFirstWornOneTheCatalogKnows) {
    CharacterData who(false);
    EXPECT_EQ(who.GetItemStaticOf(ItemType::Ball), nullptr) << "no outfit at all";
    // The list is searched by catalog type, not by position: "nope01" is unknown and passed over,
    // "ball07" wins over the later "ball09", and with no shoes worn the answer is null.
    who.equippedItemList = {"nope01", "ball07", "uUp04", "ball09", "ha03"};
    EXPECT_EQ(who.GetItemStaticOf(ItemType::Ball), ItemStatic::Find("ball07"));
    EXPECT_EQ(who.GetItemStaticOf(ItemType::UniformUp), ItemStatic::Find("uUp04"));
    EXPECT_EQ(who.GetItemStaticOf(ItemType::Hair), ItemStatic::Find("ha03"));
    EXPECT_EQ(who.GetItemStaticOf(ItemType::Shoes), nullptr);
}

}  // namespace
