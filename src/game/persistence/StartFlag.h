#pragma once
// Tells whether the application came up through its start scene. Scenes can be opened on their own
// (from a tool, a test, or straight after a crash in the editor); components that need the profile,
// the catalogs or the settings check the flag and stay idle without it, instead of running half
// initialised.
#include "platform/engine/Component.h"

class StartFlag : public engine::Component {
  public:
    static bool isStart() { return _isStart; }

    // The first flag sets it; a second one (the start scene opened again) removes its own object.
    void Awake() override;
    void OnApplicationQuit() override;

    // Clears the flag without a quit, for tests that build the start scene more than once.
    static void Clear() { _isStart = false; }

  private:
    static inline bool _isStart = false;
};
