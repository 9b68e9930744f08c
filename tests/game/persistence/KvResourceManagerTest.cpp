/*
 * Checks a cache of object templates that is keyed by content path and ages by a life count. Each
 * `getObject` sets the count of its path to 2, and each `unloadAll` lowers it by one, not below 0.
 * At 0 the template is dropped but its path stays, and the next request loads it again. The cache
 * is static, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/persistence/KvResourceManager.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using testsupport::Log;

namespace {

// Leaves a log entry when it wakes, which shows whether an object is live or a sleeping template.
struct ResourceProbe : engine::Component {
    std::string label;
    void Awake() override { Log().push_back("awake " + Name()); }
};

class KvResourceManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets the type name and the "label" entry in card.json resolve to this class.
        // "NoSuchType" is not registered here, which is what breaks broken.json.
        engine::TypeRegistry::Instance()
            .Register<ResourceProbe>("ResourceProbe")
            .Field("label", &ResourceProbe::label);
        engine::Resources::SetContentDir(dir.Path());
        dir.Write("templates/card.json",
                  R"({"name": "Card", "components": [{"type": "ResourceProbe", "label": "gold"}]})");
        dir.Write("templates/broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchType"}]})");
        KvResourceManager::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        KvResourceManager::Clear();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
    }
    // -1 means the path was never asked for, 0 that its template was dropped while the path is
    // still listed.
    int LifeOf(const std::string& path) {
        auto it = KvResourceManager::lifeCount().find(path);
        return it == KvResourceManager::lifeCount().end() ? -1 : it->second;
    }
    testsupport::TempDir dir;
};

TEST_F(KvResourceManagerTest, LoadsOnceAndKeepsTheTemplateAsleep) {
    engine::GameObject* card = KvResourceManager::getObject("templates/card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_FALSE(card->ActiveInHierarchy());
    EXPECT_TRUE(Log().empty()) << "a cached template's components do not run";
    EXPECT_EQ(KvResourceManager::getObject("templates/card"), card);
    EXPECT_EQ(KvResourceManager::getObject<ResourceProbe>("templates/card")->label, "gold");
    // Set, not added up: after three requests the count is still 2.
    EXPECT_EQ(LifeOf("templates/card"), 2);

    // Copies made from it are ordinary live objects.
    engine::GameObject* copy = engine::Content::Instantiate(card);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The card has a single component, so one entry means that one object woke.
    EXPECT_EQ(Log().size(), 1u) << "the copy woke, the template did not";

    // The cache outlives scene loads.
    engine->SetSceneList({{"other", ""}});
    engine->LoadScene("other");
    EXPECT_EQ(KvResourceManager::getObject("templates/card"), card);
}

TEST_F(KvResourceManagerTest, ATemplateSurvivesOneCleanUpAfterItsLastUseAndGoesWithTheSecond) {
    engine::GameObject* card = KvResourceManager::getObject("templates/card");
    KvResourceManager::unloadAll();
    EXPECT_EQ(LifeOf("templates/card"), 1);
    EXPECT_EQ(KvResourceManager::getObject("templates/card"), card) << "still cached; use renews it";
    EXPECT_EQ(LifeOf("templates/card"), 2);

    // Two clean-ups with no use between them take the count from 2 through 1 to 0, and the second
    // drops the template.
    KvResourceManager::unloadAll();
    KvResourceManager::unloadAll();
    EXPECT_EQ(LifeOf("templates/card"), 0);
    EXPECT_FALSE(KvResourceManager::resourceCache().at("templates/card")) << "dropped, path kept";
    // Templates hang below an object named "KvResourceManager"; the dropped one has to be gone
    // from there too, not just from the cache.
    EXPECT_EQ(engine->Find("KvResourceManager/Card"), nullptr);
    KvResourceManager::unloadAll();
    EXPECT_EQ(LifeOf("templates/card"), 0) << "never below 0";

    engine::GameObject* again = KvResourceManager::getObject("templates/card");
    ASSERT_NE(again, nullptr) << "loaded afresh";
    EXPECT_EQ(LifeOf("templates/card"), 2);
}

TEST_F(KvResourceManagerTest, MissingOrBrokenTemplatesAnswerNullAndAreCountedToo) {
    EXPECT_EQ(KvResourceManager::getObject("templates/none"), nullptr);
    EXPECT_EQ(KvResourceManager::getObject<ResourceProbe>("templates/none"), nullptr);
    EXPECT_EQ(KvResourceManager::getObject("templates/broken"), nullptr);
    // A path that climbs out of the content folder answers null like a missing file.
    EXPECT_EQ(KvResourceManager::getObject("../outside"), nullptr);
    // A failed load sets the count as a successful one does, so misses age in the same way.
    EXPECT_EQ(LifeOf("templates/none"), 2);
    EXPECT_EQ(LifeOf("templates/broken"), 2);
    // A file that appears later is found: a miss is not a live object, so it is tried again.
    dir.Write("templates/none.json", R"({"name": "Late"})");
    ASSERT_NE(KvResourceManager::getObject("templates/none"), nullptr);
    EXPECT_EQ(KvResourceManager::getObject("templates/none")->Name(), "Late");
}

}  // namespace
