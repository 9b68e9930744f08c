/*
 * Builds whole UI screens from JSON through Content::BuildObjects and checks where they land on
 * the screen, what their fields were parsed to and which calls their events make. The fixture
 * registers a receiver component by name, so the JSON can add it to an object and bind button and
 * pager events to its methods by string. The receiver logs the calls it gets, and the tests
 * compare that log after clicks, drags and page turns. The last test feeds broken components and
 * expects a ContentError for each.
 */
#include <nlohmann/json.hpp>

#include "UITestSupport.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// Each entry carries the method's own prefix and its argument, so one string shows both which
// binding fired and what value reached it.
struct ClickReceiver : Component {
    std::vector<std::string> heard;
    void Got(int n) { heard.push_back("got " + std::to_string(n)); }
    void Page(int n) { heard.push_back("page " + std::to_string(n)); }
};

class UIContent : public UITest {
  protected:
    // Registration has to come before BuildObjects runs, because the JSON names the component and
    // its methods only as strings.
    void SetUp() override {
        UITest::SetUp();
        TypeRegistry::Instance()
            .Register<ClickReceiver>("ClickReceiver")
            .Method("Got", &ClickReceiver::Got)
            .Method("Page", &ClickReceiver::Page);
    }
};

// A 640 x 360 layout matched by height on the 1280 x 720 screen: everything at twice its size.
const char* kScreen = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Receiver", "components": [{"type": "ClickReceiver"}]},
  {"name": "Canvas", "components": [
     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360],
      "matchWidthOrHeight": 1},
     {"type": "Canvas", "sortingOrder": 2}],
   "children": [
     {"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 40], "anchoredPosition": [0, 0]},
        {"type": "Image", "sprite": "bar", "color": "#ff000080", "imageType": "Filled",
         "fillMethod": "Horizontal", "fillAmount": 1.5, "raycastTarget": false}],
      "children": [
        {"name": "Title", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "<color=yellow>Time</color> + 15", "alignment": "MiddleCenter",
            "fontSize": 24, "raycastTarget": false}]}]},
     {"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 80]},
        {"type": "Image"},
        {"type": "Button", "colors": {"pressedColor": "#808080"},
         "onClick": [{"target": {"object": "Receiver"}, "method": "Got", "argument": 7}]}]},
     {"name": "Pager", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -120], "sizeDelta": [300, 100]},
        {"type": "Image"},
        {"type": "ScrollRect", "content": {"object": "Canvas/Pager/Content"}, "vertical": false},
        {"type": "ScrollSnap", "layoutPages": true,
         "onPageChange": [{"target": {"object": "Receiver"}, "method": "Page", "component": "ClickReceiver"}]}],
      "children": [
        {"name": "Content", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}],
         "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}]}]}]}
]})";

