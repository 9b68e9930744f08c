/*
 * Turns raw input into begin, move and end events. Each update picks one source: touches come
 * first, then a tracked touch that has vanished is closed, and otherwise the mouse is read. Both
 * sources share touchStart, and moves and ends go out only while it is set; _byMouse records which
 * of them owns the press.
 */
#include "game/dribble/TouchHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/scene/Camera.h"

void TouchHandler::Awake() {
    // The first handler to wake becomes the instance; a later one still raises its own events but
    // is not reachable through Instance().
    if (!_instance) _instance.Reset(this);
    if (!camUI)
        if (engine::GameObject* cam = engine::Engine::Current().FindWithTag(kUICameraTag))
            camUI.Reset(cam->GetComponent<engine::Camera>());
}

void TouchHandler::OnEnable() {
    // A press cut off by disabling is forgotten without an end event, and tracking resumes only
    // with a new begin.
    touchStart = false;
    _byMouse = false;
}

void TouchHandler::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

engine::Vec2 TouchHandler::ToWorld(const engine::Vec2& screen) const {
    const engine::Camera* cam = camUI.Get();
    if (!cam) return screen;
    const engine::Vec3 world = cam->ScreenToWorldPoint(engine::Vec3(screen, 0));
    return engine::Vec2(world.x, world.y);
}

void TouchHandler::Update() {
    const engine::Input& in = engine::Engine::Current().input();
    if (in.TouchCount() > 0) {
        FollowTouch();
        return;
    }
    if (touchStart && !_byMouse) {
        // The finger went away without an end we saw.
        touchStart = false;
        // No touch is left to read a position from, so this end carries (0, 0) and not a release
        // point.
        OnTouchEnd.doAction(engine::Vec2(0));
        return;
    }
    FollowMouse();
}

void TouchHandler::FollowTouch() {
    const engine::Input& in = engine::Engine::Current().input();
    const engine::Touch& touch = in.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Leaves touchStart as it was, so for a fresh touch on the UI the later moves and end
            // are dropped too.
            if (in.IsPointerOverUI(touch.position)) return;
            touchStart = true;
            _byMouse = false;
            OnTouchBegin.doAction(ToWorld(touch.position));
            break;
        case engine::TouchPhase::Moved:
            if (touchStart) OnTouchMove.doAction(ToWorld(touch.position));
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (!touchStart) return;
            touchStart = false;
            OnTouchEnd.doAction(ToWorld(touch.position));
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void TouchHandler::FollowMouse() {
    const engine::Input& in = engine::Engine::Current().input();
    const engine::Vec2 at = in.MousePosition();
    if (in.GetMouseButtonDown(0)) {
        if (in.IsPointerOverUI(at)) return;
        touchStart = true;
        _byMouse = true;
        _lastMouse = at;
        OnTouchBegin.doAction(ToWorld(at));
        return;
    }
    if (!touchStart) return;
    // The second test ends a press whose release was not seen here, for example because touches
    // were being followed in that frame.
    if (in.GetMouseButtonUp(0) || !in.GetMouseButton(0)) {
        touchStart = false;
        _byMouse = false;
        OnTouchEnd.doAction(ToWorld(at));
        return;
    }
    // The mouse reports no move phase, so a move is a change from the last position sent.
    if (at != _lastMouse) {
        _lastMouse = at;
        OnTouchMove.doAction(ToWorld(at));
    }
}
