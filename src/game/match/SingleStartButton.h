#pragma once
// A button that begins a single match of one mode: the match setup the entry screens make, then
// "START" to the application graph, which opens the mode's match scene.
#include "game/catalog/KvGameMode.h"
#include "game/ui/KvButtonToAction.h"

class SingleStartButton : public KvButtonToAction {
  public:
    KvGameMode gameMode = KvGameMode::Freekick;

    void ButtonAct() override;
};
