/*
 * Makes a ScrollRect on the same object stop at whole pages, which are the active children of its
 * content in sibling order. Awake switches off the ScrollRect's own glide and may lay the pages
 * out, then Start shows the first page. The end of a drag or a call to SetPage chooses a page and
 * stores its rest position in _target, and LateUpdate eases the content there through the
 * ScrollRect.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* ScrollSnap::Scroll() const {
    return GetComponent<ScrollRect>();
}

bool ScrollSnap::Horizontal() const {
    const ScrollRect* s = Scroll();
    // Pages run vertically only when vertical scrolling is on and horizontal is off; with both or
    // neither they run horizontally.
    return !s || s->horizontal || !s->vertical;
}

RectTransform* ScrollSnap::Page(int index) const {
    const ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content || index < 0) return nullptr;
    int i = 0;
    for (Transform* child : content->transform()->Children()) {
        // Inactive children take no index, as in PageCount: with A, inactive B and C, page 1 is C.
        // Switching a child on or off therefore renumbers those after it.
        if (!child->gameObject()->ActiveSelf()) continue;
        if (i++ == index) return RectTransform::Of(child->gameObject());
    }
    return nullptr;
}

int ScrollSnap::PageCount() const {
    const ScrollRect* s = Scroll();
    const RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return 0;
    int n = 0;
    for (const Transform* child : content->transform()->Children())
        n += child->gameObject()->ActiveSelf() ? 1 : 0;
    return n;
}

// The content position that centres a page in the view. It adds the page's present distance from
// the centre to the present position, so the answer is the same wherever the content is: at x -100
// with the page 300 to the right, it is -400. The other axis keeps its value, and a missing page
// gives the current position.
Vec2 ScrollSnap::RestPosition(int page) const {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    RectTransform* p = Page(page);
    if (!content || !p) return content ? content->AnchoredPosition() : Vec2(0);
    RectTransform* view = s->ViewRect();
    const Vec3 pageCentre = p->transform()->TransformPoint(Vec3(p->GetRect().Center(), 0));
    const Vec2 inView = Vec2(view->transform()->InverseTransformPoint(pageCentre));
    Vec3 shift(view->GetRect().Center() - inView, 0);
    // The content moves in its parent's units, which are the view's when it is the view's child.
    if (const Transform* parent = content->transform()->Parent(); parent && parent != view->transform())
        shift = parent->InverseTransformDirection(view->transform()->TransformVector(shift)) /
                parent->LossyScale();
    Vec2 pos = content->AnchoredPosition();
    if (Horizontal())
        pos.x += shift.x;
    else
        pos.y += shift.y;
    return pos;
}

int ScrollSnap::NearestPage() const {
    const ScrollRect* s = Scroll();
    const RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return 0;
    const int axis = Horizontal() ? 0 : 1;
    const float now = content->AnchoredPosition()[axis];
    int best = _page;
    float bestDistance = 1e30f;
    for (int i = 0, n = PageCount(); i < n; ++i) {
        const float d = std::abs(RestPosition(i)[axis] - now);
        // The strict comparison gives a tie to the lower index. With no pages the loop does not
        // run and the current page is returned.
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

void ScrollSnap::SetPage(int page, bool animate) {
    const int count = PageCount();
    // Tells Start that a page was chosen, so that startingPage does not replace it.
    _pageSet = true;
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    // Not null here, because PageCount is 0 without a ScrollRect.
    ScrollRect* s = Scroll();
    s->StopMovement();
    _target = RestPosition(page);
    if (animate) {
        _moving = true;
    } else {
        _moving = false;
        s->SetContentPosition(_target);
    }
    // Raised only for a different page, and after _page and _target are set. Asking for the
    // current page still moves the content back to its rest position.
    if (page != _page) {
        _page = page;
        onPageChange.Invoke(page);
    }
}

// Gives each page the size of the view and places them in a row from the left, or in a column from
// the top where y runs negative. With a 400 wide view and spacing 20, the centres of three pages
// lie at 200, 620 and 1040.
void ScrollSnap::LayoutPages() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return;
    const Vec2 viewSize = s->ViewRect()->Size();
    const bool h = Horizontal();
    const int n = PageCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* p = Page(i);
        p->SetAnchorMin(h ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
        p->SetAnchorMax(p->AnchorMin());
        p->SetPivot(Vec2(0.5f));
        p->SetSizeDelta(viewSize);
        const float step = (h ? viewSize.x : viewSize.y) + pageSpacing;
        p->SetAnchoredPosition(h ? Vec2(viewSize.x * 0.5f + step * static_cast<float>(i), 0)
                                 : Vec2(0, -(viewSize.y * 0.5f + step * static_cast<float>(i))));
    }
    // Spacing counts only between pages, so those three need 3 * 400 + 2 * 20 = 1240; no pages
    // give 0 rather than a negative length.
    const float length = n > 0 ? (h ? viewSize.x : viewSize.y) * static_cast<float>(n) +
                                     pageSpacing * static_cast<float>(n - 1)
                               : 0;
    content->SetSizeWithCurrentAnchors(h ? RectAxis::Horizontal : RectAxis::Vertical, length);
}

bool ScrollSnap::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::EndDrag;
}

void ScrollSnap::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    const int axis = Horizontal() ? 0 : 1;
    if (kind == PointerEventKind::BeginDrag) {
        // The pointer takes over from a snap still under way. The nearest page and the position
        // are kept to judge the swipe at the end.
        _moving = false;
        _dragStartPage = NearestPage();
        _dragStart = s->content->AnchoredPosition();
        return;
    }
    if (kind != PointerEventKind::EndDrag) return;
    const float moved = s->content->AnchoredPosition()[axis] - _dragStart[axis];
    int page = NearestPage();
    if (page == _dragStartPage && std::abs(moved) >= swipeThreshold) {
        // The neighbour that lies the way the content was pulled.
        const float here = RestPosition(_dragStartPage)[axis];
        // With rest positions 0, -420 and -840, a pull of -60 from page 1 has the same sign as the
        // way to page 2 (-420), so page 2 is chosen. Past the first or last page there is no
        // neighbour and the content returns.
        for (int n : {_dragStartPage - 1, _dragStartPage + 1})
            if (n >= 0 && n < PageCount() && (RestPosition(n)[axis] - here) * moved > 0) page = n;
    }
    SetPage(page, true);
}

void ScrollSnap::Awake() {
    if (ScrollRect* s = Scroll()) s->SetDrivenExternally(true);
    _page = std::max(0, startingPage);
    // Done before Start, which reads rest positions from the pages as laid out.
    if (layoutPages) LayoutPages();
}

void ScrollSnap::Start() {
    if (!_pageSet) {
        // The first page is shown without telling anyone: nothing changed yet.
        const int count = PageCount();
        if (count == 0) return;
        _page = std::clamp(startingPage, 0, count - 1);
        _target = RestPosition(_page);
        if (ScrollRect* s = Scroll()) s->SetContentPosition(_target);
        _pageSet = true;
    }
}

void ScrollSnap::LateUpdate() {
    ScrollRect* s = Scroll();
    if (!_moving || !s || !s->content) return;
    if (s->IsDragging()) {
        _moving = false;
        return;
    }
    const Vec2 now = s->content->AnchoredPosition();
    const float dt = Time::UnscaledDeltaTime();
    // Covers a share of the remaining way that depends on time, not on the number of frames:
    // snapSpeed 10 and a dt of 0.1 give 1 - 1/e, about 63%.
    Vec2 next = now + (_target - now) * (1 - std::exp(-snapSpeed * dt));
    // The easing alone only approaches the target, so the last half unit is jumped and the motion
    // ends.
    if (glm::length(_target - next) < 0.5f) {
        next = _target;
        _moving = false;
    }
    s->SetContentPosition(next);
}

}  // namespace engine::ui
