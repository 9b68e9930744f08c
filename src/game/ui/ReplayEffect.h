#pragma once
// Effects placed on scene objects play when their object is switched on, so replaying one is
// switching it off and on again.
#include "platform/engine/GameObject.h"

inline void ReplayEffect(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->SetActive(true);
}
