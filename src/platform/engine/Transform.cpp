#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"

namespace engine {

// Animations and followers write the same pose frame after frame; only a real change (to the bit:
// a zero of the other sign is a change, SameBits) makes the world matrices below go stale.

void Transform::MarkDirty() {
    if (_dirty) return;  // children of a dirty transform are dirty already
    _dirty = true;
    // Only on the way from clean to dirty: whoever read the pose since read it clean, so a
    // transform that stays dirty has not been seen with the pose it has now.
    _worldVersion = NextWorldVersion();
    for (auto* c : _children) c->MarkDirty();
}

const Mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        if (_localDirty) {
            _local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                     glm::scale(Mat4(1), _localScale);
            _localDirty = false;
        }
        _world = _parent ? _parent->LocalToWorldMatrix() * _local : _local;
        _dirty = false;
    }
    return _world;
}

Vec3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return Vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
    Quat q = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) q = t->_localRotation * q;
    return q;
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * q) : q);
}

void Transform::SetLocalPosition(const Vec3& p) {
    if (SameBits(_localPosition, p)) return;
    _localPosition = p;
    _localDirty = true;
    _dirty = false;  // force propagation even if already dirty
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    if (SameBits(_localRotation, q)) return;
    _localRotation = q;
    _localDirty = true;
    _dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    if (SameBits(_localScale, s)) return;
    _localScale = s;
    _localDirty = true;
    _dirty = false;
    MarkDirty();
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s *= t->_localScale;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorldMatrix() * Vec4(p, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(glm::inverse(LocalToWorldMatrix()) * Vec4(p, 1));
}

Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(LocalToWorldMatrix() * Vec4(v, 0)); }

void Transform::Translate(const Vec3& d, Space space) {
    if (space == Space::World)
        SetPosition(Position() + d);
    else
        SetPosition(Position() + TransformDirection(d));
}

void Transform::Rotate(const Vec3& euler, Space space) {
    const Quat r = EulerToQuat(euler);
    if (space == Space::Self)
        SetLocalRotation(glm::normalize(_localRotation * r));
    else
        SetRotation(glm::normalize(r * Rotation()));
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
    SetPosition(point + q * (Position() - point));
    SetRotation(glm::normalize(q * Rotation()));
}

void Transform::LookAt(const Vec3& p, const Vec3& up) {
    const Vec3 f = p - Position();
    if (glm::dot(f, f) < 1e-12f) return;
    SetRotation(LookRotation(f, up));
}

void Transform::NoteStructureChange() {
    BumpStructureVersion();
    for (Transform* t = this; t; t = t->_parent) t->_subtreeVersion = StructureVersion();
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
    NoteStructureChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (Transform* t = parent; t; t = t->_parent)
        if (t == this) return;  // refusing to make an object its own ancestor
    const Vec3 wp = Position();
    const Quat wr = Rotation();
    const Vec3 ws = LossyScale();
    if (_parent)
        _parent->RemoveChild(this);
    else
        _owner->DetachFromRoots();
    _parent = parent;
    NoteStructureChange();
    if (_parent)
        _parent->_children.push_back(this);
    else
        _owner->AttachToRoots();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vec3 ps = _parent ? _parent->LossyScale() : Vec3(1);
        SetLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z));
    } else {
        _dirty = false;
        MarkDirty();
    }
    _owner->OnParentChanged();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto* c : cur->_children)
            if (c->_owner->Name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) return const_cast<Transform*>(cur);
        start = slash + 1;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _owner->SiblingRoots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;  // root order is creation order
    auto& list = _parent->_children;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    NoteStructureChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? static_cast<int>(_parent->_children.size()) : 0); }

void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

}  // namespace engine
