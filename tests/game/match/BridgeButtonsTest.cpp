#include <gtest/gtest.h>

#include <string>

#include "game/core/GameObjectProvider.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/match/BridgeButtons.h"
#include "game/match/BridgeFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;

class BridgeButtonTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::Resources::SetContentDir(content.Path());
        // The one event, SHOP, leads from Main to Shop. Shop has no transitions, so no event in
        // the graph leads back out of it.
        content.Write("graphs/menu.json", R"({"name": "menu", "variables": {"pick": {"type": "string"}},
            "start": "Main", "states": {"Main": {"transitions": {"SHOP": "Shop"}}, "Shop": {}}})");
        fsm::RegisterFsmTypes();
        RegisterObjectProviderTypes();
        RegisterBridgeButtonTypes();
    }
    void TearDown() override {
        // The machines and objects go before the content folder is withdrawn.
        BridgeTest::TearDown();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
    }

    // A stand-in controller of `typeName` that owns a running menu graph.
    fsm::StateGraphRunner* Controller(const std::string& typeName) {
        testsupport::BridgeStandIn* owner = StandIn(typeName);
        // The batch lets the graph name be set before the runner starts.
        engine->BeginBatch();
        auto* runner = owner->gameObject()->AddComponent<fsm::StateGraphRunner>();
        runner->graph = "graphs/menu";
        engine->EndBatch();
        // The runner is looked up from the owner component when asked for, on the same object, so
        // nothing here stores a pointer to it.
        bridge::RegisterMachineOwner(
            typeName, [](engine::Component& c) { return c.GetComponent<fsm::StateGraphRunner>(); });
        return runner;
    }
    // The button is added first, so it is already there when the component under test arrives.
    template <class T>
    T* ButtonWith() {
        GameObject* obj = GameObject::Create("button");
        button = obj->AddComponent<engine::ui::Button>();
        return obj->AddComponent<T>();
    }

    testsupport::TempDir content;
    // Holds the latest button only. A test that needs an earlier one must keep its own pointer
    // before calling ButtonWith again.
    engine::ui::Button* button = nullptr;
};

TEST_F(BridgeButtonTest, ButtonsSendTheirEventsToTheirMachine) {
    auto* toSub = ButtonWith<ButtonToSubFsm>();
    toSub->eventName = "SHOP";
    engine::ui::Button* subButton = button;
    subButton->Click();  // no match running: nothing to send to

    // The button was made before either controller existed, and the same button works afterwards,
    // so the target is looked up at the click rather than when the button is created.
    fsm::StateGraphRunner* main = Controller("GameControl");
    fsm::StateGraphRunner* sub = Controller("SubGameControl");
    subButton->Click();
    EXPECT_EQ(sub->ActiveStateName(), "Shop");
    EXPECT_EQ(main->ActiveStateName(), "Main");

    ButtonWith<ButtonToMainFsm>()->msgName = "SHOP";
    button->Click();
    EXPECT_EQ(main->ActiveStateName(), "Shop");

    // Main is at Shop, which has no way out in the graph. Ending in Main therefore shows the
    // button returning the machine to its previous state.
    ButtonWith<PMButtonToBack>();
    button->Click();
    EXPECT_EQ(main->ActiveStateName(), "Main");
}

TEST_F(BridgeButtonTest, StringVarButtonSetsTheStockedMachinesVariable) {
    engine->BeginBatch();
    GameObject* holder = GameObject::Create("menuFsm");
    auto* runner = holder->AddComponent<fsm::StateGraphRunner>();
    runner->graph = "graphs/menu";
    auto* provider = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
    // The provider stocks the runner, and the button later finds it by the name of its object,
    // "menuFsm".
    provider->preparedFSM.emplace_back(runner);
    engine->EndBatch();

    auto* set = ButtonWith<PMButtonToStringVar>();
    set->fsmObjName = "menuFsm";
    set->varName = "pick";
    set->varValue = "ball";
    button->Click();
    EXPECT_EQ(runner->Machine()->GetVariable<std::string>("pick"), "ball");

    // The new value "outfit" must not arrive: the variable keeps "ball" from the click made while
    // the component was enabled.
    set->SetEnabled(false);
    set->varValue = "outfit";
    button->Click();
    EXPECT_EQ(runner->Machine()->GetVariable<std::string>("pick"), "ball")
        << "a disabled component ignores clicks";
}

}  // namespace
