/*
 * Walks up from an object's parent and rejects a screen point as soon as one enabled mask's rect
 * excludes it.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

bool PassesMasks(const GameObject* go, Vec2 screen) {
    for (const Transform* t = go->transform()->Parent(); t; t = t->Parent()) {
        const GameObject* a = t->gameObject();
        const auto* m = a->GetComponent<Mask>();
        const auto* r = a->GetComponent<RectMask2D>();
        const bool clips = (m && m->Enabled()) || (r && r->Enabled());
        if (!clips) continue;
        const RectTransform* rt = RectTransform::Find(a);
        // A mask without a RectTransform has no rect to test and lets the point through.
        if (rt && !rt->ContainsScreenPoint(screen)) return false;
    }
    return true;
}

}  // namespace engine::ui
