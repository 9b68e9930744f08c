/*
 * Opens and closes UI screens of three place types and checks which stay active and what two
 * static layer lists hold. Each test builds hidden screens, then drives them only through
 * SetActive, so the placement logic runs from the objects being switched on and off. The forward
 * list holds what is shown and the backward list holds the base that temporary screens have pushed
 * aside. The lists are shared by all screens, so the fixture empties them around each test, and
 * the order in which screens open decides the expected contents.
 */
#include <gtest/gtest.h>

#include "game/core/KvObject.h"
#include "game/ui/ScreenStackTypes.h"
#include "game/ui/UIPlacement.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using Type = UIPlacement::PlaceType;

namespace {

class UIPlacementTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lists are static and outlive a test, so they are emptied before and after each one;
        // entries left behind would show up in the next test's comparisons.
        UIPlacement::backwardLayer.clear();
        UIPlacement::forwardLayer.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        UIPlacement::backwardLayer.clear();
        UIPlacement::forwardLayer.clear();
    }
    // A hidden screen of that kind.
    GameObject* Screen(const std::string& name, Type type) {
        GameObject* go = GameObject::Create(name);
        // Hidden before the component is added and typed, so the first SetActive(true) in a test
        // is an opening that already has its place type.
        go->SetActive(false);
        go->AddComponent<UIPlacement>()->SetType(type);
        return go;
    }
    static std::vector<GameObject*> Objects(const std::vector<engine::Handle<UIPlacement>>& layer) {
        std::vector<GameObject*> out;
        // A handle whose screen is gone becomes nullptr instead of being skipped, so a stale entry
        // still makes the list comparison fail.
        for (const auto& h : layer) out.push_back(h ? h->gameObject() : nullptr);
        return out;
    }
    static std::vector<GameObject*> Forward() { return Objects(UIPlacement::forwardLayer); }
    static std::vector<GameObject*> Backward() { return Objects(UIPlacement::backwardLayer); }
};

TEST_F(UIPlacementTest, ABaseScreenClosesEverythingShownAndAnOverlayNothing) {
    GameObject* menu = Screen("menu", Type::Base);
    GameObject* shop = Screen("shop", Type::Base);
    GameObject* toast = Screen("toast", Type::Overlay);
    menu->SetActive(true);
    toast->SetActive(true);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{menu, toast}));

    // Opening a second base closes both the earlier base and the overlay and leaves the new base
    // alone in the forward list. The backward list stays empty, so neither is remembered for a
    // return.
    shop->SetActive(true);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(toast->ActiveSelf());
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{shop}));
    EXPECT_TRUE(Backward().empty());

    shop->SetActive(false);
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{shop})) << "closing a base screen changes nothing";
}

TEST_F(UIPlacementTest, TemporaryScreensHideTheBaseAndTheLastOneBringsItBack) {
    GameObject* base = Screen("main", Type::Base);
    GameObject* first = Screen("ballInfo", Type::Instance);
    GameObject* second = Screen("cardHelp", Type::Instance);
    base->SetActive(true);

    // Opening a temporary screen moves the base from the forward to the backward list; closing it
    // below moves the base back and reactivates it.
    first->SetActive(true);
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_EQ(Backward(), (std::vector<GameObject*>{base}));
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{first}));

    first->SetActive(false);
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{base}));
    EXPECT_TRUE(Backward().empty());
    EXPECT_FALSE(base->GetComponent<UIPlacement>()->IsBackToForward()) << "cleared by its re-opening";

    first->SetActive(true);
    // The second temporary screen opens while the first is still up. That closes the first, which
    // must not count as a return to the base, or main would show underneath cardHelp.
    second->SetActive(true);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(base->ActiveSelf()) << "the replaced screen's closing restores nothing";
    EXPECT_FALSE(first->GetComponent<UIPlacement>()->IsReplaceByInstance()) << "spent by its closing";
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{second}));

    second->SetActive(false);
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{base}));
}

// A screen that closes at the end of the frame: its disabling comes after the next screen opened.
struct LateQuitScreen : KvObject {
    LateQuitScreen() { isQuitUsingCoroutine = true; }
};

TEST_F(UIPlacementTest, AReplacedScreenThatClosesLaterStillRestoresNothing) {
    GameObject* base = Screen("main", Type::Base);
    GameObject* first = Screen("dlg", Type::Instance);
    first->AddComponent<LateQuitScreen>();
    GameObject* second = Screen("review", Type::Instance);
    base->SetActive(true);
    first->SetActive(true);
    EXPECT_FALSE(base->ActiveSelf());

    // With the late quit the first screen is still active after the second opens, so its replaced
    // mark has to survive until the disabling that follows in a later frame. If it were lost, that
    // disabling would bring the base back over the second screen.
    second->SetActive(true);
    EXPECT_TRUE(first->ActiveSelf()) << "still closing";
    EXPECT_TRUE(first->GetComponent<UIPlacement>()->IsReplaceByInstance());
    Frames(2);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_EQ(Forward(), (std::vector<GameObject*>{second}));
    EXPECT_EQ(Backward(), (std::vector<GameObject*>{base}));

    // The base was kept in the backward list through the late closing, so the last temporary
    // screen can still restore it.
    second->SetActive(false);
    EXPECT_TRUE(base->ActiveSelf());
}

TEST_F(UIPlacementTest, ContentNamesThePlaceType) {
    // The JSON names its component by a string, so the types are registered before anything is
    // built from it.
    RegisterScreenStackTypes();
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "pop", "active": false, "components": [{"type": "UIPlacement", "_placeType": "Instance"}]}]})"),
                                  "test.json", nullptr);
    GameObject* pop = engine->Find("pop");
    // The object is built inactive. If Find gives null, the scan over all objects picks it up by
    // name.
    if (!pop)
        for (GameObject* go : engine->AllObjects())
            if (go->Name() == "pop") pop = go;
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetComponent<UIPlacement>()->Type(), Type::Instance);
}

}  // namespace
