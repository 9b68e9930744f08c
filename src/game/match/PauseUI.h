#pragma once
// A pause screen: while it is shown the game clock stands and the back key leaves the exit dialogue
// alone.
#include "platform/engine/Component.h"

class PauseUI : public engine::Component {
  public:
    // Raise the controller's flag again every frame, for screens shown over ones that clear it.
    bool setExitFlagEveryUpdate = false;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

// The pause screen of a match: its button leaves the match for the menus.
class PauseInGameUI : public PauseUI {
  public:
    // Back to the mission screen after a mission match, else to the main menu.
    void ButtonAct_BackToMain();
};
