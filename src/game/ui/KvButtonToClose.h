#pragma once
// Closes a screen or pop-up: quits it (or kills it) through the object provider. The close waits for
// the end of the frame so the click that caused it finishes on a live screen.
#include "game/ui/KvButtonToAction.h"

class KvButtonToClose : public KvButtonToAction {
  public:
    engine::Handle<engine::GameObject> parentObj;
    bool closeAndDestroy = false;
    bool ignoreWaitEndOfFrame = false;

    void ButtonAct() override;

  private:
    void Close();
    engine::Routine CloseAtEndOfFrame();
};
