#include <gtest/gtest.h>

#include <random>

#include "platform/engine/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Frustum.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FrustumTestTest : public testsupport::EngineTest {};

// The four-at-a-time test must agree with the plane-by-plane one on every box, also on boxes that
// touch a plane exactly, from cameras turned so that every normal component takes both signs.
TEST_F(FrustumTestTest, AgreesWithThePlaneByPlaneTest) {
    engine->SetScreenSize(800, 600);
    auto* go = GameObject::Create("cam");
    Camera* cam = go->AddComponent<Camera>();
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 40;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-30, 30), size(0, 6), angle(-180, 180);
    int seen = 0, unseen = 0;
    for (int view = 0; view < 24; ++view) {
        go->transform()->SetPosition({pos(rng) / 4, pos(rng) / 4, pos(rng) / 4});
        go->transform()->SetEulerAngles({angle(rng) / 2, angle(rng), angle(rng) / 4});
        cam->orthographic = view % 3 == 2;
        const FrustumPlanes planes = cam->CalculateFrustumPlanes();
        const FrustumTest test(planes);
        for (int k = 0; k < 400; ++k) {
            const Bounds b({pos(rng), pos(rng), pos(rng)}, {size(rng), size(rng), k % 7 == 0 ? 0 : size(rng)});
            const bool want = TestPlanesAABB(planes, b);
            ASSERT_EQ(test.Sees(b), want) << "view " << view << " box " << k;
            (want ? seen : unseen) += 1;
        }
        // A box whose far corner lies on a plane is inside; a hair beyond it is not.
        for (const Plane& p : planes) {
            const Vec3 onPlane = -p.normal * p.distance;
            const Bounds flat(onPlane - p.normal * 0.5f, Vec3(0));
            EXPECT_EQ(test.Sees(flat), TestPlanesAABB(planes, flat));
            const Bounds touching(onPlane, Vec3(0));
            EXPECT_EQ(test.Sees(touching), TestPlanesAABB(planes, touching));
        }
    }
    EXPECT_GT(seen, 100);
    EXPECT_GT(unseen, 100);
}

TEST_F(FrustumTestTest, BlankTestSeesEverything) {
    const FrustumTest all;
    EXPECT_TRUE(all.Sees(Bounds({1e6f, -1e6f, 0}, {1, 1, 1})));
    EXPECT_TRUE(all.Sees(Bounds()));
}

}  // namespace
