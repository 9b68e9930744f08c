#pragma once
// Pointer, touch and key state for one frame, fed by a driver (the desktop window, the headless
// driver, tests) and read by the game.
#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels from the bottom-left corner of the screen
    Vec2 deltaPosition{0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Backspace, Space, Return, Left, Right, Up, Down, Count };

class Input {
public:
    // --- Driver side: called between frames; the changes show in the next frame.
    void TouchDown(int fingerId, Vec2 pos);
    void TouchMove(int fingerId, Vec2 pos);
    void TouchUp(int fingerId, Vec2 pos, bool canceled = false);
    void MouseDown(int button, Vec2 pos);
    void MouseMove(Vec2 pos);
    void MouseUp(int button, Vec2 pos);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Answers "is the pointer over a UI element" (set by the UI layer).
    void SetPointerOverUIQuery(std::function<bool(Vec2)> query) { _overUI = std::move(query); }

    // Engine side: turns the events queued since the last frame into this frame's state.
    void BeginFrame();

    // --- Game side.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return _touches; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 MousePosition() const { return _mouse; }
    bool GetKey(Key key) const { return _keys[static_cast<int>(key)]; }
    bool GetKeyDown(Key key) const { return _keysDown[static_cast<int>(key)]; }
    bool GetKeyUp(Key key) const { return _keysUp[static_cast<int>(key)]; }
    // The back key of a phone: Escape on a desktop.
    bool BackKeyDown() const { return GetKeyDown(Key::Escape); }
    bool IsPointerOverUI() const { return _overUI && _overUI(_mouse); }
    bool IsPointerOverUI(Vec2 pos) const { return _overUI && _overUI(pos); }

private:
    struct TouchEvent {
        int fingerId;
        Vec2 pos;
        TouchPhase phase;
    };
    static constexpr int kButtons = 3;
    static constexpr int kKeys = static_cast<int>(Key::Count);

    std::vector<TouchEvent> _pendingTouches;
    std::vector<Touch> _touches;
    Vec2 _mouse{0}, _pendingMouse{0};
    bool _buttons[kButtons] = {}, _pendingButtons[kButtons] = {};
    bool _pressed[kButtons] = {}, _released[kButtons] = {};        // this frame
    bool _pendingPressed[kButtons] = {}, _pendingReleased[kButtons] = {};
    bool _keys[kKeys] = {}, _keysDown[kKeys] = {}, _keysUp[kKeys] = {};
    bool _pendingKeys[kKeys] = {}, _pendingKeysDown[kKeys] = {}, _pendingKeysUp[kKeys] = {};
    std::function<bool(Vec2)> _overUI;
};

}  // namespace engine