TEST_F(UIContent, ScreenBuiltFromContentLaysOutAndAnswersThePointer) {
    Content::BuildObjects(nlohmann::json::parse(kScreen), "screen.json", nullptr);
    auto* receiver = engine->FindObjectOfType<ClickReceiver>();
    ASSERT_NE(receiver, nullptr);

    GameObject* bar = engine->Find("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    // Anchored along the top edge and 40 units high at scale 2, the bar is 80 pixels high and
    // starts at y = 720 - 80 = 640.
    ExpectRect(RectTransform::Find(bar)->GetScreenRect(), 0, 640, 1280, 80);
    auto* barImage = bar->GetComponent<Image>();
    // The content asks for 1.5; loading holds to the same upper limit of 1 as the setter does.
    EXPECT_EQ(barImage->FillAmount(), 1);
    EXPECT_EQ(barImage->imageType, ImageType::Filled);
    // The last two hex digits of the colour are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(barImage->color.a, 128 / 255.f, 1e-6);
    auto* title = engine->Find("Canvas/Bar/Title")->GetComponent<Text>();
    EXPECT_EQ(title->PlainText(), "Time + 15");
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);

    GameObject* play = engine->Find("Canvas/Play");
    // 200 x 80 units become 400 x 160 pixels around the centre (640, 360), so the corner is at 640
    // - 200 and 360 - 80.
    ExpectRect(RectTransform::Find(play)->GetScreenRect(), 440, 280, 400, 160);
    EXPECT_EQ(play->GetComponent<Button>()->colors.pressedColor,
              Color(128 / 255.f, 128 / 255.f, 128 / 255.f, 1));
    Frames(1);
    MouseClick(Vec2(640, 360));
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"got 7"});
    // The point is inside the bar's 640 to 720 band, but both the bar and its title have
    // raycastTarget off.
    EXPECT_FALSE(engine->input().IsPointerOverUI(Vec2(640, 700))) << "the bar lets pointers through";

    // The pager's event hands its page to a method that takes one; scripts turn pages by name.
    auto* pager = engine->Find("Canvas/Pager")->GetComponent<ScrollSnap>();
    EXPECT_EQ(pager->PageCount(), 3);
    const MethodInfo* setPage = TypeRegistry::Instance().FindMethod(*pager, "SetPage");
    ASSERT_NE(setPage, nullptr);
    // Pages count from 0, so 2 is the last of the three. The binding in the JSON gives no
    // argument, which is why the event's own page number arrives.
    setPage->invoke(*pager, {Value(2), Value(false)});
    EXPECT_EQ(receiver->heard.back(), "page 2");
    // The pager covers x 340 to 940 and y 20 to 220 in pixels, so the whole drag stays on it.
    MouseDrag(Vec2(500, 120), Vec2(700, 120));  // back towards the first page
    EXPECT_EQ(receiver->heard.back(), "page 1");
}

TEST_F(UIContent, CopiesOfAScreenKeepTheirLayoutAndTheirCalls) {
    Content::BuildObjects(nlohmann::json::parse(kScreen), "screen.json", nullptr);
    GameObject* canvas = engine->Find("Canvas");
    GameObject* copy = Content::Instantiate(canvas);
    // The copy lies exactly over the original; with the original off, the click can only reach the
    // copy.
    canvas->SetActive(false);
    GameObject* play = copy->transform()->Find("Play")->gameObject();
    ExpectRect(RectTransform::Find(play)->GetScreenRect(), 440, 280, 400, 160);
    Frames(1);
    MouseClick(Vec2(640, 360));
    // The receiver is outside the copied tree, so the copied call must still point at the one
    // original receiver, and be made once.
    EXPECT_EQ(engine->FindObjectOfType<ClickReceiver>()->heard, std::vector<std::string>{"got 7"});
}

TEST_F(UIContent, BadWidgetDataIsAContentErrorNamingTheField) {
    struct Case {
        const char* component;
        const char* message;
    };
    // In turn: an unknown enum name, a call without a method, an argument of an unsupported kind,
    // an unknown key in a nested block and a vector that is too short.
    const Case cases[] = {
        {R"({"type": "Text", "alignment": "Middle"})", "unknown value 'Middle'"},
        {R"({"type": "Button", "onClick": [{"target": null}]})", "a call needs a \"method\""},
        {R"({"type": "Button", "onClick": [{"method": "Got", "argument": [1]}]})", "argument"},
        {R"({"type": "Button", "colors": {"hoverColor": "red"}})", "hoverColor"},
        {R"({"type": "RectTransform", "pivot": [0.5]})", "pivot"},
    };
    for (const Case& c : cases) {
        const std::string scene =
            std::string(R"({"objects": [{"name": "W", "components": [)") + c.component + "]}]}";
        try {
            Content::BuildObjects(nlohmann::json::parse(scene), "bad.json", nullptr);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.component;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
    // Every bad scene names its object "W", so this one lookup after the loop covers all the
    // cases.
    EXPECT_EQ(engine->Find("W"), nullptr) << "nothing half-built is left";
}

}  // namespace
}  // namespace uitest
