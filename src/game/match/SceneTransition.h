#pragma once
// The cover shown while a scene changes: the scene-change action turns it on before a load and off
// once the new scene is in.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SceneTransition : public engine::Component {
  public:
    static SceneTransition* Instance() { return _instance.Get(); }

    engine::Handle<engine::GameObject> activeObj;  // the cover's visible part

    // The first one wins; a later copy removes its object.
    void Awake() override;
    // A scene starts uncovered.
    void Start() override;
    void OnDestroy() override;

    // Shows activeObj and the cover's own object; TurnOff hides both.
    void TurnOn();
    void TurnOff();

  private:
    static inline engine::Handle<SceneTransition> _instance;
};
