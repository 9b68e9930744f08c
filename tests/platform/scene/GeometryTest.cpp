/*
 * Checks axis-aligned boxes and planes against values worked out by hand. Boxes are built from a
 * centre and a full size, or from two corners, and are then grown, intersected, hit with rays and
 * moved by a matrix. Planes are built from a normal and a point, or from three points, and answer
 * side, distance and ray queries. No test shares state with another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Bounds.h"
#include "platform/scene/Plane.h"

using namespace engine;

namespace {

TEST(Bounds, MinMaxEncapsulateAndContainsIncludeTheFaces) {
    Bounds b = Bounds::FromMinMax({-1, 0, 2}, {1, 4, 3});
    EXPECT_EQ(b.center, Vec3(0, 2, 2.5f));
    EXPECT_EQ(b.Size(), Vec3(2, 4, 1));
    EXPECT_TRUE(b.Contains({1, 4, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 4, 3}));

    b.Encapsulate(Vec3(-3, 0, 2));
    EXPECT_EQ(b.Min(), Vec3(-3, 0, 2));
    // This box spans (-1, 9, -1) to (1, 11, 1), so the union moves only the lowest z and the
    // highest y.
    b.Encapsulate(Bounds({0, 10, 0}, {2, 2, 2}));
    EXPECT_EQ(b.Min(), Vec3(-3, 0, -1));
    EXPECT_EQ(b.Max(), Vec3(1, 11, 3));
    // Expand adds to the whole size, so each face moves out by half of it: 2 takes min x from -3
    // to -4.
    b.Expand(2);
    EXPECT_EQ(b.Min(), Vec3(-4, -1, -2));
}

TEST(Bounds, IntersectsCountsTouchingBoxes) {
    const Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(a.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(a.Intersects(Bounds({0, 0, 5}, {2, 2, 2})));
    EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
}

TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 10}, {2, 2, 2});  // z from 9 to 11
    struct Case {
        Vec3 origin, dir;
        bool hit;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},
        {{0, 0, 10}, {0, 0, 1}, true, 0},   // starting inside
        {{0, 0, 20}, {0, 0, 1}, false, 0},  // box behind the origin
        {{0, 2, 0}, {0, 0, 1}, false, 0},   // parallel, passing above
        {{0, 1, 0}, {0, 0, 1}, true, 9},    // grazing the top face
        {{-10, 0, 10}, {1, 0, 0}, true, 9},
        {{0, 0, 0}, {0, 1, 10}, true, 9.0f * std::sqrt(101.f) / 10},  // enters through the near face
    };
    // The slanted case meets z = 9 at 0.9 of its direction, which has length sqrt(101), giving
    // about 9.045: distances are in world units, not multiples of the direction.
    for (const auto& c : cases) {
        float d = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.dir), &d), c.hit) << c.origin.x << "," << c.origin.y;
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f);
        }
    }
}

TEST(Bounds, TransformedByRotationAndScale) {
    const Bounds unit({0, 0, 0}, {1, 1, 1});
    const Mat4 m = glm::translate(Mat4(1), Vec3(3, 0, 0)) * glm::mat4_cast(EulerToQuat({0, 45, 0})) *
                   glm::scale(Mat4(1), Vec3(2, 1, 1));
    const Bounds b = unit.Transformed(m);
    // Scaling gives half sizes (1, 0.5, 0.5), and the 45 degree turn about y mixes the x and z
    // ones into about 1.061 on both axes.
    const float ex = std::cos(45 * kDeg2Rad) * 1 + std::sin(45 * kDeg2Rad) * 0.5f;
    EXPECT_NEAR(b.center.x, 3, 1e-5f);
    EXPECT_NEAR(b.extents.x, ex, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.z, ex, 1e-5f);
}

TEST(Plane, RaycastSidesAndDistances) {
    const Plane p(Vec3(0, 0, -1), Vec3(0, 0, 10));  // facing back at the origin
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({0, 0, 0}), 10);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 12}), -2);
    EXPECT_TRUE(p.GetSide({0, 0, 0}));
    // A point on the plane itself does not count as being on the positive side.
    EXPECT_FALSE(p.GetSide({0, 0, 10}));
    EXPECT_TRUE(p.SameSide({0, 0, 1}, {3, 3, 2}));
    EXPECT_EQ(p.ClosestPointOnPlane({1, 2, 3}), Vec3(1, 2, 10));

    float enter = 0;
    // The direction has length 5 and a z share of 0.8, so covering 10 along z takes 12.5 along the
    // ray.
    EXPECT_TRUE(p.Raycast(Ray({0, 0, 0}, {0, 3, 4}), enter));
    EXPECT_NEAR(enter, 12.5f, 1e-5f);
    EXPECT_FALSE(p.Raycast(Ray({0, 0, 0}, {0, 0, -1}), enter));
    EXPECT_FLOAT_EQ(enter, -10) << "a plane behind the ray reports its negative distance";
    EXPECT_FALSE(p.Raycast(Ray({0, 0, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 0);
}

TEST(Plane, ThreePointsFaceTheirClockwiseSide) {
    // Seen from -z (the default view direction is +z), a -> b -> c runs clockwise.
    const Plane p(Vec3(0, 0, 5), Vec3(0, 1, 5), Vec3(1, 0, 5));
    EXPECT_NEAR(p.normal.z, -1, 1e-6f);
    EXPECT_NEAR(p.distance, 5, 1e-6f);
}

}  // namespace
