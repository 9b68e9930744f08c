/*
 * Translates SDL mouse, finger and key events into calls on the engine's input, converting
 * positions on the way. Mouse and fingers share one set of touch ids: _mouseTouch marks id 0 as
 * held by the left button, _fingerPositions holds the ids taken by fingers, and each side checks
 * the other before it claims an id. Both conversions scale by the sizes last given to SetViewport,
 * so these must follow the window.
 */
#include "app/desktop/SdlInput.h"

#include <algorithm>

namespace desktop {

namespace {
// The left button is the pointer; the others only show as mouse buttons (1 right, 2 middle).
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void KeyChange(engine::Input& input, engine::Key key, bool down) {
    if (down)
        input.KeyDown(key);
    else
        input.KeyUp(key);
}
}  // namespace

// Sizes are raised to at least 1, so a window that reports 0 cannot cause a division by zero in
// ToEngine or ToWindow.
void SdlInput::SetViewport(int windowW, int windowH, int pixelW, int pixelH) {
    _windowW = std::max(1, windowW);
    _windowH = std::max(1, windowH);
    _pixelW = std::max(1, pixelW);
    _pixelH = std::max(1, pixelH);
}

// Scales to pixels and flips the y axis. With a 1280 × 720 window on a 2560 × 1440 drawable,
// window point (100, 20) becomes (200, 1400): 720 - 20 is 700, times 2.
engine::Vec2 SdlInput::ToEngine(float windowX, float windowY) const {
    const float sx = static_cast<float>(_pixelW) / static_cast<float>(_windowW);
    const float sy = static_cast<float>(_pixelH) / static_cast<float>(_windowH);
    return {windowX * sx, (static_cast<float>(_windowH) - windowY) * sy};
}

// Undoes ToEngine by dividing the scale out before flipping: with the same sizes (200, 1400) goes
// back to (100, 20).
engine::Vec2 SdlInput::ToWindow(engine::Vec2 p) const {
    const float sx = static_cast<float>(_pixelW) / static_cast<float>(_windowW);
    const float sy = static_cast<float>(_pixelH) / static_cast<float>(_windowH);
    return {p.x / sx, static_cast<float>(_windowH) - p.y / sy};
}

// A known finger keeps its id. For a new one only _fingers is filled in here, while the search
// looks at _fingerPositions, so the caller must store a position under the returned id before the
// next finger asks. With ids 0 and 2 taken, a new finger gets 1.
int SdlInput::FingerSlot(SDL_FingerID finger) {
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    // The lowest id neither another finger nor the mouse holds, so the first finger is touch 0.
    for (int id = 0;; ++id) {
        if (id == 0 && _mouseTouch) continue;
        if (_fingerPositions.count(id)) continue;
        _fingers[finger] = id;
        return id;
    }
}

// True also covers input events that are deliberately dropped, such as extra mouse buttons or key
// repeats; it does not mean that `input` was changed.
bool SdlInput::Handle(const SDL_Event& e, engine::Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also send mouse events made up from the fingers; the fingers count.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = EngineButton(e.button.button);
            if (button < 0) return true;
            const engine::Vec2 pos = ToEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down)
                input.MouseDown(button, pos);
            else
                input.MouseUp(button, pos);
            if (button == 0) {
                // If a finger already holds touch 0, the press stays a plain mouse button and
                // starts no touch. The release below then ends no touch either, as _mouseTouch was
                // not set.
                if (down && !_mouseTouch && !_fingerPositions.count(0)) {
                    _mouseTouch = true;
                    input.TouchDown(0, pos);
                } else if (!down && _mouseTouch) {
                    _mouseTouch = false;
                    input.TouchUp(0, pos);
                }
                _mouseTouchPos = pos;
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            const engine::Vec2 pos = ToEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.MouseMove(pos);
            // A motion event that leaves the position unchanged sends no touch move.
            if (_mouseTouch && pos != _mouseTouchPos) {
                input.TouchMove(0, pos);
                _mouseTouchPos = pos;
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window.
            const engine::Vec2 pos = ToEngine(e.tfinger.x * static_cast<float>(_windowW),
                                              e.tfinger.y * static_cast<float>(_windowH));
            if (e.type == SDL_FINGERDOWN) {
                const int id = FingerSlot(e.tfinger.fingerId);
                // Storing the position is also what marks the id as taken for FingerSlot.
                _fingerPositions[id] = pos;
                input.TouchDown(id, pos);
                return true;
            }
            auto it = _fingers.find(e.tfinger.fingerId);
            if (it == _fingers.end()) return true;  // a finger that went down before the window saw it
            const int id = it->second;
            if (e.type == SDL_FINGERMOTION) {
                _fingerPositions[id] = pos;
                input.TouchMove(id, pos);
            } else {
                // The touch ends before its entries go, which frees the id for the next finger.
                input.TouchUp(id, pos);
                _fingerPositions.erase(id);
                _fingers.erase(it);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; dropping the repeats gives the engine one KeyDown
            // per press.
            if (e.key.repeat) return true;
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_BACKSPACE:
                    KeyChange(input, engine::Key::Backspace, down);
                    KeyChange(input, engine::Key::Escape, down);  // the back key, as on a phone
                    break;
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_AC_BACK: KeyChange(input, engine::Key::Escape, down); break;
                case SDL_SCANCODE_SPACE: KeyChange(input, engine::Key::Space, down); break;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER: KeyChange(input, engine::Key::Return, down); break;
                case SDL_SCANCODE_LEFT: KeyChange(input, engine::Key::Left, down); break;
                case SDL_SCANCODE_RIGHT: KeyChange(input, engine::Key::Right, down); break;
                case SDL_SCANCODE_UP: KeyChange(input, engine::Key::Up, down); break;
                case SDL_SCANCODE_DOWN: KeyChange(input, engine::Key::Down, down); break;
                default: break;
            }
            return true;
        }
        default: return false;
    }
}

// Fingers and the mouse end at their last known positions, since there is no event to take one
// from. With the maps emptied, a late finger-up finds no entry and is ignored, and a late left
// release sends no second TouchUp.
void SdlInput::CancelAll(engine::Input& input) {
    if (_mouseTouch) {
        input.TouchUp(0, _mouseTouchPos, true);
        input.MouseUp(0, _mouseTouchPos);
        _mouseTouch = false;
    }
    for (const auto& [id, pos] : _fingerPositions) input.TouchUp(id, pos, true);
    _fingerPositions.clear();
    _fingers.clear();
}

}  // namespace desktop
