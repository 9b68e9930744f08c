/*
 * Collects input between frames and publishes it once per frame. The driver calls write only
 * pending state, and BeginFrame copies that into the state the getters read, so the answers stay
 * the same throughout a frame. Touches are queued as ordered events, while mouse buttons and keys
 * are merged into flags, with press and release kept apart from the held state so that a short tap
 * is not lost.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

void Input::TouchDown(int id, Vec2 pos) { _pendingTouches.push_back({id, pos, TouchPhase::Began}); }
void Input::TouchMove(int id, Vec2 pos) { _pendingTouches.push_back({id, pos, TouchPhase::Moved}); }
void Input::TouchUp(int id, Vec2 pos, bool canceled) {
    _pendingTouches.push_back({id, pos, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
}

void Input::MouseDown(int b, Vec2 pos) {
    _pendingMouse = pos;
    // The position counts even when the button is out of range.
    if (b < 0 || b >= kButtons) return;
    _pendingButtons[b] = true;
    _pendingPressed[b] = true;
}
void Input::MouseMove(Vec2 pos) { _pendingMouse = pos; }
void Input::MouseUp(int b, Vec2 pos) {
    _pendingMouse = pos;
    if (b < 0 || b >= kButtons) return;
    _pendingButtons[b] = false;
    _pendingReleased[b] = true;
}
void Input::KeyDown(Key k) {
    _pendingKeys[static_cast<int>(k)] = true;
    _pendingKeysDown[static_cast<int>(k)] = true;
}
void Input::KeyUp(Key k) {
    _pendingKeys[static_cast<int>(k)] = false;
    _pendingKeysUp[static_cast<int>(k)] = true;
}

void Input::BeginFrame() {
    // Touches that ended last frame disappear; the others are stationary unless an event moves them.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    // One phase per finger per frame: a later event of the same finger in the same batch is kept
    // for the next frame so that a quick down-up still shows Began then Ended.
    std::vector<TouchEvent> later;
    // Fingers that began, ended or were canceled in this batch; their further events wait. Down at
    // x = 10, move to 14 and up at 20 in one batch give Began at 10 now, then Ended at 20 with a
    // delta of 10 next frame.
    std::vector<int> seen;
    for (const auto& e : _pendingTouches) {
        if (std::find(seen.begin(), seen.end(), e.fingerId) != seen.end()) {
            later.push_back(e);
            continue;
        }
        auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // A second Began for a finger still in the list replaces its touch, which keeps one
            // entry per finger.
            if (it != _touches.end()) _touches.erase(it);
            _touches.push_back({e.fingerId, e.pos, Vec2(0), TouchPhase::Began});
            seen.push_back(e.fingerId);
        } else if (it != _touches.end()) {
            if (e.phase == TouchPhase::Moved && it->phase == TouchPhase::Moved) {
                it->deltaPosition += e.pos - it->position;  // coalesce moves within a frame
                it->position = e.pos;
                continue;
            }
            it->deltaPosition += e.pos - it->position;
            it->position = e.pos;
            it->phase = e.phase;
            if (e.phase != TouchPhase::Moved) seen.push_back(e.fingerId);
        }
    }
    // Events that arrive later are appended behind the postponed ones, so each finger's order
    // survives.
    _pendingTouches = std::move(later);

    _mouse = _pendingMouse;
    for (int b = 0; b < kButtons; ++b) {
        _pressed[b] = _pendingPressed[b];
        _released[b] = _pendingReleased[b];
        // A button pressed and released between two frames is already up in the pending state; the
        // second term makes it read as held for this one frame.
        _buttons[b] = _pendingButtons[b] || (_pressed[b] && _released[b]);
        _pendingPressed[b] = _pendingReleased[b] = false;
    }
    for (int k = 0; k < kKeys; ++k) {
        _keysDown[k] = _pendingKeysDown[k];
        _keysUp[k] = _pendingKeysUp[k];
        _keys[k] = _pendingKeys[k];
        _pendingKeysDown[k] = _pendingKeysUp[k] = false;
    }
}

// The range test must come first, as it keeps a bad index from reading outside the array.
bool Input::GetMouseButton(int b) const { return b >= 0 && b < kButtons && _buttons[b]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kButtons && _pressed[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kButtons && _released[b]; }

}  // namespace engine
