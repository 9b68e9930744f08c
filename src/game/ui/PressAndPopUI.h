#pragma once
// Shows an object only while a button is held (a help card, a preview), bound to the button's press
// and release.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class PressAndPopUI : public engine::Component {
  public:
    engine::Handle<engine::GameObject> targetObj;

    void OnEnable() override { PointUp(); }
    void PointDown() { SetShown(true); }
    void PointUp() { SetShown(false); }

  private:
    void SetShown(bool shown) {
        if (targetObj) targetObj->SetActive(shown);
    }
};
