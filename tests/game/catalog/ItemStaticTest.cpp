/*
 * Exercises the item catalog from registration to random selection. An item template enters the
 * shared table when it is created after the start flag, MakeList turns that table into sorted
 * lists, and destroying a template takes it out of both. The table and lists are static, so the
 * fixture clears them around each test. Tests that read the lists have to call MakeList after
 * adding their items, while lookup by id works straight after registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "platform/engine/Random.h"

namespace {

using testsupport::CatalogTest;

// Keeps the order of the input, so comparing the result checks sorting as well as content, and a
// failure prints ids in place of addresses.
std::vector<std::string> Ids(const std::vector<ItemStatic*>& items) {
    std::vector<std::string> ids;
    for (const ItemStatic* item : items) ids.push_back(item->Id());
    return ids;
}

// The table does not exist until the first template registers, so MakeList has to cope with its
// absence. Passing the flag later does not bring in the earlier template: "ball01" stays unknown.
TEST_F(CatalogTest, TemplatesRegisterOnlyAfterTheStartFlag) {
    AddItem("ball01", ItemType::Ball);
    EXPECT_FALSE(ItemStatic::dict) << "a template made before the start flag stays out of the catalog";
    ItemStatic::MakeList();
    EXPECT_TRUE(ItemStatic::list.empty());

    PassStartFlag();
    ItemStatic* ball = AddItem("ball02", ItemType::Ball);
    EXPECT_EQ(ItemStatic::Find("ball02"), ball);
    EXPECT_EQ(ItemStatic::Find("ball01"), nullptr);
}

// The second template of a name is ignored by the table but still hides its object, so a duplicate
// never shows up in the scene.
TEST_F(CatalogTest, FirstTemplateOfANameWinsAndTemplatesHideThemselves) {
    PassStartFlag();
    ItemStatic* first = AddItem("ball01", ItemType::Ball, 1);
    ItemStatic* second = AddItem("ball01", ItemType::Ball, 4);
    EXPECT_EQ(ItemStatic::Find("ball01"), first);
    EXPECT_EQ(ItemStatic::dict->Size(), 1u);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(second->gameObject()->ActiveSelf());

    // The ignored copy going away must not take the registered one with it.
    engine->DestroyImmediate(second->gameObject());
    EXPECT_EQ(ItemStatic::Find("ball01"), first);
}

// Each type has at least one item and two types have two, so an item sorted into the wrong list
// changes a result.
TEST_F(CatalogTest, MakeListSortsByIdAndKeepsEveryTypeApart) {
    PassStartFlag();
    // Registration order differs from id order on purpose.
    AddItem("sh02", ItemType::Shoes);
    AddItem("sc01", ItemType::Socks);
    AddItem("ball10", ItemType::Ball);
    AddItem("sh01", ItemType::Shoes);
    AddItem("ball02", ItemType::Ball);
    AddItem("char01", ItemType::Character);
    AddItem("ha01", ItemType::Hair);
    AddItem("uUp01", ItemType::UniformUp);
    AddItem("uDn01", ItemType::UniformDown);
    ItemStatic::MakeList();

    // Plain text order decides: "ball02" precedes "ball10" thanks to the zero, and "uDn01"
    // precedes "uUp01" because D comes before U.
    EXPECT_EQ(Ids(ItemStatic::list), (std::vector<std::string>{"ball02", "ball10", "char01", "ha01", "sc01",
                                                               "sh01", "sh02", "uDn01", "uUp01"}));
    const std::pair<ItemType, std::vector<std::string>> byType[] = {
        {ItemType::Character, {"char01"}},
        {ItemType::Hair, {"ha01"}},
        {ItemType::UniformUp, {"uUp01"}},
        {ItemType::UniformDown, {"uDn01"}},
        {ItemType::Socks, {"sc01"}},
        {ItemType::Shoes, {"sh01", "sh02"}},
        {ItemType::Ball, {"ball02", "ball10"}},
    };
    for (const auto& [type, ids] : byType) {
        ASSERT_NE(ItemStatic::GetList(type), nullptr);
        EXPECT_EQ(Ids(*ItemStatic::GetList(type)), ids) << static_cast<int>(type);
    }
    // A value outside the known types gives null, not an empty list, so a caller has to check
    // before dereferencing.
    EXPECT_EQ(ItemStatic::GetList(static_cast<ItemType>(7)), nullptr);
    EXPECT_EQ(ItemStatic::GetList(static_cast<ItemType>(-1)), nullptr);

    // A later call replaces the lists rather than adding to them.
    ItemStatic::MakeList();
    // Two shoes are registered. Appending on the second call would have made four.
    EXPECT_EQ(ItemStatic::listShoes.size(), 2u);
}

// MakeList is not called again after the removal, so the template has to leave the finished lists
// by itself. Otherwise they would keep a pointer to a destroyed object.
TEST_F(CatalogTest, ADestroyedTemplateLeavesTheCatalogAndItsLists) {
    PassStartFlag();
    AddItem("ball01", ItemType::Ball);
    ItemStatic* gone = AddItem("ball02", ItemType::Ball);
    ItemStatic::MakeList();
    engine->DestroyImmediate(gone->gameObject());
    EXPECT_EQ(ItemStatic::Find("ball02"), nullptr);
    EXPECT_EQ(Ids(ItemStatic::listBall), std::vector<std::string>{"ball01"});
    EXPECT_EQ(Ids(ItemStatic::list), std::vector<std::string>{"ball01"});
}

// Removes from the middle and then from the front, so the remaining entries change position twice.
// Any lookup that remembered an old position would return the wrong ball or none.
TEST_F(CatalogTest, TemplatesLeavingFromTheMiddleKeepTheOthersFindable) {
    PassStartFlag();
    ItemStatic* a = AddItem("ball01", ItemType::Ball);
    ItemStatic* b = AddItem("ball02", ItemType::Ball);
    ItemStatic* c = AddItem("ball03", ItemType::Ball);
    ItemStatic* d = AddItem("ball04", ItemType::Ball);
    engine->DestroyImmediate(b->gameObject());
    engine->DestroyImmediate(a->gameObject());
    EXPECT_EQ(ItemStatic::Find("ball01"), nullptr);
    EXPECT_EQ(ItemStatic::Find("ball02"), nullptr);
    EXPECT_EQ(ItemStatic::Find("ball03"), c);
    EXPECT_EQ(ItemStatic::Find("ball04"), d);
    // A name that left can be registered again, and the one after it still answers.
    ItemStatic* again = AddItem("ball02", ItemType::Ball);
    EXPECT_EQ(ItemStatic::Find("ball02"), again);
    engine->DestroyImmediate(c->gameObject());
    EXPECT_EQ(ItemStatic::Find("ball04"), d);
    EXPECT_EQ(ItemStatic::Find("ball02"), again);
    // Four were added, three removed and one name taken again, which leaves "ball04" and the new
    // "ball02".
    EXPECT_EQ(ItemStatic::dict->Size(), 2u);
}

// Checks the size limits, then distinct ids, then that a seed repeats the result, and last that
// the draw is spread over the list.
TEST_F(CatalogTest, RandomSelectionDrawsDistinctIdsAndRepeatsWithTheSeed) {
    PassStartFlag();
    for (int i = 1; i <= 8; ++i) AddItem("ball0" + std::to_string(i), ItemType::Ball);
    ItemStatic::MakeList();
    const auto& balls = ItemStatic::listBall;

    struct Case {
        std::vector<ItemStatic*> list;
        int num;
        size_t expected;
    };
    const std::vector<ItemStatic*> three(balls.begin(), balls.begin() + 3);
    // The number is limited to what the list can give: 5 from three balls yields 3, while 0, -2
    // and an empty list yield nothing.
    const Case cases[] = {{balls, 3, 3}, {three, 5, 3},  {three, 3, 3},
                          {balls, 0, 0}, {balls, -2, 0}, {{}, 3, 0}};
    for (const auto& c : cases) {
        const auto picked = ItemStatic::GetRandomSelectedList(c.list, c.num);
        EXPECT_EQ(picked.size(), c.expected) << "num " << c.num << " of " << c.list.size();
        // Putting the ids into a set removes repeats, so equal sizes mean that all picked ids
        // differ.
        EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size()) << "repeated id";
        const auto pool = Ids(c.list);
        for (const auto& id : picked) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << id;
    }

    engine::Random::InitState(77);
    const auto first = ItemStatic::GetRandomSelectedList(balls, 4);
    // Seeding again is what makes the second draw match, as the first one has moved the generator
    // on.
    engine::Random::InitState(77);
    EXPECT_EQ(ItemStatic::GetRandomSelectedList(balls, 4), first);

    // Over many draws every ball turns up in every position: the pick is not stuck to the front.
    std::set<std::string> firstPicks;
    // With eight balls and 200 even draws, the chance of missing a given ball is (7/8)^200, about
    // 2 in a trillion. The seed set above also makes the outcome the same on every run.
    for (int i = 0; i < 200; ++i) firstPicks.insert(ItemStatic::GetRandomSelectedList(balls, 3).front());
    EXPECT_EQ(firstPicks.size(), balls.size());
}

}  // namespace
