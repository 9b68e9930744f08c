#pragma once
// The components of the placeholder start scene that proves the frame loop until the game's own
// scenes take its place.
#include <string>

#include "platform/engine/Component.h"

namespace app {

// Prints each lifecycle call of its object once ("<name>: Awake", ...).
class LifecycleLogger : public engine::Component {
public:
    std::string label;
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }

private:
    void Say(const char* what);
    bool _updated = false, _fixed = false, _late = false;
};

// Asks the application to quit after `seconds` of game time.
class QuitAfter : public engine::Component {
public:
    float seconds = 1;
    void Update() override;
};

void RegisterStartSceneTypes();

}  // namespace app
