/*
 * Moves a content rect under a view, by pointer while dragging and by LateUpdate after the
 * release. Drag events place the content relative to where the drag began, while LateUpdate
 * measures its speed, which later feeds the glide or the spring back. GetBounds and OffsetToFit
 * supply the edges for both paths, and both end in SetContentPosition, which raises the change
 * event.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {

// An overshoot shown while dragging past an elastic edge: the same as the pull for small pulls,
// never more than half the view however far the pointer goes.
float Rubber(float over, float viewSize) {
    // Also avoids 0/0 for an empty view without a pull. Otherwise the sign of the pull is kept:
    // 100 past the edge of a 200 view shows as 100 * 200 / 400 = 50.
    if (viewSize <= 0) return 0;
    return over * viewSize / (viewSize + 2 * std::abs(over));
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::GetBounds(Rect& view, Rect& bounds) const {
    RectTransform* v = ViewRect();
    view = v->GetRect();
    RectTransform* c = content.Get();
    if (!c) {
        // Without content the bounds equal the view, so there is no range to scroll.
        bounds = view;
        return;
    }
    // Takes the box around all four corners in view space, which also covers content that is
    // rotated or scaled against the view.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& corner : c->GetLocalCorners()) {
        const Vec3 world = c->transform()->TransformPoint(corner);
        const Vec3 local = v->transform()->InverseTransformPoint(world);
        lo = glm::min(lo, Vec2(local));
        hi = glm::max(hi, Vec2(local));
    }
    // Content smaller than the view is treated as the view's size around its pivot, so it rests
    // where its pivot puts it rather than at an edge.
    const Vec2 pivot = c->Pivot();
    for (int i = 0; i < 2; ++i) {
        const float missing = view.Size()[i] - (hi[i] - lo[i]);
        if (missing > 0) {
            // With a view 100 high, content 40 high and pivot y 1, the missing 60 all goes below,
            // so the content rests at the top.
            lo[i] -= missing * pivot[i];
            hi[i] += missing * (1 - pivot[i]);
        }
    }
    bounds = Rect::MinMax(lo, hi);
}

Vec2 ScrollRect::OffsetToFit(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view, bounds;
    GetBounds(view, bounds);
    const bool axis[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axis[i]) continue;
        const float lo = bounds.Min()[i] + delta[i], hi = bounds.Max()[i] + delta[i];
        // The bounds are at least as large as the view, so at most one edge can show a gap. With a
        // view of 0..100, bounds of -50..120 and delta 60, the lower edge lands at 10 and the
        // offset is -10. The small tolerance keeps rounding from counting as a gap.
        if (lo > view.Min()[i] + 1e-3f)
            offset[i] = view.Min()[i] - lo;
        else if (hi < view.Max()[i] - 1e-3f)
            offset[i] = view.Max()[i] - hi;
    }
    return offset;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect view, bounds;
    GetBounds(view, bounds);
    Vec2 out(0);
    for (int i = 0; i < 2; ++i) {
        const float range = bounds.Size()[i] - view.Size()[i];
        // A view of 0..100 over bounds of -50..250 gives 50 / 200 = 0.25. Content that just fills
        // the view has no range and reports 0 instead of dividing by it.
        out[i] = range > 1e-4f ? (view.Min()[i] - bounds.Min()[i]) / range : 0.f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, bounds;
    GetBounds(view, bounds);
    Vec2 pos = c->AnchoredPosition();
    const bool axis[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axis[i]) continue;
        const float range = bounds.Size()[i] - view.Size()[i];
        // The inverse of NormalizedPosition: 0.25 of a range of 200 puts the lower edge 50 below
        // the view's. The position then moves by the difference from where that edge is now.
        const float wantedMin = view.Min()[i] - p[i] * range;
        pos[i] += wantedMin - bounds.Min()[i];
    }
    SetContentPosition(pos);
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    // An unchanged position raises no event. Otherwise listeners run after the move and read the
    // new position.
    if (c->AnchoredPosition() == anchored) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::PointerInView(Vec2 screen, Vec2& local) const {
    RectTransform* c = content.Get();
    // Measured in the content's parent, which stays still during the drag; in the content's own
    // space the point would shift with every move it causes.
    RectTransform* space = c ? c->ParentRect() : nullptr;
    if (!space) space = ViewRect();
    return space->ScreenPointToLocalPoint(screen, local);
}

bool ScrollRect::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::InitializeDrag || kind == PointerEventKind::BeginDrag ||
           kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void ScrollRect::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c) return;
    switch (kind) {
        case PointerEventKind::InitializeDrag:
            _velocity = Vec2(0);
            break;
        case PointerEventKind::BeginDrag:
            // If the screen point has no place in that plane the drag does not start, and later
            // Drag events are ignored because _dragging stays false.
            if (!PointerInView(data.position, _pointerStart)) return;
            _contentStart = c->AnchoredPosition();
            _dragging = true;
            break;
        case PointerEventKind::Drag: {
            Vec2 local;
            if (!_dragging || !PointerInView(data.position, local)) return;
            const Vec2 current = c->AnchoredPosition();
            // Counted from the start of the drag rather than from the last event, so the damping
            // at an edge does not add up and the content follows the pointer back exactly.
            Vec2 pos = _contentStart + (local - _pointerStart);
            if (!horizontal) pos.x = current.x;
            if (!vertical) pos.y = current.y;
            // The bounds are those of the content where it is now, so the delta is taken from the
            // current position.
            const Vec2 offset = OffsetToFit(pos - current);
            if (movementType == MovementType::Clamped) {
                pos += offset;
            } else if (movementType == MovementType::Elastic) {
                Rect view, bounds;
                GetBounds(view, bounds);
                for (int i = 0; i < 2; ++i)
                    if (offset[i] != 0) pos[i] = pos[i] + offset[i] - Rubber(offset[i], view.Size()[i]);
            }
            SetContentPosition(pos);
            break;
        }
        case PointerEventKind::EndDrag:
            _dragging = false;
            break;
        default:
            break;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 current = c->AnchoredPosition();
    if (dt > 0 && !_dragging && !_driven) {
        const Vec2 offset = OffsetToFit(Vec2(0));
        if (offset != Vec2(0) || _velocity != Vec2(0)) {
            Vec2 pos = current;
            for (int i = 0; i < 2; ++i) {
                if (movementType == MovementType::Elastic && offset[i] != 0) {
                    float speed = _velocity[i];
                    // SmoothDamp updates speed as it goes, and it is stored so the spring
                    // continues smoothly next frame. Below one unit per second it is cut to zero
                    // so that the motion ends.
                    pos[i] = SmoothDamp(pos[i], pos[i] + offset[i], speed, elasticity, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    _velocity[i] = speed;
                } else if (inertia) {
                    // The power of dt makes the decay independent of frame rate: at 0.135, half a
                    // second leaves about 0.37 of the speed, and two such halves leave 0.135.
                    _velocity[i] *= std::pow(decelerationRate, dt);
                    if (std::abs(_velocity[i]) < 1) _velocity[i] = 0;
                    pos[i] += _velocity[i] * dt;
                } else {
                    _velocity[i] = 0;
                }
            }
            if (movementType == MovementType::Clamped) pos += OffsetToFit(pos - current);
            SetContentPosition(pos);
        }
    }
    if (_dragging && inertia && dt > 0 && _havePrevious) {
        const Vec2 measured = (c->AnchoredPosition() - _previous) / dt;
        // Blends towards the measured speed to even out jumpy pointer input. A frame of 0.016 s
        // takes 16% of the difference; from 0.1 s on it takes all of it.
        _velocity += (measured - _velocity) * std::min(1.f, dt * 10);
    }
    // Recorded on frames without a drag too, so the first measurement of a new drag spans one
    // frame only.
    _previous = c->AnchoredPosition();
    _havePrevious = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
    // Content moved while this was disabled must not be read as speed when it comes back.
    _havePrevious = false;
}

}  // namespace engine::ui

namespace engine {

// The table is built on the first call and lives until the program ends, so the pointer stays
// valid. A new MovementType value needs its own entry here.
const std::vector<std::pair<std::string, ui::MovementType>>* EnumNames<ui::MovementType>::Get() {
    static const std::vector<std::pair<std::string, ui::MovementType>> names = {
        {"Unrestricted", ui::MovementType::Unrestricted},
        {"Elastic", ui::MovementType::Elastic},
        {"Clamped", ui::MovementType::Clamped},
    };
    return &names;
}

}  // namespace engine
