/*
 * Tests the key scanner on small samples, then uses it to hold the shipped string tables against
 * the real source and content trees. The samples fix which lookups count as a key use and how its
 * place is described. The tests on the shipped tables load them from the content directory and
 * check three things: that the keys found by the scan exist, that every key has a text in every
 * language, and that a fixed list of keys is present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KeyScan.h"
#include "platform/engine/Resources.h"
#include "platform/l10n/Localization.h"

namespace {

using keyscan::KeyUse;

// Keeps order and repeats, so the tests also fix the order in which uses are found.
std::vector<std::string> Keys(const std::vector<KeyUse>& uses) {
    std::vector<std::string> out;
    for (const auto& u : uses) out.push_back(u.key);
    return out;
}

TEST(KeyScanTest, FindsLiteralLookupsInCodeButNotInComments) {
    const char* code = R"src(
        // l10n::Get("inLineComment") is only an example
        /* l10n::Get("inBlockComment") */
        const std::string a = l10n::Get("bucks");
        toast(kv::Format("{0} + {1}", l10n::Get(
                  "noConnect"), n));
        url = "http://x//l10n::Get(\"inString\")";
        mesh = Meshes::Get("Cube");
        const char* raw = R"(l10n::Get("inRawString"))";
        text = l10n::Get("say \"hi\"");
        text = l10n::Get(languageVariable);
    )src";
    const auto uses = keyscan::KeysInSource(code, "game/x.cpp");
    // The lookups in comments, in the quoted address and in the raw string are left out, and so is
    // the one with a variable, which has no literal to read. The escaped quotes come back as plain
    // ones.
    EXPECT_EQ(Keys(uses), (std::vector<std::string>{"bucks", "noConnect", "say \"hi\""}));
    ASSERT_EQ(uses.size(), 3u);
    EXPECT_EQ(uses[0].where, "line 4");
    EXPECT_EQ(uses[1].where, "line 5");
}

TEST(KeyScanTest, FindsTheKeysOfLocalisedComponentsInContent) {
    const auto scene = nlohmann::json::parse(R"({"objects": [
      {"name": "UI", "children": [
        {"name": "a", "components": [{"type": "Text", "text": "x"}, {"type": "KvLocalizeFormat", "key": "bucks"}]},
        {"name": "b", "components": [{"type": "Text", "text": "authored"}, {"type": "KvLocalizeFormatInverse"}]},
        {"name": "c", "components": [{"type": "Text", "text": "ui"}, {"type": "TextMesh", "text": "mesh"},
                                     {"type": "KvLocalizeOnAppStart", "key": ""}]},
        {"name": "d", "components": [{"type": "KvLocalizeLink", "key": ["best", "score"]}]},
        {"name": "e", "components": [{"type": "Text", "text": "notAKey"}]},
        {"name": "f", "components": [{"type": "LanSelectUI", "lanEntity": [{"id": "english"}, {"id": "korean"}]}]}
      ]},
      {"template": "templates/league", "name": "league01", "components": [{"type": "LeagueStatic", "leagueName": "amateurLeague"}]}
    ]})");
    const auto uses = keyscan::KeysInContent(scene, "scenes/main.json");
    // "b" has no key, so its Text is the key. "c" has an empty key and both text components, so
    // the TextMesh wins with "mesh". "e" has a Text but no localising component, so "notAKey" is
    // not a key.
    EXPECT_EQ(Keys(uses), (std::vector<std::string>{"bucks", "authored", "mesh", "best", "score", "english",
                                                    "korean", "amateurLeague"}));
    // The names of the enclosing objects are joined with slashes; the outermost object has no name
    // and adds nothing.
    EXPECT_EQ(uses[0].where, "UI/a");
    EXPECT_EQ(uses.back().where, "league01");
}

TEST(KeyScanTest, AMissingKeyIsReportedWithItsFile) {
    const auto table = l10n::StringTable::Parse("key,english\nbucks,Bucks\n", "t.csv");
    // One key is in the table and one is not, so the result must hold a single line, for "coins".
    const std::vector<KeyUse> uses = {{"bucks", "game/a.cpp", "line 3"},
                                      {"coins", "scenes/shop.json", "Shop/price"}};
    EXPECT_EQ(
        keyscan::MissingKeys(uses, table),
        std::vector<std::string>{"scenes/shop.json (Shop/price): key \"coins\" is not in the string tables"});
}

// The shipped tables against what the game's code and content use.
class ShippedTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before LoadTables, so that the tables are loaded with the shipped content as
        // the directory.
        engine::Resources::SetContentDir(KV_CONTENT_DIR);
        table = l10n::LoadTables();
    }
    // The content directory is shared by the whole process, so it is reset for the tests that
    // follow.
    void TearDown() override { engine::Resources::SetContentDir(""); }
    l10n::StringTable table;
};

TEST_F(ShippedTablesTest, HoldEveryKeyTheCodeAndContentUse) {
    const auto uses = keyscan::ScanTree(std::string(KV_SOURCE_DIR) + "/src", KV_CONTENT_DIR);
    // Adds one failure per missing use and goes on, so a single run lists them all.
    for (const auto& missing : keyscan::MissingKeys(uses, table)) ADD_FAILURE() << missing;
}

TEST_F(ShippedTablesTest, HaveEveryLanguageForEveryKey) {
    const std::vector<std::string> languages = {"english", "korean",     "japanese", "spanish", "french",
                                                "german",  "portuguese", "italy",    "russian"};
    // Compares the order as well as the names, so a language that is added, dropped or moved in
    // the tables needs the same change here.
    EXPECT_EQ(table.Languages(), languages);
    // The loop below would pass without checking anything if no keys were loaded.
    ASSERT_FALSE(table.Empty());
    for (const auto& key : table.Keys())
        for (const auto& lang : languages)
            EXPECT_NE(table.Find(key, lang), nullptr)
                << table.Origin(key) << ": \"" << key << "\" has no " << lang << " text";
    // The options panel names the current language by the key equal to its code.
    for (const auto& lang : languages) EXPECT_TRUE(table.HasKey(lang)) << lang;
}

TEST_F(ShippedTablesTest, HoldTheKeysOfTheScreensAndServices) {
    // Looked up by screens, toasts and dialogues; some of them reach the tables through data rather
    // than a literal, so the scan alone would not notice them gone.
    const char* keys[] = {"bucks",
                          "noConnect",
                          "missionSuccess",
                          "missionFailed",
                          "score",
                          "best",
                          "stage",
                          "mission",
                          "cumulativeScore",
                          "youWin",
                          "youLose",
                          "maxLevel",
                          "needMoreLevel",
                          "failed",
                          "yes",
                          "no",
                          "gotoShop",
                          "refresh",
                          "refreshBall",
                          "refreshBallDesc",
                          "notEnoughBucks",
                          "notEnoughBucks2",
                          "notEnoughCoin2",
                          "pleaseLogin",
                          "noCloud",
                          "cloudSaveDec",
                          "cloudLoadDec",
                          "cloudSaveOK",
                          "cloudSaveNO",
                          "cloudLoadNO"};
    // Each key is checked by itself and named on failure, so several absent keys show up in one
    // run.
    for (const char* key : keys) EXPECT_TRUE(table.HasKey(key)) << key;
}

}  // namespace
