#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalog/CatalogTable.h"

namespace {

std::vector<std::string> Names(const CatalogTable<int>& table) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : table.Entries()) names.push_back(name);
    return names;
}

// Templates leave one by one, from anywhere in the table: every one still registered must stay
// findable as itself, in registration order, and a freed name must be free to take again.
TEST(CatalogTable, RemovingFromAnyPlaceKeepsTheRestFindable) {
    int a = 1, b = 2, c = 3, d = 4, other = 5;
    CatalogTable<int> table;
    ASSERT_TRUE(table.Add("a", &a));
    ASSERT_TRUE(table.Add("b", &b));
    ASSERT_TRUE(table.Add("c", &c));
    ASSERT_TRUE(table.Add("d", &d));
    EXPECT_FALSE(table.Add("c", &other));

    EXPECT_FALSE(table.Remove(&other)) << "an entry that never registered";
    EXPECT_TRUE(table.Remove(&b));
    EXPECT_FALSE(table.Remove(&b)) << "an entry already gone";
    EXPECT_EQ(table.Find("b"), nullptr);
    EXPECT_EQ(table.Find("a"), &a);
    EXPECT_EQ(table.Find("c"), &c);
    EXPECT_EQ(table.Find("d"), &d);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "c", "d"}));

    EXPECT_TRUE(table.Remove(&d));
    EXPECT_TRUE(table.Remove(&a));
    EXPECT_EQ(table.Find("c"), &c);
    EXPECT_TRUE(table.Add("b", &other));
    EXPECT_EQ(table.Find("b"), &other);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(table.Size(), 2u);
}

}  // namespace
