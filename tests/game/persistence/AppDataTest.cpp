/*
 * Checks that the AppData component is built correctly from scene JSON, and that its experience,
 * price and language lookups answer as expected. The fixture registers the setting types, then
 * Build turns one component's JSON into a live object and hands back the shared AppData instance,
 * while ErrorOf makes the same trip for input that must be refused. One test takes its JSON from
 * the real start scene instead, so it also guards the shipped values. The last test covers what
 * happens when a second instance appears.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/core/KvObject.h"
#include "game/persistence/AppData.h"
#include "game/persistence/SettingDataTypes.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

using json = nlohmann::json;

namespace {

class AppDataTest : public testsupport::EngineTest {
  protected:
    // The base set-up has to be called by hand because this override replaces it. The setting
    // types are registered before a test builds anything, since the JSON names its component by
    // type.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSettingTypes();
    }
    AppData* Build(const std::string& componentJson) {
        // The argument is pasted into the components array of a single object named AppData, so it
        // must be one complete JSON component, or several separated by commas. The path is only a
        // label here, and error messages are expected to repeat it.
        engine::Content::BuildObjects(
            json::parse(R"({"objects": [{"name": "AppData", "components": [)" + componentJson + "]}]}"),
            "scenes/test.json", engine->ActiveScene());
        return AppData::Instance();
    }
    // Only ContentError is turned into text; another exception escapes and fails the test. A build
    // that raises nothing gives a text without the expected words, so the caller's search fails.
    std::string ErrorOf(const std::string& componentJson) {
        try {
            Build(componentJson);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AppDataTest, ExperienceCurveRows) {
    // Each pair is a level and the experience needed to leave it. The need grows by about 1.58
    // times per level: 200, 317, 501.
    const std::pair<int, int> rows[] = {{0, 200}, {1, 317}, {2, 501}, {5, 1990}, {10, 19806}, {14, 124482}};
    for (auto [level, need] : rows) EXPECT_EQ(AppData::GetRequireExpForLevel(level), need) << level;
    int total = 0;
    // Levels 0 to 14 are the fifteen steps that lead to the top level, so the sum stops before 15.
    for (int level = 0; level < 15; ++level) total += AppData::GetRequireExpForLevel(level);
    EXPECT_EQ(total, 337530) << "experience from level 0 to the top level";
}

TEST_F(AppDataTest, ShippedPricesAndFontsLoadFromTheStartScene) {
    // The designer's values live on the AppData object of the real start scene.
    const auto scene = engine::Resources::LoadJson("scenes/start");
    json appDataObject;
    // Objects without a name fall back to a default and are passed over. The result stays null
    // when nothing matches, which the assertion below relies on.
    for (const auto& object : (*scene)["objects"])
        if (object.value("name", std::string()) == "AppData") appDataObject = object;
    ASSERT_FALSE(appDataObject.is_null()) << "the start scene has no AppData object";
    RegisterLifecycleTypes();  // the object is kept across scene loads
    // Only this object is built, not the whole scene, so types used by other objects need no
    // registration. The explicit array call keeps the single object wrapped in a list.
    engine::Content::BuildObjects(json{{"objects", json::array({appDataObject})}}, "scenes/start.json",
                                  engine->ActiveScene());
    AppData* app = AppData::Instance();
    ASSERT_NE(app, nullptr);

    // Pointers are kept rather than copies, paired with the field name so that a failure says
    // which price is wrong.
    const std::pair<const KvCost*, const char*> prices[] = {
        {&app->deckNormalCost, "deckNormalCost"},
        {&app->deckPremiumCost, "deckPremiumCost"},
        {&app->randomDailyCardCost, "randomDailyCardCost"},
        {&app->randomDailyCardRefreshCost, "randomDailyCardRefreshCost"}};
    for (auto [cost, name] : prices) {
        // An unset price loads as free with amount 0, so these two checks also catch a price
        // missing from the scene.
        EXPECT_TRUE(cost->type == KvCostType::coin || cost->type == KvCostType::bucks) << name;
        EXPECT_GT(cost->amount, 0) << name;
    }
    EXPECT_EQ(app->deckNormalCost.type, KvCostType::coin);
    // The exact figures are pinned, so a deliberate price change in the start scene has to be made
    // here too.
    EXPECT_EQ(app->deckNormalCost.amount, 500);
    EXPECT_EQ(app->deckPremiumCost.type, KvCostType::bucks);
    EXPECT_EQ(app->randomDailyCardRefreshCost.amount, 5);

    const LocalData* korean = app->GetLocalData("korean");
    ASSERT_NE(korean, nullptr);
    EXPECT_FALSE(korean->font.empty());
    EXPECT_GT(korean->defaultFontScale, 0.f);
    EXPECT_EQ(app->GetLocalData("klingon"), nullptr);
}

TEST_F(AppDataTest, LocalDataLookupTakesTheFirstMatch) {
    // Two entries share a code to show that order decides: the lookup gives font "a", never "b".
    // The english entry sets only its code, which separates an entry with defaults from no entry
    // at all, a null result.
    AppData* app = Build(R"({"type": "AppData", "localData": [
        {"localCode": "japanese", "font": "a"}, {"localCode": "japanese", "font": "b"}, {"localCode": "english"}]})");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetLocalData("japanese")->font, "a");
    EXPECT_EQ(app->GetLocalData("english")->font, "");
    EXPECT_EQ(app->GetLocalData("english")->defaultFontScale, 0.f) << "not set";
    EXPECT_EQ(app->GetLocalData("korean"), nullptr);
    // Emptying the list makes a code that was found before come back null, so the lookup must read
    // the current list and not a remembered answer.
    app->localData.clear();
    EXPECT_EQ(app->GetLocalData("japanese"), nullptr);
}

TEST_F(AppDataTest, PricesAcceptTypeNamesOrNumbersAndReportBadOnes) {
    // Type 1 and the name "coin" mean the same price type. The third price is left out on purpose
    // to show the defaults.
    AppData* app = Build(R"({"type": "AppData", "deckNormalCost": {"type": 1, "amount": 7},
        "deckPremiumCost": {"type": "notAvailable", "amount": 0}})");
    EXPECT_EQ(app->deckNormalCost.type, KvCostType::coin);
    EXPECT_EQ(app->deckNormalCost.amount, 7);
    EXPECT_EQ(app->deckPremiumCost.type, KvCostType::notAvailable);
    EXPECT_EQ(app->randomDailyCardCost.type, KvCostType::free) << "an unset price is free, amount 0";
    EXPECT_EQ(app->randomDailyCardCost.amount, 0);

    struct Case {
        const char* component;
        const char* message;
    };
    // Each case breaks one rule: an unknown type name, a type number out of range, a missing
    // amount, a fractional amount, a missing language code and an unknown field.
    const Case cases[] = {
        {R"({"type": "AppData", "deckNormalCost": {"type": "gems", "amount": 1}})", "unknown cost type"},
        {R"({"type": "AppData", "deckNormalCost": {"type": 6, "amount": 1}})", "unknown cost type"},
        {R"({"type": "AppData", "deckNormalCost": {"type": "coin"}})", "expected a price"},
        {R"({"type": "AppData", "deckNormalCost": {"type": "coin", "amount": 1.5}})", "whole number"},
        {R"({"type": "AppData", "localData": [{"font": "x"}]})", "localCode"},
        {R"({"type": "AppData", "localData": [{"localCode": "x", "fontSize": 3}]})", "fontSize"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.component);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.component << " -> " << error;
        EXPECT_NE(error.find("scenes/test.json"), std::string::npos) << error;
    }
}

TEST_F(AppDataTest, TheFirstAppDataStays) {
    AppData* first = Build(R"({"type": "AppData", "deckNormalCost": {"type": "coin", "amount": 1}})");
    // The second component goes on an object of its own, so the test can tell which of the two
    // objects is removed.
    engine::GameObject::Create("Later")->AddComponent<AppData>();
    // Pending destroys are carried out here, so the lookups below see the settled scene.
    engine->FlushDestroys();
    EXPECT_EQ(AppData::Instance(), first);
    EXPECT_EQ(engine->Find("Later"), nullptr);
    EXPECT_NE(engine->Find("AppData"), nullptr);
}

}  // namespace
