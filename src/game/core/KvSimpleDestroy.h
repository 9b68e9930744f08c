#pragma once
// Closes its object a while after it was shown: switches it off, or kills it through the object
// provider (so a KvObject closes the way it likes).
#include "platform/engine/Component.h"

class KvSimpleDestroy : public engine::Component {
  public:
    float destroyTime = 0;         // seconds after enabling (or Init)
    bool disableObject = false;    // deactivate instead of killing
    bool ignoreTimeScale = false;  // count real time instead of game time
    float startTime = 0;
    bool isCompleted = false;

    void OnEnable() override;
    void Update() override;
    // Restarts the count with new settings.
    void Init(float destroyTime, bool disableObject, bool ignoreTimeScale);
    void Quit();

  private:
    float Now() const;
};
