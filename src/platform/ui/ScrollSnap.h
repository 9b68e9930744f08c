#pragma once
// Turns a scroll view into pages: each active child of the content is a page, and after a drag the
// content glides until a page sits in the middle of the view. A drag longer than the threshold turns
// to the neighbouring page in its direction; a shorter one settles on the nearest page. Lives on the
// object of the ScrollRect it drives; scrolls along x when the view scrolls horizontally, else y.
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;
class ScrollRect;

class ScrollSnap : public Component, public PointerHandler {
  public:
    int startingPage = 0;
    float swipeThreshold = 50;  // canvas units of drag that turn the page
    float snapSpeed = 10;       // higher settles faster; the gap shrinks by e^-speed each second
    bool layoutPages = false;   // place the pages side by side, each the size of the view
    float pageSpacing = 0;      // between laid-out pages
    UIEvent<int> onPageChange;  // the new page, whenever the page changes

    int CurrentPage() const { return _page; }
    int PageCount() const;
    // Shows page `page` (clamped to the pages there are), gliding there or at once.
    void SetPage(int page, bool animate);
    void NextPage() { SetPage(_page + 1, true); }
    void PreviousPage() { SetPage(_page - 1, true); }
    bool IsMoving() const { return _moving; }
    // Places the pages side by side and sizes the content to hold them.
    void LayoutPages();

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    ScrollRect* Scroll() const;
    bool Horizontal() const;
    RectTransform* Page(int index) const;
    // Where the content rests when `page` is centred.
    Vec2 RestPosition(int page) const;
    int NearestPage() const;

    int _page = 0;
    bool _pageSet = false, _moving = false;
    Vec2 _target{0};
    int _dragStartPage = 0;
    Vec2 _dragStart{0};
};

}  // namespace engine::ui
