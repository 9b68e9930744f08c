#pragma once
// Fades, disables or lets clicks through a whole subtree at once (a screen fading out, a panel
// that must not take input while it animates).
#include "platform/engine/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // groups above this one stop counting

    // What the enabled groups at and above an object add up to.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);
};

}  // namespace engine::ui
