/*
 * Checks a camera's mapping between world, viewport and screen space, and the rays, matrices and
 * frustum planes that must agree with it. The tests set a screen size first, then place a camera
 * and change its lens fields directly, so the expected numbers follow from the field of view or
 * orthographic size, the aspect and the viewport rect. Screen points carry the distance along the
 * view direction in z, which is what lets a point be mapped back to the world. The last test
 * covers which cameras are listed and which one counts as main.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/scene/Camera.h"
#include "support/EngineFixture.h"
#include "support/VecExpect.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

class CameraTest : public testsupport::EngineTest {
  protected:
    // With the default arguments the camera sits at the origin looking along +z, so world z equals
    // view depth and expected values can be read straight off the coordinates.
    Camera* Make(const Vec3& pos = Vec3(0), const Vec3& euler = Vec3(0)) {
        auto* go = GameObject::Create("cam");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveWorldToScreenAtFov90) {
    engine->SetScreenSize(800, 800);
    Camera* cam = Make();
    // At 90 degrees the half height of the view equals the depth, since tan 45 is 1, and the
    // square screen makes the half width the same. For {2, 0, 4}, 2/4 is half way from centre to
    // right edge: 400 + 0.5 * 400 = 600.
    cam->fieldOfView = 90;
    struct Case {
        Vec3 world, screen;
    } cases[] = {
        {{1, 1, 1}, {800, 800, 1}},  // top-right corner
        {{-1, -1, 1}, {0, 0, 1}},    // bottom-left corner
        {{0, 0, 5}, {400, 400, 5}},  // straight ahead: the centre
        {{2, 0, 4}, {600, 400, 4}}, {{0, -3, 6}, {400, 200, 6}},
    };
    for (const auto& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(cam->WorldToViewportPoint({1, 1, 1}), {1, 1, 1});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 3}), {0, 0, 3});
}

TEST_F(CameraTest, PerspectiveRaysStartOnTheNearPlaneAndLeaveTheEye) {
    engine->SetScreenSize(800, 800);
    Camera* cam = Make();
    cam->fieldOfView = 90;
    cam->nearClipPlane = 0.5f;
    const Ray corner = cam->ScreenPointToRay({800, 800, 0});
    // At depth 0.5 the half extent is also 0.5, so the top-right corner of the near plane is {0.5,
    // 0.5, 0.5}. The origin is there and not at the eye, while the direction still runs from the
    // eye through that corner.
    ExpectNear(corner.origin, {0.5f, 0.5f, 0.5f});
    ExpectNear(corner.direction, glm::normalize(Vec3(1, 1, 1)));
    const Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.origin, {0, 0, 0.5f});
    ExpectNear(centre.direction, {0, 0, 1});
}

TEST_F(CameraTest, MovedAndTurnedCameraRoundTrips) {
    engine->SetScreenSize(1280, 720);
    Camera* cam = Make({0, 1, -10}, {0, 90, 0});  // looking along +x
    cam->fieldOfView = 60;
    // Ahead of the camera lands in the middle of the screen, at its distance.
    ExpectNear(cam->WorldToScreenPoint({5, 1, -10}), {640, 360, 5});
    // The points must lie beyond the near plane: the comparison below uses the direction from the
    // ray's origin to the point, which would flip for a point behind that origin. The closest one,
    // {1, 1.5, -10.2}, is 1 unit ahead.
    const Vec3 points[] = {{3, 2, -9}, {20, -4, -3}, {7, 1, -14}, {1, 1.5f, -10.2f}};
    for (const Vec3& p : points) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(s), p);
        const Ray r = cam->ScreenPointToRay(s);
        // The ray through a point's screen position passes through the point.
        const Vec3 toP = p - r.origin;
        ExpectNear(glm::normalize(toP), r.direction);
    }
    // Right on screen is the camera's right: -z for a camera turned to +x.
    EXPECT_GT(cam->WorldToScreenPoint({5, 1, -11}).x, 640);
}

TEST_F(CameraTest, OrthographicMapsTheBoxOfSizeTimesAspect) {
    engine->SetScreenSize(1000, 500);
    Camera* cam = Make({0, 0, -10});
    cam->orthographic = true;
    // The size is half the view height, so the view spans 5 up and 5 * 2 = 10 sideways at any
    // depth. x = -5 therefore lands a quarter of the way across, at 250, and z = 3 is 13 from a
    // camera at -10.
    cam->orthographicSize = 5;
    EXPECT_FLOAT_EQ(cam->Aspect(), 2);
    ExpectNear(cam->WorldToScreenPoint({10, 5, 0}), {1000, 500, 10});
    ExpectNear(cam->WorldToScreenPoint({-5, 0, 3}), {250, 250, 13});
    ExpectNear(cam->ScreenToWorldPoint({250, 250, 13}), {-5, 0, 3});
    const Ray r = cam->ScreenPointToRay({1000, 0, 0});
    ExpectNear(r.origin, {10, -5, -10 + cam->nearClipPlane});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraTest, ViewportRectShiftsPixelsAndAspect) {
    engine->SetScreenSize(800, 800);
    Camera* cam = Make();
    cam->fieldOfView = 90;
    // The rect is in fractions of the screen. It leaves 400 by 800 pixels, so the aspect falls to
    // 0.5 and the half width at depth 1 is 0.5; screen points still count from the whole screen's
    // corner, which puts the centre at 400 + 200 = 600.
    cam->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    EXPECT_EQ(cam->PixelRect(), Rect(400, 0, 400, 800));
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
    ExpectNear(cam->WorldToScreenPoint({0.5f, 1, 1}), {800, 800, 1});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 1}), {600, 400, 1});
    // An aspect set by hand replaces the one derived from the pixels until it is reset: at depth 1
    // the half width becomes 2, so x = 2 is the right edge.
    cam->SetAspect(2);
    ExpectNear(cam->WorldToViewportPoint({2, 1, 1}), {1, 1, 1});
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
}

TEST_F(CameraTest, MatricesAgreeWithThePointMapping) {
    engine->SetScreenSize(1280, 720);
    for (bool ortho : {false, true}) {
        Camera* cam = Make({2, 3, -4}, {10, 30, 0});
        cam->orthographic = ortho;
        const Vec3 p(4, 2, 6);
        const Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * Vec4(p, 1);
        const Vec3 v = cam->WorldToViewportPoint(p);
        // Dividing by w gives coordinates from -1 to 1, and halving and adding 0.5 moves them to
        // the viewport's 0 to 1. Depth uses the same -1 to 1 range between the near and far
        // planes.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-4f);
        const float depth = clip.z / clip.w;
        EXPECT_GT(depth, -1);
        EXPECT_LT(depth, 1);
    }
}

TEST_F(CameraTest, FrustumPlanesPointInward) {
    engine->SetScreenSize(800, 800);
    Camera* cam = Make();
    cam->fieldOfView = 90;
    cam->nearClipPlane = 1;
    cam->farClipPlane = 10;
    const FrustumPlanes planes = cam->CalculateFrustumPlanes();
    const float s = 1 / std::sqrt(2.f);
    // The order of the planes is part of the contract: left, right, bottom, top, near, far. At z =
    // 3 the near plane at 1 is 2 away and the far plane at 10 is 7 away, both positive because the
    // normals point inward.
    const Vec3 normals[6] = {{s, 0, s}, {-s, 0, s}, {0, s, s}, {0, -s, s}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) ExpectNear(planes[static_cast<size_t>(i)].normal, normals[i]);
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 3}), 2, 1e-5f);
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 3}), 7, 1e-5f);

    struct Case {
        Vec3 center, size;
        bool seen;
    } cases[] = {
        {{0, 0, 5}, {1, 1, 1}, true},
        {{8, 0, 5}, {2, 2, 2}, false},              // right of the right plane
        {{5.5f, 0, 5}, {2, 2, 2}, true},            // straddles it
        {{0, -8, 5}, {2, 2, 2}, false},             // below
        {{0, 0, -5}, {2, 2, 2}, false},             // behind the camera
        {{0, 0, 0.2f}, {0.2f, 0.2f, 0.2f}, false},  // before the near plane
        {{0, 0, 12}, {2, 2, 2}, false},             // past the far plane
        {{0, 0, 10.5f}, {2, 2, 2}, true},           // reaches back over the far plane
        {{0, 0, 5}, {100, 100, 100}, true},         // holds the whole frustum
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestPlanesAABB(planes, Bounds(c.center, c.size)), c.seen)
            << c.center.x << "," << c.center.y << "," << c.center.z;
}

TEST_F(CameraTest, OrthographicFrustumIsABox) {
    engine->SetScreenSize(1000, 500);
    Camera* cam = Make({0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // The box's far corner is exactly at the view's limits of 10 and 5. The next two start at x =
    // 10.5 and y = 5.5, just outside.
    EXPECT_TRUE(cam->SeesBounds(Bounds({9.5f, 4.5f, 0}, {1, 1, 1})));
    EXPECT_FALSE(cam->SeesBounds(Bounds({11, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(cam->SeesBounds(Bounds({0, 6, 0}, {1, 1, 1})));
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndAllAreSortedByDepth) {
    Camera* plain = Make();
    plain->depth = 5;
    Camera* tagged = Make();
    tagged->gameObject()->SetTag("MainCamera");
    tagged->depth = -1;
    EXPECT_EQ(Camera::Main(), tagged);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{tagged, plain}));
    // The untagged camera is still enabled here, yet it does not step in as main.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{plain});
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), tagged);
    engine->Destroy(tagged->gameObject());
    // Destroy is followed by a frame before the check, so that the removal has been carried out.
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
