// The shipped catalog, loaded the way the start scene loads it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "CatalogFixture.h"
#include "game/catalog/ItemStaticChar.h"
#include "game/catalog/KvConst.h"
#include "game/core/KvCost.h"
#include "platform/engine/Resources.h"

namespace {

// Loads the real content in the order it depends on. The base set-up empties the static tables,
// the start flag comes next because a template created without it never registers, and only then
// are the templates built and the lists made. Swapping the last two calls would leave the item and
// league tables empty.
class ShippedCatalogTest : public testsupport::CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        PassStartFlag();
        LoadShippedCatalog();
    }
};

// Pads to two digits, so 7 with "ball" gives "ball07" and 10 gives "ball10". The padding matters
// because the lists are sorted by id as text: without it "ball10" would come before "ball2".
std::string Numbered(const std::string& prefix, int n) {
    return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

// Walks each kind from number 1 up to its count, so a gap in the numbering fails at the missing
// id, and compares the grand total at the end to catch extra items.
TEST_F(ShippedCatalogTest, EveryItemTheProfileAndTheOpponentsNeedIsThere) {
    struct Kind {
        const char* prefix;
        int count;
        ItemType type;
    };
    const Kind kinds[] = {{"char", 10, ItemType::Character}, {"ha", 18, ItemType::Hair},
                          {"uUp", 30, ItemType::UniformUp},  {"uDn", 30, ItemType::UniformDown},
                          {"sc", 15, ItemType::Socks},       {"sh", 30, ItemType::Shoes},
                          {"ball", 30, ItemType::Ball}};
    size_t total = 0;
    for (const auto& k : kinds) {
        // An assertion that stops the test, because the loop below indexes this list up to count -
        // 1 and must not run past its end.
        ASSERT_EQ(ItemStatic::GetList(k.type)->size(), static_cast<size_t>(k.count)) << k.prefix;
        total += static_cast<size_t>(k.count);
        for (int n = 1; n <= k.count; ++n) {
            const std::string id = Numbered(k.prefix, n);
            const ItemStatic* item = ItemStatic::Find(id);
            ASSERT_NE(item, nullptr) << id;
            EXPECT_EQ(item->itemType, k.type) << id;
            // Compares pointers: the item found by name has to be the very object at position n -
            // 1, so "ball03" must sit at index 2. This ties the number in an id to its place in
            // the sorted list.
            EXPECT_EQ((*ItemStatic::GetList(k.type))[static_cast<size_t>(n - 1)], item)
                << "ladder order " << id;
            EXPECT_EQ(item->sprPath, "items/icon/" + id);
            EXPECT_EQ(item->matPath, "items/mat/" + id);
            EXPECT_EQ(item->nameId, "item_" + id);
            EXPECT_FALSE(item->gameObject()->ActiveSelf()) << id << " is a hidden template";
            // Balls must carry the stat flag and no other kind may, which is why the four stat
            // ranges below are checked for balls alone.
            EXPECT_EQ(item->hasStat, k.type == ItemType::Ball) << id;
            if (k.type == ItemType::Ball) {
                for (int stat : {item->power, item->spin, item->accuracy, item->goalKeeping}) {
                    EXPECT_GE(stat, 1) << id;
                    EXPECT_LE(stat, KvConst::maxBallStat) << id;
                }
            }
            if (k.type == ItemType::Character) {
                // The lookup returns the base type, so the cast proves that a character was built
                // from the derived component that holds the head mesh. A plain item under a "char"
                // id would give null here.
                const auto* character = dynamic_cast<const ItemStaticChar*>(item);
                ASSERT_NE(character, nullptr) << id;
                EXPECT_FALSE(character->headMesh.empty());
            }
            if (k.type == ItemType::Character || k.type == ItemType::Hair) {
                EXPECT_TRUE(item->playablePrefab.Valid()) << id;
            }
        }
    }
    // The counts add up to 10 + 18 + 30 + 30 + 15 + 30 + 30 = 163. A larger list would mean an
    // item outside these kinds, which the per-kind checks cannot notice.
    EXPECT_EQ(ItemStatic::list.size(), total);
    const ItemStatic* first = ItemStatic::Find("ball01");
    const ItemStatic* last = ItemStatic::Find("ball30");
    // Compares only the stat sums of the two ends of the ladder, so a single stat may drop and
    // neighbouring balls may tie without failing.
    EXPECT_LT(first->power + first->spin + first->accuracy + first->goalKeeping,
              last->power + last->spin + last->accuracy + last->goalKeeping)
        << "later balls are the stronger ones";
    // The first item of each kind has to cost nothing. When a new kind is added to the table
    // above, its first id belongs here too.
    for (const auto& id : {"char01", "uUp01", "uDn01", "sc01", "sh01", "ball01", "ha01"})
        EXPECT_EQ(ItemStatic::Find(id)->buyCost.type, KvCostType::free) << id << " is worn from the start";
}

// Checks each mode's ladder on its own, relying on its order: every league is compared with the
// one before it, so the template names must sort from easiest to hardest.
TEST_F(ShippedCatalogTest, SevenLeaguesPerModeWithRisingEntryLevelsAndFees) {
    for (KvGameMode mode : {KvGameMode::Freekick, KvGameMode::Dribble}) {
        const auto& ladder = LeagueStatic::GetLeagueList(mode);
        ASSERT_EQ(ladder.size(), 7u);
        // A set drops repeats, so its size falls below seven as soon as two leagues of one mode
        // share a scene. It is created afresh for each mode, which lets the two modes use the same
        // scenes.
        std::set<std::string> scenes;
        for (size_t i = 0; i < ladder.size(); ++i) {
            const LeagueStatic* l = ladder[i];
            EXPECT_EQ(l->gameMode, mode);
            EXPECT_FALSE(l->leagueName.empty());
            EXPECT_FALSE(l->leagueSpritePath.empty());
            EXPECT_FALSE(l->sceneName.empty());
            scenes.insert(l->sceneName);
            // Strictly below the top level, so even the last league opens before a player has run
            // out of levels.
            EXPECT_LT(l->limitLevel, KvConst::maxLevel);
            if (i == 0) {
                EXPECT_EQ(l->limitLevel, 0) << "the first league is open to a new player";
            } else {
                // Level and fee must both rise strictly. Two neighbours with the same entry level
                // or the same fee fail.
                EXPECT_GT(l->limitLevel, ladder[i - 1]->limitLevel);
                EXPECT_GT(l->gameFee, ladder[i - 1]->gameFee);
            }
        }
        EXPECT_EQ(scenes.size(), 7u) << "each league has its own stadium";
    }
    // Seven leagues in each of two modes give 14, so the combined list holds nothing beyond the
    // two ladders.
    EXPECT_EQ(LeagueStatic::list.size(), 14u);
}

// Looks up four ids that must exist under exactly these names, then checks the chain by content,
// so chained missions can be renamed or added without touching the test.
TEST_F(ShippedCatalogTest, MissionTablesHoldTheMatchMissionsAndAChainInBothModes) {
    const MissionDailyManager* m = MissionDailyManager::Instance();
    ASSERT_NE(m, nullptr);
    for (const char* id : {"freekickSingleScore", "dribbleSingleStage", "freekickVsWins", "dribbleVsWins"}) {
        const MissionDailyEntity* mission = m->GetMission(id);
        ASSERT_NE(mission, nullptr) << id;
        EXPECT_GT(mission->goal, 0) << id;
        EXPECT_NE(mission->reward.type, KvCostType::free) << "a match mission pays something: " << id;
    }
    std::set<KvGameMode> modes;
    for (const auto& chained : m->chainedMission) {
        EXPECT_GT(chained.goal, 0) << chained.id;
        // Compares addresses, not ids. Single missions are searched first, so a chained mission
        // sharing an id with a single one would get the other entry back.
        EXPECT_EQ(m->GetMission(chained.id), &chained) << "chained ids do not hide behind single ones";
        modes.insert(chained.gameMode);
    }
    EXPECT_GE(m->chainedMission.size(), 4u);
    EXPECT_EQ(modes.size(), 2u) << "the chain is played in both modes";
}

TEST_F(ShippedCatalogTest, TheStartScenePlacesTheCatalog) {
    int placed = 0;
    // An object without a "template" key yields the empty string and is skipped, so the scene may
    // also hold objects built in other ways.
    for (const auto& object : (*engine::Resources::LoadJson("scenes/start"))["objects"])
        if (object.value("template", "") == "templates/catalog/catalog") ++placed;
    EXPECT_EQ(placed, 1);
}

// A destroyed template removes itself from the catalog, so a lookup that still succeeds after the
// scene change shows that the object itself survived, not just a leftover table entry.
TEST_F(ShippedCatalogTest, TheCatalogOutlivesTheStartScene) {
    engine->SetSceneList({{"start", ""}, {"main", ""}});
    ASSERT_TRUE(engine->LoadScene("main"));
    Frames(1);
    EXPECT_NE(ItemStatic::Find("ball01"), nullptr);
    EXPECT_NE(MissionDailyManager::Instance(), nullptr);
    EXPECT_EQ(LeagueStatic::GetLeagueList(KvGameMode::Dribble).size(), 7u);
}

}  // namespace
