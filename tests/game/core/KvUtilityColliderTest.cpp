/*
 * Checks helpers that pick random points in box colliders, compute the bounds and centre of 2D
 * areas, and find an object among raycast hits. Random points are tested by drawing hundreds of
 * them and tracking the lowest and highest coordinates, which must stay inside the expected region
 * and also come close to its edges. The fixture seeds the shared random stream before each test,
 * so the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include "game/core/KvUtility.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

class KvUtilityCollider : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(7);
    }
    // A UI box at (100, 50, 7), twice as wide as its local units.
    physics::BoxCollider2D* Area() {
        auto* go = engine::GameObject::Create("Area");
        go->transform()->SetPosition({100, 50, 7});
        go->transform()->SetLocalScale({2, 1, 1});
        auto* box = go->AddComponent<physics::BoxCollider2D>();
        box->size = {10, 4};
        box->offset = {1, 1};
        return box;
    }
};

TEST_F(KvUtilityCollider, RandomPointsStayInsideATurnedScaledBoxWithACentre) {
    auto* go = engine::GameObject::Create("Box");
    go->transform()->SetPosition({5, 1, -3});
    go->transform()->SetEulerAngles({0, 90, 30});
    go->transform()->SetLocalScale({2, 3, 0.5f});
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->size = {1, 2, 4};
    box->center = {1, 0, 2};
    // The limits start inverted, so the first point replaces both.
    Vec3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 400; ++i) {
        const Vec3 p = KvUtility::getRandomPosFromCollider(box);
        // Undoes position, turn and scale and then takes off the centre, so a point inside the box
        // lies within half the size of zero on each axis.
        const Vec3 local = go->transform()->InverseTransformPoint(p) - box->center;
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
        // For a point inside the collider the closest point is that point itself, so the distance
        // must be about 0.
        ASSERT_NEAR(glm::length(box->ClosestPoint(p) - p), 0, 1e-4f) << "inside the collider";
    }
    // The draws spread over the whole box, not a corner of it.
    for (int a = 0; a < 3; ++a) {
        // The box reaches 0.5 of its size from the centre, so some draws must land in the outer
        // tenth on each side. For the x size of 1 that means beyond -0.4 and 0.4.
        EXPECT_LT(lo[a], -box->size[a] * 0.4f);
        EXPECT_GT(hi[a], box->size[a] * 0.4f);
    }
    EXPECT_EQ(KvUtility::getRandomPosFromCollider(static_cast<physics::BoxCollider*>(nullptr)), Vec3(0));
}

TEST_F(KvUtilityCollider, TwoDimensionalAreasScaleWithTheRatioOrShrinkByMargins) {
    auto* area = Area();
    // Local x in offset 1 +- 5 (world 100 + 2 x), y in 1 +- 2 (world 50 + y).
    EXPECT_EQ(KvUtility::getBoundFromCollider(area, 1), Vec4(92, 49, 112, 53));
    // The ratio shrinks the area about its centre (102, 51): half widths of 10 and 2 become 5 and
    // 1, giving x 97 to 107 and y 50 to 52.
    EXPECT_EQ(KvUtility::getBoundFromCollider(area, 0.5f), Vec4(97, 50, 107, 52));
    // The object stands at z 7, but the centre of a 2D area is reported at z 0.
    EXPECT_EQ(KvUtility::getCenterPosFromCollider(area), Vec3(102, 51, 0));
    struct Case {
        const char* what;
        float ratio;                       // < 0: use the margins below
        float left, right, top, bottom;
        Vec4 expected;                     // (left, bottom, right, top) the points must fill
    };
    // Margins are in local units. Left 1 and right 2 cut local x from -4..6 to -3..4, which is
    // world 94..108 at scale 2; bottom 1 and top 0.5 cut local y from -1..3 to 0..2.5, world
    // 50..52.5. Margins of 6 and 6 exceed the width of 10, so x collapses to the middle, 102.
    const Case cases[] = {
        {"half size", 0.5f, 0, 0, 0, 0, {97, 50, 107, 52}},
        {"full size", 1, 0, 0, 0, 0, {92, 49, 112, 53}},
        {"margins", -1, 1, 2, 0.5f, 1, {94, 50, 108, 52.5f}},
        {"margins wider than the box", -1, 6, 6, 0, 0, {102, 49, 102, 53}},
    };
    for (const auto& c : cases) {
        Vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 300; ++i) {
            const Vec3 p = c.ratio >= 0 ? KvUtility::getRandomPosFromCollider(area, c.ratio)
                                        : KvUtility::getRandomPosFromCollider(area, c.left, c.right, c.top, c.bottom);
            ASSERT_EQ(p.z, 0) << c.what;
            lo = glm::min(lo, Vec2(p));
            hi = glm::max(hi, Vec2(p));
        }
        // The outermost draws must come within a tenth of the expected width of each edge. For the
        // collapsed row this is 0 in x, so every point must sit at 102.
        const float spreadX = (c.expected.z - c.expected.x) * 0.1f, spreadY = (c.expected.w - c.expected.y) * 0.1f;
        EXPECT_GE(lo.x, c.expected.x - 1e-4f) << c.what;
        EXPECT_LE(hi.x, c.expected.z + 1e-4f) << c.what;
        EXPECT_GE(lo.y, c.expected.y - 1e-4f) << c.what;
        EXPECT_LE(hi.y, c.expected.w + 1e-4f) << c.what;
        EXPECT_LE(lo.x, c.expected.x + spreadX + 1e-4f) << c.what;
        EXPECT_GE(hi.x, c.expected.z - spreadX - 1e-4f) << c.what;
        EXPECT_LE(lo.y, c.expected.y + spreadY + 1e-4f) << c.what;
        EXPECT_GE(hi.y, c.expected.w - spreadY - 1e-4f) << c.what;
    }
    EXPECT_EQ(KvUtility::getBoundFromCollider(nullptr, 1), Vec4(0));
}

TEST_F(KvUtilityCollider, RandomPointsComeFromTheSharedSeededStream) {
    auto* area = Area();
    engine::Random::InitState(42);
    const Vec3 a = KvUtility::getRandomPosFromCollider(area, 1);
    // Seeding again with the same value replays the stream, so equal points show that the helper
    // draws from engine::Random and nothing else.
    engine::Random::InitState(42);
    EXPECT_EQ(KvUtility::getRandomPosFromCollider(area, 1), a);
}

TEST_F(KvUtilityCollider, FindIndexHitDataMatchesTheColliderObject) {
    auto* near = engine::GameObject::Create("Near");
    near->transform()->SetPosition({0, 0, 2});
    near->AddComponent<physics::SphereCollider>();
    auto* far = engine::GameObject::Create("Far");
    far->transform()->SetPosition({0, 0, 6});
    far->AddComponent<physics::BoxCollider>();
    // Has no collider of its own; it only hangs below Far, which the ray does hit.
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(far->transform());
    auto hits = physics::Physics::RaycastAll(engine::Ray(Vec3(0), Vec3(0, 0, 1)));
    ASSERT_EQ(hits.size(), 2u);
    // The inserted entry moves Near from index 0 to 1 and Far from 1 to 2, and it still counts in
    // the index returned.
    hits.insert(hits.begin(), physics::RaycastHit{});  // an empty entry is skipped
    EXPECT_EQ(KvUtility::FindIndexHitData(hits, far), 2);
    EXPECT_EQ(KvUtility::FindIndexHitData(hits, near), 1);
    EXPECT_EQ(KvUtility::FindIndexHitData(hits, child), -1) << "only the collider's own object";
    // A null object must not match the empty entry at the front, which has no collider either.
    EXPECT_EQ(KvUtility::FindIndexHitData(hits, nullptr), -1);
    EXPECT_EQ(KvUtility::FindIndexHitData({}, far), -1);
}

}  // namespace
