#pragma once
// In each match scene: loads the stadium behind the match (the league's own in a versus match),
// applies its render settings and tells the match controller the background is in.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

class LoadBgSceneAdd : public engine::Component {
  public:
    std::string sceneName;        // background of Single and Mission matches
    std::string loadedSceneName;  // the background asked for

    // Only in a started run with the profile owner present.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The background of the current match: the league's scene in Vs style, else sceneName.
    std::string BackgroundSceneName() const;

  private:
    void OnSceneLoaded(engine::Scene& scene);
    void Unsubscribe();
    engine::HookId _sceneLoadedHook = 0;
};
