/*
 * Drives mouse and touch input through the engine and checks which widget gets the press, the
 * release and the click. The fixture puts one button on a canvas with an event system and counts
 * its events through listeners, and the tests add covers, groups, toggles or triggers around it.
 * Raw input calls are followed by frames before their results are checked, while position queries
 * and deactivation are expected to answer at once. The counters run on through a test, so expected
 * values are totals since set-up.
 */
#include "UITestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace uitest {
namespace {

// A 200 x 100 button in the middle of a 1280 x 720 canvas, counting what it raises.
class Pointer : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        MakeEventSystem();
        image = MakeImage(canvas, "Button", Vec2(0), Vec2(200, 100));
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onPointerDown.AddListener([this] { ++downs; });
        button->onPointerUp.AddListener([this] { ++ups; });
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0, downs = 0, ups = 0;
    // The button covers x 540 to 740 and y 310 to 410, so the first point is its centre and the
    // second is well outside.
    const Vec2 on{640, 360}, off{100, 100};
};

TEST_F(Pointer, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    MouseClick(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    MouseClick(on, off);  // let go elsewhere
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2) << "the release still ends the press";

    MouseClick(off, on);  // pressed elsewhere
    EXPECT_EQ(clicks, 1);
    // The press at the other point never reached the button, so the total stays at the two presses
    // made on it.
    EXPECT_EQ(downs, 2);

    // Down and up inside one frame still click.
    engine->input().MouseDown(0, on);
    // Both events wait for the same frame, so a click must not depend on the press having been
    // handled in an earlier one.
    engine->input().MouseUp(0, on);
    Frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, ButtonThatDoesNotTakeInputNeitherClicksNorPresses) {
    button->interactable = false;
    MouseClick(on);
    // A click from code obeys the interactable switch just as the pointer does.
    button->Click();
    // The counters only go up, so a sum of 0 means each one is 0.
    EXPECT_EQ(clicks + downs + ups, 0);

    button->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, and switches it off although the button's
    // own flag is on again.
    group->interactable = false;
    MouseClick(on);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TheTopMostTargetTakesThePress) {
    Image* cover = MakeImage(canvas, "Cover", Vec2(0), Vec2(1280, 720));  // a later sibling draws on top
    cover->color = Color::Clear();                                        // invisible still blocks
    MouseClick(on);
    EXPECT_EQ(clicks, 0);
    cover->raycastTarget = false;
    MouseClick(on);
    EXPECT_EQ(clicks, 1);

    // Another canvas sorted higher covers this one wherever it was made.
    cover->raycastTarget = true;
    cover->transform()->SetParent(nullptr, true);
    Canvas* top = MakeCanvas("Top");
    cover->transform()->SetParent(top->transform(), false);
    // Centres the cover in its new canvas so that it lies over the button again.
    RectTransform::Find(cover->gameObject())->SetAnchoredPosition(Vec2(0));
    canvas->sortingOrder = 5;
    MouseClick(on);
    EXPECT_EQ(clicks, 2) << "sorting order 5 is over 0";
    // 6 beats the 5 of the button's canvas, so the cover takes this press and the total stays at
    // 2.
    top->sortingOrder = 6;
    MouseClick(on);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, TouchesPressAndClickPerFinger) {
    Image* second = MakeImage(canvas, "Second", Vec2(-400, 0), Vec2(100, 100));
    int secondClicks = 0;
    second->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++secondClicks; });
    engine->input().TouchDown(3, on);
    engine->input().TouchDown(7, CentreOf(second));
    Frames(1);
    // Presses are kept per finger id, so finger 3 can be asked about while finger 7 holds another
    // button.
    EXPECT_EQ(EventSystem::Current()->PressedObject(3), button->gameObject());
    engine->input().TouchUp(3, on);
    // Finger 7 lifts away from the second button, so that one must not click although finger 3
    // clicks in the same frame.
    engine->input().TouchUp(7, off);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_EQ(EventSystem::Current()->PressedObject(3), nullptr);

    // A canceled touch lets go without clicking.
    engine->input().TouchDown(1, on);
    Frames(1);
    engine->input().TouchUp(1, on, true);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // One release came from finger 3 and one from the canceled touch.
    EXPECT_EQ(ups, 2);
}

