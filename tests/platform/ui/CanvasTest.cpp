#include <cmath>

#include "UITestSupport.h"

namespace uitest {
namespace {

using CanvasScaling = UITest;

TEST_F(CanvasScaling, ScaleFactorFollowsTheMatchModeTable) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // Reference 800 x 600 on a 1600 x 900 screen: 2x the width, 1.5x the height.
    const Case cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {ScreenMatchMode::MatchWidthOrHeight, 1, 1.5f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(3.f)},
        {ScreenMatchMode::Expand, 0, 1.5f},
        {ScreenMatchMode::Shrink, 0, 2},
    };
    engine->SetScreenSize(1600, 900);
    Canvas* canvas = MakeCanvas("Canvas", Vec2(800, 600));
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4) << static_cast<int>(c.mode) << " " << c.match;
    }
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 3;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3);
}

TEST_F(CanvasScaling, LayoutInReferenceUnitsLandsOnScaledPixelsAtTwoWindowSizes) {
    engine->SetScreenSize(1600, 900);
    Canvas* canvas = MakeCanvas("Canvas", Vec2(800, 600), 0);
    RectTransform* root = RectTransform::Find(canvas->gameObject());
    RectTransform* corner = MakeRect(canvas, "Corner", Vec2(0), Vec2(0), Vec2(10, 10), Vec2(100, 50));
    RectTransform* topRight = MakeRect(canvas, "TopRight", Vec2(1), Vec2(1), Vec2(0), Vec2(100, 50));
    ExpectVec(root->Size(), 800, 450);
    ExpectRect(corner->GetScreenRect(), 20, 20, 200, 100);
    ExpectRect(topRight->GetScreenRect(), 1400, 800, 200, 100);

    engine->SetScreenSize(1280, 720);
    Frames(1);  // the canvas follows the window in its frame update
    EXPECT_NEAR(canvas->ScaleFactor(), 1.6f, 1e-5);
    ExpectVec(root->Size(), 800, 450);
    ExpectRect(corner->GetScreenRect(), 16, 16, 160, 80);
    ExpectRect(topRight->GetScreenRect(), 1120, 640, 160, 80);
    // Overlay world space is pixel space.
    EXPECT_NEAR(topRight->GetWorldCorners()[2].x, 1280, 1e-3);
}

TEST_F(CanvasScaling, CameraCanvasFillsTheCameraViewAndKeepsScreenGeometry) {
    CameraView view;
    view.position = Vec3(0, 0, -10);
    view.orthographic = true;
    view.orthographicSize = 5;
    view.pixelRect = {0, 0, 1280, 720};
    GameObject* cam = GameObject::Create("UICamera");
    SetCameraResolver([&](const GameObject* c) -> std::optional<CameraView> {
        if (c == cam) return view;
        return std::nullopt;
    });
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    canvas->Refresh();
    const Vec3 p = canvas->transform()->Position();
    EXPECT_NEAR(p.z, 0, 1e-4);
    // 720 pixels span the 10 world units of the view.
    EXPECT_NEAR(canvas->transform()->LossyScale().x, 10.f / 720.f, 1e-6);

    RectTransform* box = MakeRect(canvas, "Box", Vec2(1), Vec2(1), Vec2(0), Vec2(100, 100));
    ExpectRect(box->GetScreenRect(), 1180, 620, 100, 100);
    const Vec3 topRight = box->GetWorldCorners()[2];
    EXPECT_NEAR(topRight.x, 5 * 1280.f / 720.f, 1e-3);  // the view's right edge
    EXPECT_NEAR(topRight.y, 5, 1e-3);
}

TEST_F(CanvasScaling, WorldCanvasIsHitThroughTheMainCameraRay) {
    CameraView view;  // at the origin looking along +z, 90 degrees, square screen
    view.fieldOfView = 90;
    view.pixelRect = {0, 0, 1000, 1000};
    SetCameraResolver([&](const GameObject* c) -> std::optional<CameraView> {
        if (!c) return view;
        return std::nullopt;
    });
    engine->SetScreenSize(1000, 1000);
    // Set up inactive, as content does, so the canvas wakes up as a world canvas.
    GameObject* go = GameObject::Create("Board");
    go->SetActive(false);
    go->transform()->SetLocalPosition(Vec3(0, 0, 10));
    RectTransform* board = RectTransform::Of(go);
    board->SetSizeDelta(Vec2(4, 2));
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    go->SetActive(true);
    Image* img = MakeStretched(canvas, "Face")->gameObject()->AddComponent<Image>();
    MakeEventSystem();

    // (1, 0.5, 10) is a tenth of the way from the centre to the right and a twentieth up.
    Vec2 local;
    ASSERT_TRUE(RectTransform::Find(img->gameObject())->ScreenPointToLocalPoint(Vec2(550, 525), local));
    ExpectVec(local, 1, 0.5f);
    EXPECT_TRUE(engine->input().IsPointerOverUI(Vec2(550, 525)));
    EXPECT_FALSE(engine->input().IsPointerOverUI(Vec2(800, 500)));  // x = 6 at that depth, off the board
    ExpectRect(board->GetScreenRect(), 400, 450, 200, 100);
}

}  // namespace
}  // namespace uitest
