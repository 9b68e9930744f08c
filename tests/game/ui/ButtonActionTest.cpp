/*
 * Clicks buttons that carry different actions and checks which screens open, close or receive a
 * message. Screens are stocked in a GameObjectProvider so that actions can find them by name,
 * while other targets are given by pointer. Each test builds its button on an inactive object,
 * sets the action's fields, and activates the object before clicking. Screen records its start-ups
 * and MessageSink its calls, which shows how a target was reached as well as whether it is
 * visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/ui/KvButtonToAction.h"
#include "game/ui/KvButtonToClose.h"
#include "game/ui/KvButtonToToggle.h"
#include "game/ui/KvTab.h"
#include "game/ui/KvToggleLink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// A stocked screen that records how it was opened.
class Screen : public KvObject {
  public:
    std::vector<std::string> startups;  // "" for a start-up without argument
    void Startup() override {
        // Skipped while a start-up with an argument is running. Otherwise opening with "2" would
        // record both "2" and an empty entry.
        if (!_withArg) startups.push_back("");
        KvObject::Startup();
    }
    void Startup(const engine::Value& arg) override {
        startups.push_back(arg.AsString());
        // Set before the base is called, because the nested plain start-up happens inside that
        // call, and cleared afterwards so that later plain start-ups are recorded again.
        _withArg = true;
        KvObject::Startup(arg);
        _withArg = false;
    }

  private:
    bool _withArg = false;  // the base's start-up with an argument goes through the plain one
};

// Receives the calls a message button makes by name.
class MessageSink : public engine::Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Take(const std::string& arg) { calls.push_back("Take " + arg); }
};

class ButtonActionTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Message buttons find methods by these registered names. Without the registration a click
        // would find neither Ping nor Take.
        engine::TypeRegistry::Instance()
            .Register<MessageSink>("MessageSink")
            .Method("Ping", &MessageSink::Ping)
            .Method("Take", &MessageSink::Take);
        provider = GameObject::Create("GOP")->AddComponent<GameObjectProvider>();
    }
    // Creates a screen and makes it known to the provider under its object's name. Setting its
    // visibility here doesn't run Startup, so the recorded start-ups come from the action under
    // test.
    Screen* Stock(const std::string& name, bool shown) {
        GameObject* go = GameObject::Create(name);
        auto* screen = go->AddComponent<Screen>();
        go->SetActive(shown);
        provider->InsertObject(go);
        return screen;
    }
    // A button carrying the action T, on an inactive object so the test configures it before creation.
    template <class T>
    T* MakeButton(engine::ui::Button*& button) {
        // The fixture remembers only the latest button object. A test that calls this in a loop
        // has to finish with one button before making the next.
        buttonObj = GameObject::Create("btn");
        buttonObj->SetActive(false);
        button = buttonObj->AddComponent<engine::ui::Button>();
        return buttonObj->AddComponent<T>();
    }
    // Reads the object's own active flag and ignores its parents.
    static bool Shown(const KvObject* s) { return s->gameObject()->ActiveSelf(); }

    GameObjectProvider* provider = nullptr;
    GameObject* buttonObj = nullptr;
};

TEST_F(ButtonActionTest, ClickRunsTheActionUntilTheActionIsGone) {
    GameObject* tabObj = GameObject::Create("tab");
    auto* tab = tabObj->AddComponent<KvTab>();
    engine::ui::Button* button = nullptr;
    auto* action = MakeButton<KvButtonToTabSelect>(button);
    action->tabSelect = tab;
    action->selectNum = 3;
    buttonObj->SetActive(true);

    button->Click();
    EXPECT_EQ(tab->GetCurrentTab(), 3);

    // Moves the tab away from 3 first. If the destroyed action still ran on the next click, the
    // tab would jump back to 3 and show it.
    tab->TabSelect(0);
    engine->DestroyImmediate(action);
    button->Click();
    EXPECT_EQ(tab->GetCurrentTab(), 0);
}

// The button's own object, the target given by pointer and the one stocked by name are
// independent, and one click reaches all that are configured. An empty argument selects the method
// without parameters. An empty message or an unknown method name does nothing.
TEST_F(ButtonActionTest, MessageCallsTheNamedMethodOnEveryConfiguredTarget) {
    struct Case {
        std::string message, arg;
        bool toSelf;
        std::vector<std::string> self, target, stocked;
    };
    const Case cases[] = {
        {"", "", true, {}, {}, {}},
        {"Ping", "", false, {}, {"Ping"}, {"Ping"}},
        {"Ping", "", true, {"Ping"}, {"Ping"}, {"Ping"}},
        {"Take", "gold", true, {"Take gold"}, {"Take gold"}, {"Take gold"}},
        {"Nobody", "", true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        engine::ui::Button* button = nullptr;
        auto* action = MakeButton<KvButtonToMessage>(button);
        auto* self = buttonObj->AddComponent<MessageSink>();
        auto* target = GameObject::Create("target")->AddComponent<MessageSink>();
        GameObject* stockedObj = GameObject::Create("popShop");
        auto* stocked = stockedObj->AddComponent<MessageSink>();
        provider->InsertObject(stockedObj);
        action->message = c.message;
        action->arg = c.arg;
        action->messageToSelf = c.toSelf;
        action->targetObject = target->gameObject();
        action->targetObjectName = "popShop";
        buttonObj->SetActive(true);

        button->Click();
        EXPECT_EQ(self->calls, c.self);
        EXPECT_EQ(target->calls, c.target);
        EXPECT_EQ(stocked->calls, c.stocked);
        // The next case stocks another object under the same name, so this one has to leave the
        // provider first for the name to find the new one.
        provider->RemoveObject(stockedObj);
    }
}

// Siblings can be given by name or by pointer, and a name that isn't stocked is passed over. They
// close along with the opening, but the second click, which closes the shop, doesn't bring them
// back.
TEST_F(ButtonActionTest, RadioToggleOpensWithArgumentAndClosesItsSiblings) {
    Screen* shop = Stock("shopBall", false);
    Screen* sibA = Stock("shopCloth", true);
    GameObject* sibB = GameObject::Create("shopDeck");
    engine::ui::Button* button = nullptr;
    auto* radio = MakeButton<KvButtonToRadioToggle>(button);
    radio->toggleObjectName = "shopBall";
    radio->arg = "2";
    radio->siblingToggleObjName = {"shopCloth", "notStocked"};
    radio->siblingToggleObj = {sibB};
    buttonObj->SetActive(true);

    button->Click();
    EXPECT_TRUE(Shown(shop));
    // The argument reaches the screen as text, and the screen starts exactly once.
    EXPECT_EQ(shop->startups, (std::vector<std::string>{"2"}));
    EXPECT_FALSE(Shown(sibA));
    EXPECT_FALSE(sibB->ActiveSelf());

    button->Click();
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(Shown(sibA));
    EXPECT_FALSE(sibB->ActiveSelf());
}

// An open screen that is covered counts as not yet reached. The first click closes the dialog
// above it and starts the menu again instead of closing it.
TEST_F(ButtonActionTest, CoveringToggleClearsCoversAndOpensEvenWhenAlreadyOpen) {
    Screen* menu = Stock("optionMenu", true);
    Screen* dlg = Stock("dlg", true);
    Screen* toast = Stock("toast", false);
    engine::ui::Button* button = nullptr;
    auto* toggle = MakeButton<KvButtonToToggleObject>(button);
    toggle->toggleObjectName = "optionMenu";
    toggle->coveredObjectNames = {"dlg", "toast"};
    buttonObj->SetActive(true);

    button->Click();
    EXPECT_FALSE(Shown(dlg));
    EXPECT_FALSE(Shown(toast));
    EXPECT_TRUE(Shown(menu));
    // The menu was already visible, so only this count shows that the click really opened it
    // again.
    EXPECT_EQ(menu->startups.size(), 1u);

    // Nothing covers it now: the button is a plain toggle.
    button->Click();
    EXPECT_FALSE(Shown(menu));
    // With no covers left, the clicks alternate. The second one closed the menu and this third one
    // opens it, which brings the start-ups to two.
    button->Click();
    EXPECT_TRUE(Shown(menu));
    EXPECT_EQ(menu->startups.size(), 2u);
}

// Toggles can also act when the button's object is activated or deactivated, with no click.
// enableTogether opens the targets with the button, disableTogether closes them with it, and
// startAndDisable closes them as the button starts. With no flag set the targets stay as they
// were.
TEST_F(ButtonActionTest, TogglesFollowTheButtonsOwnOpeningAndClosing) {
    struct Case {
        bool enableTogether, disableTogether, startAndDisable;
        bool shownAtStart;
        bool afterEnable, afterDisable;
    };
    // In the first row the panel starts hidden, opens with the button and stays open after it. In
    // the second it closes again. The third starts visible and is hidden on activation.
    const Case cases[] = {
        {true, false, false, false, true, true},
        {true, true, false, false, true, false},
        {false, false, true, true, false, false},
        {false, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enableTogether << c.disableTogether << c.startAndDisable);
        Screen* panel = Stock("panel", c.shownAtStart);
        GameObject* extra = GameObject::Create("extra");
        extra->SetActive(c.shownAtStart);
        engine::ui::Button* button = nullptr;
        auto* radio = MakeButton<KvButtonToRadioToggle>(button);
        radio->toggleObjectName = "panel";
        radio->toggelObject = extra;
        radio->enableTogether = c.enableTogether;
        radio->disableTogether = c.disableTogether;
        radio->startAndDisable = c.startAndDisable;
        // The flags act at this point, so they have to be set while the button is still inactive.
        buttonObj->SetActive(true);
        EXPECT_EQ(Shown(panel), c.afterEnable);
        EXPECT_EQ(extra->ActiveSelf(), c.afterEnable);
        buttonObj->SetActive(false);
        EXPECT_EQ(Shown(panel), c.afterDisable);
        EXPECT_EQ(extra->ActiveSelf(), c.afterDisable);
        // Frees the name "panel", so that the next case's button finds its own panel and not this
        // one.
        provider->RemoveObject(panel->gameObject());
    }
}

// By default the click only schedules the closing, so the popup is still visible straight after it
// and hidden once a frame has run. With ignoreWaitEndOfFrame it is hidden before Click returns.
TEST_F(ButtonActionTest, CloseWaitsForTheEndOfTheFrameUnlessToldNotTo) {
    Screen* popup = Stock("popup", true);
    engine::ui::Button* button = nullptr;
    auto* close = MakeButton<KvButtonToClose>(button);
    close->parentObj = popup->gameObject();
    buttonObj->SetActive(true);

    button->Click();
    EXPECT_TRUE(Shown(popup));
    Frames(1);
    EXPECT_FALSE(Shown(popup));

    popup->gameObject()->SetActive(true);
    close->ignoreWaitEndOfFrame = true;
    button->Click();
    EXPECT_FALSE(Shown(popup));
}

TEST_F(ButtonActionTest, CloseAndDestroyWithoutAProviderDestroysTheObject) {
    // Destroyed immediately, so that no provider instance is left when the click happens. The
    // action then has to destroy the popup without one.
    engine->DestroyImmediate(provider->gameObject());
    ASSERT_EQ(GameObjectProvider::Instance(), nullptr);
    GameObject* popup = GameObject::Create("popup");
    // A handle turns false once its object is destroyed. The raw pointer would dangle by then and
    // can't be used for the check.
    engine::Handle<GameObject> watch(popup);
    engine::ui::Button* button = nullptr;
    auto* close = MakeButton<KvButtonToClose>(button);
    close->parentObj = popup;
    close->closeAndDestroy = true;
    close->ignoreWaitEndOfFrame = true;
    buttonObj->SetActive(true);

    button->Click();
    // Runs a frame before the check, so that a destruction left until the end of the frame has
    // been carried out.
    Frames(1);
    EXPECT_FALSE(watch);
}

TEST_F(ButtonActionTest, ToggleLinkOpensAndClosesItsLinkedScreens) {
    Screen* bar = Stock("coinBar", false);
    Screen* bg = Stock("shopBg", false);
    GameObject* shop = GameObject::Create("shop");
    // Inactive while the link is added and its names are set, so that the activation below is the
    // first one to act on the full list.
    shop->SetActive(false);
    // The last name isn't stocked. The link has to pass over it and still handle the other
    // screens, both on opening and on closing.
    shop->AddComponent<KvToggleLink>()->linkedObj = {"coinBar", "shopBg", "missing"};

    shop->SetActive(true);
    EXPECT_TRUE(Shown(bar));
    EXPECT_TRUE(Shown(bg));
    shop->SetActive(false);
    EXPECT_FALSE(Shown(bar));
    EXPECT_FALSE(Shown(bg));
}

}  // namespace
