#pragma once
// A view that scrolls its content by dragging, with inertia after the release and a limit at the
// content's edges (hard, or elastic that springs back). Movement runs on real time, so lists still
// scroll while the game clock is stopped.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
  public:
    Handle<RectTransform> content;   // a child of the viewport
    Handle<RectTransform> viewport;  // this object's rect when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    UIEvent<Vec2> onValueChanged;     // the normalized position, whenever the content moved

    RectTransform* ViewRect() const;
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }
    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    // Moves the content (its anchored position), raising onValueChanged when it moved.
    void SetContentPosition(Vec2 anchored);
    // While driven by another component (a pager), releases neither glide nor spring back.
    void SetDrivenExternally(bool driven) { _driven = driven; }
    // Content and view in the view's local space.
    void GetBounds(Rect& view, Rect& contentBounds) const;

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // How far the content must move to cover the view again after moving by `delta`.
    Vec2 OffsetToFit(Vec2 delta) const;
    bool PointerInView(Vec2 screen, Vec2& local) const;

    Vec2 _velocity{0};
    Vec2 _pointerStart{0}, _contentStart{0}, _previous{0};
    bool _dragging = false, _driven = false, _havePrevious = false;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::MovementType> {
    static const std::vector<std::pair<std::string, ui::MovementType>>* Get();
};
}  // namespace engine
