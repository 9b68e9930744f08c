/*
 * Works out where a collider is and how large, and joins it to or takes it from the physics world
 * as it is enabled and disabled. Bounds and nearest-point queries both start from Shape, which
 * reuses its last result while nothing it depends on has changed. The actual geometry comes from
 * each kind's ShapeIn.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics {

using engine::Vec3;

Collider::~Collider() {
    if (_world) _world->Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() {
    if (_world) _world->Remove(this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Starts at the collider's own object; an inactive body is passed over and the climb goes on.
    for (const engine::Transform* t = transform(); t; t = t->Parent())
        for (auto* b : t->gameObject()->GetComponents<Rigidbody>())
            if (b->IsActiveAndEnabled()) return b;
    return nullptr;
}

detail::WorldShape Collider::Shape() const {
    static_assert(sizeof(ShapeInputs) == 9 * sizeof(float), "compared bit for bit: no padding");
    const engine::Transform* t = transform();
    const engine::Mat4& toWorld = t->LocalToWorldMatrix();  // first: the version is read clean
    // The version covers changes of the transform, the inputs those of the collider's own fields;
    // both must match.
    if (_shapeVersion == t->WorldVersion() && SameInputs(_shapeInputs)) return _shapeKept;
    ShapeInputs in;
    if (!GetShapeInputs(in)) return ShapeIn(toWorld, t->Rotation(), t->LossyScale());
    _shapeKept = ShapeIn(toWorld, t->Rotation(), t->LossyScale());
    // Shape, inputs and version are kept together, as the test above trusts them as a set.
    _shapeInputs = in;
    _shapeVersion = t->WorldVersion();
    return _shapeKept;
}

engine::Bounds Collider::WorldBounds() const { return detail::ShapeBounds(Shape()); }

Vec3 Collider::ClosestPoint(const Vec3& p) const { return detail::ClosestPointOnShape(Shape(), p); }

namespace {
detail::WorldShape Placed(detail::ShapeKind kind, const engine::Mat4& toFrame, const engine::Quat& rotation,
                          const Vec3& center) {
    detail::WorldShape s;
    s.kind = kind;
    // The 1 as fourth component makes the matrix's translation count.
    s.center = Vec3(toFrame * engine::Vec4(center, 1));
    s.rotation = rotation;
    return s;
}
float MaxComponent(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

detail::WorldShape BoxCollider::ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                                        const Vec3& scale) const {
    auto s = Placed(detail::ShapeKind::Box, toFrame, rotation, center);
    // Absolute values keep a mirrored object's box positive: size 2 at scale -3 gives a half
    // extent of 3.
    s.halfExtents = glm::abs(size) * glm::abs(scale) * 0.5f;
    return s;
}

detail::WorldShape SphereCollider::ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                                           const Vec3& scale) const {
    auto s = Placed(detail::ShapeKind::Sphere, toFrame, rotation, center);
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    s.radius = std::abs(radius) * MaxComponent(glm::abs(scale));
    return s;
}

detail::WorldShape CapsuleCollider::ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                                            const Vec3& scale) const {
    auto s = Placed(detail::ShapeKind::Capsule, toFrame, rotation, center);
    // Keeps the index into the scale within its three components.
    s.axis = std::clamp(direction, 0, 2);
    const Vec3 a = glm::abs(scale);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != s.axis) across = std::max(across, a[i]);
    s.radius = std::abs(radius) * across;
    // Radius 0.5 and height 2 along y at scale (1, 3, 2) give radius 1 and half segment 3 - 1 = 2.
    // When the caps alone reach the height, the segment is 0 and a sphere remains.
    s.halfSegment = std::max(0.f, std::abs(height) * a[s.axis] * 0.5f - s.radius);
    return s;
}

}  // namespace physics
