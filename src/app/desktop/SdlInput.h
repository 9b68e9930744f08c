#pragma once
// Turns the window's SDL events into the engine's input: the left mouse button is a single touch
// (finger 0) as well as mouse button 0, real fingers become touches with small stable ids, and
// Escape, Backspace and the Android back key all count as the back key.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace desktop {

class SdlInput {
  public:
    // Window size in SDL's coordinates and the drawable (pixel) size the engine sees; they differ
    // on high-density displays.
    void SetViewport(int windowW, int windowH, int pixelW, int pixelH);

    // Feeds one event to `input`; false when the event is not an input event.
    bool Handle(const SDL_Event& event, engine::Input& input);
    // Ends every touch in progress as canceled (the window lost focus mid-swipe), so that no
    // finger stays down while the game is away.
    void CancelAll(engine::Input& input);

    // Engine pixels (from the bottom-left) of a point in window coordinates (from the top-left).
    engine::Vec2 ToEngine(float windowX, float windowY) const;
    // The other way, for scripted input sent through the window's event queue.
    engine::Vec2 ToWindow(engine::Vec2 enginePos) const;

    bool MouseTouchDown() const { return _mouseTouch; }
    int FingerCount() const { return static_cast<int>(_fingers.size()); }

  private:
    int FingerSlot(SDL_FingerID finger);

    int _windowW = 1280, _windowH = 720, _pixelW = 1280, _pixelH = 720;
    bool _mouseTouch = false;  // the left button holds touch 0
    engine::Vec2 _mouseTouchPos{0};
    std::map<SDL_FingerID, int> _fingers;          // SDL finger -> engine touch id
    std::map<int, engine::Vec2> _fingerPositions;  // engine touch id -> last position
};

}  // namespace desktop
