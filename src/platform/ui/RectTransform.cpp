/*
 * Lays rects out against their parents' rects and maps screen points into them. A rect's position
 * lives twice, as the anchored position and as the transform's local x and y: SyncFromTransform
 * takes up moves made on the transform, and ApplyLayout writes the anchored position back and goes
 * down to the children. Setters therefore sync, change a value, then apply, and those that can
 * alter the shape compare it before and after to raise the shared layout version. World and screen
 * queries refresh the root canvas first.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {
namespace {

Vec2 XY(const Vec3& v) {
    return {v.x, v.y};
}

// Raised when a rect's shape or driven size changes; SetAnchoredPosition leaves it alone.
uint64_t g_layoutVersion = 1;

}  // namespace

uint64_t LayoutVersion() {
    return g_layoutVersion;
}

void RectTransform::NoteShape(const Shape& before) const {
    if (!(GetShape() == before)) ++g_layoutVersion;
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = go->GetComponent<RectTransform>()) return r;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject* go) {
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Awake() {
    SyncFromTransform();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* p = transform()->Parent();
    return p ? Find(p->gameObject()) : nullptr;
}

// In a parent 400 wide, anchors 0.25 and 0.75 span 200, so a size delta of -20 gives 180. A driven
// rect's size delta is its full size.
Vec2 RectTransform::Size() const {
    if (_driven) return _sizeDelta;
    const RectTransform* p = ParentRect();
    const Vec2 parentSize = p ? p->Size() : Vec2(0);
    return _sizeDelta + (_anchorMax - _anchorMin) * parentSize;
}

Rect RectTransform::GetRect() const {
    const Vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

// The point in the parent's space that the anchored position is measured from: the pivot's place
// within the anchor span. A parent from -200 to 200 with anchors 0 and 0.5 and pivot 0.5 gives
// -100.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p) return Vec2(0);
    const Rect pr = p->GetRect();
    const Vec2 a = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return pr.Min() + pr.Size() * a;
}

void RectTransform::SyncFromTransform() const {
    if (_driven) return;
    const Transform* t = transform();
    const Vec2 xy = XY(t->LocalPosition());
    if (!_synced || t->Parent() != _writtenParent) {
        // New to layout, or under a new parent: wherever the object is now, relative to the new
        // anchors, is its anchored position.
        _writtenRef = AnchorReference();
        _anchored = xy - _writtenRef;
        _writtenParent = t->Parent();
        _synced = true;
    } else if (xy != _writtenXY) {
        // Measured from the reference used at the last write, because the parent may have been
        // resized since. With that reference at 50, a transform moved to 80 gives 30.
        _anchored = xy - _writtenRef;
    }
    _writtenXY = xy;
}

void RectTransform::ApplyLayout() {
    SyncFromTransform();
    if (!_driven) {
        Transform* t = transform();
        const Vec2 ref = AnchorReference();
        const Vec2 xy = ref + _anchored;
        const Vec3 lp = t->LocalPosition();
        if (lp.x != xy.x || lp.y != xy.y) t->SetLocalPosition({xy.x, xy.y, lp.z});
        _writtenXY = xy;
        _writtenRef = ref;
        _writtenParent = t->Parent();
    }
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    // A child without a RectTransform ends the descent; rects under it have no parent rect and
    // don't depend on this size.
    for (Transform* c : transform()->Children())
        if (RectTransform* r = Find(c->gameObject())) r->ApplyLayout();
}

void RectTransform::SetDriven(bool driven) {
    if (_driven == driven) return;
    const Shape before = GetShape();
    _driven = driven;
    // Once driving ends, the next sync takes the transform's position as it stands instead of
    // comparing it with an old write.
    _synced = false;
    if (driven) {
        _anchorMin = _anchorMax = Vec2(0);
        _pivot = Vec2(0.5f);
    }
    NoteShape(before);
}

void RectTransform::SetDrivenSize(Vec2 size) {
    if (_sizeDelta == size) return;
    _sizeDelta = size;
    ++g_layoutVersion;
    ApplyChildren();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return _anchored;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this, ApplyLayout's own sync could find a pending move on the transform and replace
    // v with it.
    SyncFromTransform();
    _anchored = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    const Shape before = GetShape();
    // A rect new to layout must be measured under its old anchors; measured after the change, it
    // would stay where it is instead of following them.
    SyncFromTransform();
    _anchorMin = v;
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    const Shape before = GetShape();
    SyncFromTransform();
    _anchorMax = v;
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetPivot(Vec2 v) {
    const Shape before = GetShape();
    SyncFromTransform();
    _pivot = v;
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    const Shape before = GetShape();
    SyncFromTransform();
    _sizeDelta = v;
    ApplyLayout();
    NoteShape(before);
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vec2(1) - _pivot);
}

// Moves the lower-left corner and holds the upper-right one. Raising it by 10 at pivot 0.5 takes
// 10 off the size and moves the pivot by 5. OffsetMin syncs, so no separate sync is needed.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Shape before = GetShape();
    const Vec2 change = v - OffsetMin();
    _sizeDelta -= change;
    _anchored += change * (Vec2(1) - _pivot);
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Shape before = GetShape();
    const Vec2 change = v - OffsetMax();
    _sizeDelta += change;
    _anchored += change * _pivot;
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Shape before = GetShape();
    SyncFromTransform();
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const RectTransform* p = ParentRect();
    const float parentSize = p ? p->Size()[i] : 0;
    // The reverse of Size: for 180 in a parent of 400 with anchors 0.25 and 0.75 the delta is -20.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    ApplyLayout();
    NoteShape(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const Shape before = GetShape();
    SyncFromTransform();
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool far = edge == RectEdge::Top || edge == RectEdge::Right;
    const float a = far ? 1.f : 0.f;
    _anchorMin[i] = _anchorMax[i] = a;
    _sizeDelta[i] = size;
    // The pivot lies inwards of the edge: inset 10, size 100 and pivot 0.5 give -60 from the right
    // edge and 60 from the left.
    _anchored[i] = far ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    ApplyLayout();
    NoteShape(before);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.YMax(), 0), Vec3(r.XMax(), r.YMax(), 0), Vec3(r.XMax(), r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    if (Canvas* root = RootCanvas()) root->Refresh();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

Canvas* RectTransform::GetCanvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // Keeps the last canvas found on the way up, so nested canvases give way to the outermost.
    for (const Transform* t = transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

Rect RectTransform::GetScreenRect() const {
    Canvas* root = RootCanvas();
    if (!root) return {};
    root->Refresh();
    const auto local = GetLocalCorners();
    // Grows to the box around all four corners, so a rotated rect gives its enclosing box.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    if (root->IsScreenSpace()) {
        const Mat4 rel =
            glm::inverse(root->transform()->LocalToWorldMatrix()) * transform()->LocalToWorldMatrix();
        for (const Vec3& c : local) {
            const Vec2 p = root->CanvasToScreen(XY(Vec3(rel * Vec4(c, 1))));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    } else {
        const auto view = ResolveCamera(root->worldCamera.Get());
        if (!view) return {};
        for (const Vec3& c : local) {
            const Vec3 p = view->WorldToScreen(transform()->TransformPoint(c));
            lo = glm::min(lo, XY(p));
            hi = glm::max(hi, XY(p));
        }
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    Canvas* root = RootCanvas();
    if (!root) return false;
    root->Refresh();
    if (root->IsScreenSpace()) return CanvasPointToLocalPoint(*root, root->ScreenToCanvas(screen), local);
    const auto view = ResolveCamera(root->worldCamera.Get());
    if (!view) return false;
    Vec3 origin, dir;
    view->ScreenRay(screen, origin, dir);
    const Transform* t = transform();
    const Vec3 p0 = t->TransformPoint(Vec3(0));
    const Vec3 n = glm::cross(t->TransformVector(Vec3(1, 0, 0)), t->TransformVector(Vec3(0, 1, 0)));
    const float denom = glm::dot(n, dir);
    // The ray runs along the rect's plane, or a zero scale leaves no normal. Further down, a
    // negative distance means the plane is behind the ray's start.
    if (std::abs(denom) < 1e-9f) return false;
    const float dist = glm::dot(n, p0 - origin) / denom;
    if (dist < 0) return false;
    local = XY(t->InverseTransformPoint(origin + dir * dist));
    return true;
}

bool RectTransform::CanvasPointToLocalPoint(const Canvas& root, Vec2 c, Vec2& local) const {
    CanvasInverse& k = _canvasInverse;
    const Transform* rootT = root.transform();
    // The inverse is kept until the root or either transform's world version changes, so repeated
    // tests of a resting rect skip the matrix work.
    if (k.root != rootT || k.rootVersion != rootT->WorldVersion() || k.ownVersion != transform()->WorldVersion()) {
        const Mat4 rel = glm::inverse(rootT->LocalToWorldMatrix()) * transform()->LocalToWorldMatrix();
        k.root = rootT;
        k.rootVersion = rootT->WorldVersion();
        k.ownVersion = transform()->WorldVersion();
        // A rect scaled to nothing has no inverse, so no point maps into it.
        k.flat = std::abs(glm::determinant(rel)) < 1e-12f;
        if (!k.flat) k.inverse = glm::inverse(rel);
    }
    if (k.flat) return false;
    local = XY(Vec3(k.inverse * Vec4(c, 0, 1)));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && GetRect().Contains(local);
}

}  // namespace engine::ui
