#pragma once
// Colliders: the shapes a scene object takes part in physics with. A collider on an object with a
// Rigidbody (or under one) moves with that body; all of a body's colliders form one compound body.
// A collider without a body is static: it follows its transform when that is moved. Triggers report
// overlaps and never push.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace physics {

class Rigidbody;
class PhysicsWorld;

namespace detail {
enum class ShapeKind { Box, Sphere, Capsule };
// A collider's geometry in world space, with the object's scale applied.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    engine::Vec3 center{0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 halfExtents{0};  // box
    float radius = 0;             // sphere and capsule
    float halfSegment = 0;        // capsule: half the distance between the centres of its caps
    int axis = 1;                 // capsule: 0 x, 1 y, 2 z in the collider's rotation
};
}  // namespace detail

class Collider : public engine::Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    engine::Vec3 center{0};  // offset in the object's local space (scaled with it)

    // The Rigidbody on this object or the nearest parent that has an active one, or null.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the collider.
    engine::Bounds WorldBounds() const;
    // The point of the collider nearest to `p` (`p` itself when inside).
    engine::Vec3 ClosestPoint(const engine::Vec3& p) const;

    // The collider's current geometry in world space.
    detail::WorldShape Shape() const;
    // Its geometry in another frame: `toFrame` maps the object's local points there, `rotation` is the
    // object's rotation in that frame and `scale` its lossy scale.
    virtual detail::WorldShape ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                                       const engine::Vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Everything of a collider's own that its shape is made from, compared bit for bit. The
    // world's sync asks every collider for its shape every step, and most stand still: the last
    // shape is kept with these and the transform's world version. A type that answers false is
    // worked out every time.
    struct ShapeInputs {
        engine::Vec3 center{0}, size{0};
        float radius = 0, height = 0;
        int direction = 0;
    };
    virtual bool GetShapeInputs(ShapeInputs& /*out*/) const { return false; }
    // Whether the inputs are bit for bit those GetShapeInputs gave as `kept`. The sync asks this of
    // every collider in every step, so it compares the fields in place instead of filling a copy.
    virtual bool SameShapeInputs(const ShapeInputs& /*kept*/) const { return false; }

    // The kinds the sync knows, to compare their fields without a virtual call per collider and step.
    enum class Kind : uint8_t { Other, Box, Sphere, Capsule };
    explicit Collider(Kind kind = Kind::Other) : _kind(kind) {}
    // SameShapeInputs, with the three kinds' comparisons written out.
    inline bool SameInputs(const ShapeInputs& kept) const;

private:
    const Kind _kind;
    friend class PhysicsWorld;
    mutable uint64_t _shapeVersion = 0;
    mutable ShapeInputs _shapeInputs;
    mutable detail::WorldShape _shapeKept;
    // What the world's object was last brought up to date from (see PhysicsWorld::SyncCollider).
    uint64_t _syncedVersion = 0;
    ShapeInputs _syncedInputs;
    PhysicsWorld* _world = nullptr;
    uint64_t _serial = 0;                        // join order, for a stable event order
    btCollisionObject* _object = nullptr;        // own world object (static colliders and triggers)
    btCollisionShape* _shape = nullptr;          // the shape of that object
    detail::WorldShape _builtShape;              // what _shape was built from
    Rigidbody* _builtBody = nullptr;             // the body it was last part of
    bool _builtTrigger = false;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    engine::Vec3 size{1};
    detail::WorldShape ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                               const engine::Vec3& scale) const override;

  private:
    friend class Collider;  // SameInputs compares in place without the virtual call

  protected:
    bool GetShapeInputs(ShapeInputs& out) const override {
        out.center = center;
        out.size = size;
        return true;
    }
    bool SameShapeInputs(const ShapeInputs& kept) const override {
        return engine::SameBits(center, kept.center) && engine::SameBits(size, kept.size);
    }
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius = 0.5f;
    detail::WorldShape ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                               const engine::Vec3& scale) const override;

  private:
    friend class Collider;  // SameInputs compares in place without the virtual call

  protected:
    bool GetShapeInputs(ShapeInputs& out) const override {
        out.center = center;
        out.radius = radius;
        return true;
    }
    bool SameShapeInputs(const ShapeInputs& kept) const override {
        return engine::SameBits(center, kept.center) && engine::SameBits(radius, kept.radius);
    }
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // 0 x, 1 y, 2 z
    detail::WorldShape ShapeIn(const engine::Mat4& toFrame, const engine::Quat& rotation,
                               const engine::Vec3& scale) const override;

  private:
    friend class Collider;  // SameInputs compares in place without the virtual call

  protected:
    bool GetShapeInputs(ShapeInputs& out) const override {
        out.center = center;
        out.radius = radius;
        out.height = height;
        out.direction = direction;
        return true;
    }
    bool SameShapeInputs(const ShapeInputs& kept) const override {
        return engine::SameBits(center, kept.center) && engine::SameBits(radius, kept.radius) &&
               engine::SameBits(height, kept.height) && direction == kept.direction;
    }
};

inline bool Collider::SameInputs(const ShapeInputs& kept) const {
    switch (_kind) {
        case Kind::Box: return static_cast<const BoxCollider*>(this)->SameShapeInputs(kept);
        case Kind::Sphere: return static_cast<const SphereCollider*>(this)->SameShapeInputs(kept);
        case Kind::Capsule: return static_cast<const CapsuleCollider*>(this)->SameShapeInputs(kept);
        case Kind::Other: break;
    }
    return SameShapeInputs(kept);
}

// Data only (no 2D simulation): the UI-space boxes that random-position helpers read.
class BoxCollider2D : public engine::Component {
public:
    engine::Vec2 size{1};
    engine::Vec2 offset{0};
};

}  // namespace physics
