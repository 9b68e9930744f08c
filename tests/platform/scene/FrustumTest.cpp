#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// Sums kept from one frustum and finished against another with the same normals (the camera only
// slid) answer as the full test does, boxes on the planes included; turning the camera changes the
// normals, and the kept sums are no longer offered.
TEST_F(FrustumTestTest, KeptSumsAnswerAsTheFullTestWhileTheNormalsHold) {
    engine->SetScreenSize(800, 600);
    auto* go = GameObject::Create("cam");
    Camera* cam = go->AddComponent<Camera>();
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 60;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-30, 30), size(0, 6), angle(-180, 180), step(-0.05f, 0.4f);
    std::vector<Bounds> boxes;
    for (int k = 0; k < 300; ++k)
        boxes.emplace_back(Vec3{pos(rng), pos(rng) / 4, pos(rng) * 2}, Vec3{size(rng), size(rng), size(rng)});
    int flips = 0;
    for (int view = 0; view < 6; ++view) {
        go->transform()->SetPosition({pos(rng) / 4, pos(rng) / 8, pos(rng)});
        go->transform()->SetEulerAngles({angle(rng) / 4, view % 2 ? angle(rng) : 0, 0});
        cam->orthographic = view == 5;
        const FrustumTest first(cam->CalculateFrustumPlanes());
        std::vector<FrustumTest::Sums> kept(boxes.size());
        std::vector<bool> before(boxes.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            first.SumsOf(boxes[k], kept[k]);
            before[k] = first.Sees(boxes[k]);
        }
        for (int frame = 0; frame < 60; ++frame) {
            go->transform()->SetPosition(go->transform()->Position() + Vec3(step(rng) / 4, 0, step(rng)));
            const FrustumPlanes planes = cam->CalculateFrustumPlanes();
            const FrustumTest now(planes);
            ASSERT_TRUE(now.SameNormals(first));
            for (size_t k = 0; k < boxes.size(); ++k) {
                const bool want = now.Sees(boxes[k]);
                ASSERT_EQ(now.SeesSums(kept[k]), want) << "view " << view << " frame " << frame << " box " << k;
                if (want != before[k]) ++flips;
                before[k] = want;
            }
            // Boxes flat on each plane, where one rounding step decides.
            for (const Plane& p : planes) {
                const Bounds touching(-p.normal * p.distance, Vec3(0));
                FrustumTest::Sums sums;
                now.SumsOf(touching, sums);
                EXPECT_EQ(now.SeesSums(sums), now.Sees(touching));
            }
        }
        go->transform()->Rotate({0, 1, 0});
        EXPECT_FALSE(FrustumTest(cam->CalculateFrustumPlanes()).SameNormals(first));
    }
    EXPECT_GT(flips, 50);  // the boxes did come into and leave the view while the sums were kept
}

TEST_F(FrustumTestTest, BlankTestSeesEverything) {
    const FrustumTest all;
    EXPECT_TRUE(all.Sees(Bounds({1e6f, -1e6f, 0}, {1, 1, 1})));
    EXPECT_TRUE(all.Sees(Bounds()));
}

}  // namespace
