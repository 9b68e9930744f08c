#pragma once
// A fresh engine with a 1280 x 720 screen and the UI types registered; helpers that build canvases
// and rects and feed the pointer. Global UI hooks (sprites, font metrics, cameras) are reset after
// each test.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UITypes.h"
#include "support/EngineFixture.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

inline void ExpectRect(const Rect& r, float x, float y, float w, float h, float tol = 1e-3f) {
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

inline void ExpectVec(Vec2 v, float x, float y, float tol = 1e-3f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}

class UITest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUITypes();
        engine->SetScreenSize(1280, 720);
    }
    void TearDown() override {
        Sprites::Default().Clear();
        Sprites::SetRegistry(nullptr);
        FontMetrics::SetCurrent(nullptr);
        SetCameraResolver(nullptr);
        EngineTest::TearDown();
    }

    // An overlay canvas; with a reference resolution it scales with the screen by width (0) to height (1).
    Canvas* MakeCanvas(const std::string& name = "Canvas", Vec2 reference = Vec2(0), float match = 0) {
        GameObject* go = GameObject::Create(name);
        RectTransform::Of(go);
        if (reference.x > 0) {
            auto* s = go->AddComponent<CanvasScaler>();
            s->uiScaleMode = ScaleMode::ScaleWithScreenSize;
            s->referenceResolution = reference;
            s->matchWidthOrHeight = match;
        }
        auto* c = go->AddComponent<Canvas>();
        c->Refresh();
        return c;
    }

    // A rect under `parent` with point anchors at `anchor`.
    RectTransform* MakeRect(Component* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos,
                            Vec2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        RectTransform* rt = RectTransform::Of(go);
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    // A rect filling its parent, less the given insets.
    RectTransform* MakeStretched(Component* parent, const std::string& name, Vec2 offsetMin = Vec2(0),
                                 Vec2 offsetMax = Vec2(0)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        RectTransform* rt = RectTransform::Of(go);
        rt->SetAnchorMin(Vec2(0));
        rt->SetAnchorMax(Vec2(1));
        rt->SetOffsetMin(offsetMin);
        rt->SetOffsetMax(offsetMax);
        return rt;
    }

    // A raycast-target image on its own rect, centred at `pos` of the canvas.
    Image* MakeImage(Component* parent, const std::string& name, Vec2 pos, Vec2 size) {
        RectTransform* rt = MakeRect(parent, name, Vec2(0.5f), Vec2(0.5f), pos, size);
        return rt->gameObject()->AddComponent<Image>();
    }

    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // Screen point of a rect's centre.
    static Vec2 CentreOf(const Component* c) {
        return RectTransform::Find(c->gameObject())->GetScreenRect().Center();
    }

    // One frame each for press and release of the left mouse button.
    void MouseClick(Vec2 down, Vec2 up) {
        engine->input().MouseDown(0, down);
        Frames(1);
        if (up != down) {
            engine->input().MouseMove(up);
            Frames(1);
        }
        engine->input().MouseUp(0, up);
        Frames(1);
    }
    void MouseClick(Vec2 at) { MouseClick(at, at); }

    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void MouseDrag(Vec2 from, Vec2 to, int steps = 4) {
        engine->input().MouseDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine->input().MouseMove(from +
                                      (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        engine->input().MouseUp(0, to);
        Frames(1);
    }
};

}  // namespace uitest
