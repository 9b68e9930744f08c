#pragma once
// The layout of a UI element inside its parent's rectangle: two anchors (fractions of the parent's
// rect), a pivot (fraction of the element's own rect), the pivot's offset from the anchors and the
// size beyond the anchors' span. The object's Transform stays the truth for where things are: the
// layout writes the local position, and a position written by anyone else (a tween, SetParent) is
// read back into the anchored position the next time the rect is used.
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class Canvas;

// Changes whenever any rect's size, anchors or pivot change (its position lives in its Transform):
// what rests on the shape of rects, such as what a resting pointer is over, is kept while it holds.
uint64_t LayoutVersion();

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
  public:
    // The rect of an object, added when it has none; Find only looks.
    static RectTransform* Of(GameObject* go);
    static RectTransform* Find(const GameObject* go);

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v);
    Vec2 Pivot() const { return _pivot; }
    // Keeps the anchored position, so the rect moves around its new pivot.
    void SetPivot(Vec2 v);
    // The pivot's offset from the anchor point (the anchors' box, interpolated by the pivot).
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    // The size minus the span between the anchors; the size itself for point anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 v);

    // Width and height in local units.
    Vec2 Size() const;
    // The rect in local space, relative to the pivot.
    Rect GetRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;
    // Sets the width or height whatever the anchors are, keeping them.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rect to one edge of its parent at `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    RectTransform* ParentRect() const;
    // The nearest canvas at or above this object, and the outermost one.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // The bounding box of the rect on the screen, in pixels from the bottom-left corner; empty
    // when the rect is on no canvas (or on a world canvas no camera looks at).
    Rect GetScreenRect() const;
    // The point of this rect's plane under a screen point, in local space; false when none.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The same for a screen-space root canvas `root` of this rect, already refreshed, and a point
    // already in its plane (Canvas::ScreenToCanvas): what a pointer asks of many rects at once.
    bool CanvasPointToLocalPoint(const Canvas& root, Vec2 canvasPoint, Vec2& local) const;

    // Recomputes this rect's position and those of the rects below it.
    void ForceUpdateLayout() { ApplyLayout(); }

    void Awake() override;

  private:
    friend class Canvas;
    void SyncFromTransform() const;
    void ApplyLayout();
    void ApplyChildren();
    Vec2 AnchorReference() const;
    // The root rect of a screen canvas is sized by the canvas, not by anchors.
    void SetDriven(bool driven);
    void SetDrivenSize(Vec2 size);
    // Bumps LayoutVersion when the shape differs from `before` (anchors, pivot, size delta, driven).
    struct Shape {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        bool driven;
        bool operator==(const Shape&) const = default;
    };
    Shape GetShape() const { return {_anchorMin, _anchorMax, _pivot, _sizeDelta, _driven}; }
    void NoteShape(const Shape& before) const;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    mutable Vec2 _anchored{0};
    Vec2 _sizeDelta{100, 100};
    bool _driven = false;
    // What the layout last wrote to the transform, to notice writes from elsewhere.
    mutable bool _synced = false;
    mutable Vec2 _writtenXY{0}, _writtenRef{0};
    mutable const Transform* _writtenParent = nullptr;
    // From the root canvas's plane into this rect's, kept while neither has moved (world versions
    // never come back): pointers ask every frame, and rects mostly stand still.
    struct CanvasInverse {
        const Transform* root = nullptr;
        uint64_t rootVersion = 0, ownVersion = 0;
        bool flat = false;  // scaled to nothing
        Mat4 inverse{1};
    };
    mutable CanvasInverse _canvasInverse;
};

}  // namespace engine::ui