TEST_F(Pointer, PointerOverUIAnswersForRaycastTargetsOnly) {
    Input& in = engine->input();
    EXPECT_TRUE(in.IsPointerOverUI(on));
    EXPECT_FALSE(in.IsPointerOverUI(off));
    // The overload without a position answers for the current mouse position, so the mouse is
    // moved and a frame run first.
    in.MouseMove(on);
    Frames(1);
    EXPECT_TRUE(in.IsPointerOverUI());

    image->raycastTarget = false;
    EXPECT_FALSE(in.IsPointerOverUI(on));
    image->raycastTarget = true;
    image->gameObject()->SetActive(false);
    EXPECT_FALSE(in.IsPointerOverUI(on));
    image->gameObject()->SetActive(true);
    canvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(in.IsPointerOverUI(on));
    canvas->GetComponent<CanvasGroup>()->blocksRaycasts = true;

    // A child sticking out of a clipping parent is not hit outside the clip.
    RectTransform* clip = MakeRect(canvas, "Clip", Vec2(0.5f), Vec2(0.5f), Vec2(-400, 0), Vec2(100, 100));
    clip->gameObject()->AddComponent<RectMask2D>();
    // The clip spans x 190 to 290 and the child 90 to 390. The point at 240 is inside both; the
    // one at 340 is on the child only and must miss.
    MakeImage(clip, "Wide", Vec2(0), Vec2(300, 50));
    EXPECT_TRUE(in.IsPointerOverUI(Vec2(240, 360)));
    EXPECT_FALSE(in.IsPointerOverUI(Vec2(340, 360)));

    EventSystem::Current()->gameObject()->SetActive(false);
    EXPECT_FALSE(in.IsPointerOverUI(on)) << "nobody answers without an event system";
}

TEST_F(Pointer, StateColoursFadeOnTheTargetGraphic) {
    const ColorBlock& c = button->colors;
    engine->input().MouseMove(on);
    // Ten frames are enough for a fade to finish, after which the tint must equal the target
    // colour exactly.
    Frames(10);
    EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
    EXPECT_EQ(image->TintColor(), c.highlightedColor);
    engine->input().MouseDown(0, on);
    Frames(1);
    EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
    EXPECT_NE(image->TintColor(), c.pressedColor) << "fading, not jumping";
    Frames(10);
    EXPECT_EQ(image->TintColor(), c.pressedColor);
    // Released off the button, so the state goes back to Normal rather than Highlighted.
    engine->input().MouseUp(0, off);
    Frames(10);
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
    EXPECT_EQ(image->TintColor(), c.normalColor);
    button->interactable = false;
    engine->time().timeScale = 0;  // fades run on real time
    Frames(10);
    EXPECT_EQ(image->TintColor(), c.disabledColor);
    EXPECT_EQ(image->DrawColor().a, c.disabledColor.a);
}

TEST_F(Pointer, TogglesInAGroupKeepOneOn) {
    auto* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* toggles[2];
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 2; ++i) {
        Image* img = MakeImage(canvas, std::string(1, 'T').append(std::to_string(i)),
                               Vec2(-300 + 600 * i, 200), Vec2(100, 100));
        Image* check = MakeImage(img, "Check", Vec2(0), Vec2(50, 50));
        toggles[i] = img->gameObject()->AddComponent<Toggle>();
        toggles[i]->graphic = check;
        // The starting state is set silently and before the listener is added, so the list of
        // changes starts empty.
        toggles[i]->SetIsOnWithoutNotify(i == 0);
        toggles[i]->SetGroup(group);
        // The index is captured by value because the loop variable changes; the list is shared by
        // reference.
        toggles[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.emplace_back(i, on); });
    }
    Frames(1);
    EXPECT_EQ(toggles[1]->graphic->FadeAlpha(), 0);
    MouseClick(CentreOf(toggles[1]));
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order matters: the toggle that goes off reports before the one that was clicked.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    Frames(10);
    EXPECT_EQ(toggles[1]->graphic->FadeAlpha(), 1);
    EXPECT_EQ(toggles[0]->graphic->FadeAlpha(), 0);

    MouseClick(CentreOf(toggles[1]));  // the only one on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    // A click the group refuses raises no change event.
    EXPECT_EQ(changes.size(), 2u);
    group->allowSwitchOff = true;
    MouseClick(CentreOf(toggles[1]));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Pointer, EventTriggerTakesOnlyTheEventsItListensTo) {
    // A label over the button hears the pointer come in, but the press goes on to the button.
    Image* label = MakeImage(image, "Label", Vec2(0), Vec2(200, 100));
    auto* trigger = label->gameObject()->AddComponent<EventTrigger>();
    int entered = 0;
    trigger->onPointerEnter.AddListener([&] { ++entered; });
    MouseClick(on);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(clicks, 1);

    int pressed = 0;
    // Adding this listener is what makes the trigger take presses; before it, the same click
    // passed through to the button.
    trigger->onPointerDown.AddListener([&] { ++pressed; });
    MouseClick(on);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(downs, 1) << "the trigger took the press";
    // The trigger has no click listener, so the click goes up from the label to its parent, the
    // button.
    EXPECT_EQ(clicks, 2) << "the click still finds the button";
}

TEST_F(Pointer, HeldButtonReleasesWhenItGoesAway) {
    engine->input().MouseDown(0, on);
    Frames(1);
    EXPECT_EQ(downs, 1);
    image->gameObject()->SetActive(false);
    // No frame has run since the deactivation, so switching the object off must itself raise the
    // release.
    EXPECT_EQ(ups, 1);
    image->gameObject()->SetActive(true);
    // The real mouse release arrives after the press has already ended and must not be counted
    // again.
    engine->input().MouseUp(0, on);
    Frames(1);
    EXPECT_EQ(ups, 1) << "one release for one press";
}

}  // namespace
}  // namespace uitest
