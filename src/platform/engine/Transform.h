#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}

    GameObject* gameObject() const { return _owner; }

    // World-space position, rotation, Euler degrees; scale is only local (plus the read-only lossy scale).
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

    const Vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p);
    const Quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s);
    // Scale in world space, ignoring any shear from rotated parents.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetForward(const Vec3& f) { SetRotation(LookRotation(f)); }

    const Mat4& LocalToWorldMatrix() const;
    // Changes whenever this transform's world matrix may have changed (its own or an ancestor's
    // position, rotation, scale or parent), never to a value it had before: a system that keeps
    // something worked out from the world pose compares it instead of the matrix.
    uint64_t WorldVersion() const { return _worldVersion; }
    // The StructureVersion of the latest change to the shape of the tree below this transform (itself
    // included): an object in it made, switched on or off, reparented or reordered, a component in it
    // added, enabled, disabled or removed. Stamped on every transform up to the root, so a system
    // that keeps what it found in one tree asks that tree's root instead of the whole engine.
    uint64_t SubtreeVersion() const { return _subtreeVersion; }
    // Bumps StructureVersion and stamps it here and on every transform above.
    void NoteStructureChange();
    Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));
    void LookAt(const Transform& target, const Vec3& up = Vec3(0, 1, 0)) { LookAt(target.Position(), up); }

    // Hierarchy. SetParent keeps the world pose unless worldPositionStays is false.
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    // Finds a descendant by a '/'-separated path of names, starting at the direct children.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    void Reset() {
        SetLocalPosition(Vec3(0));
        SetLocalRotation(Quat(1, 0, 0, 0));
        SetLocalScale(Vec3(1));
    }

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void RemoveChild(Transform* child);

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable bool _dirty = true;
    // The local matrix on its own: a part riding on an animated parent keeps its own pose, and
    // then only the product with the parent's matrix is worked out again.
    mutable Mat4 _local{1};
    mutable bool _localDirty = true;
    uint64_t _worldVersion = NextWorldVersion();
    uint64_t _subtreeVersion = 0;
    static uint64_t NextWorldVersion() {
        static uint64_t last = 0;
        return ++last;
    }
};

}  // namespace engine
