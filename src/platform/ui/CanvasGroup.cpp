#include "platform/ui/CanvasGroup.h"

namespace engine::ui {
namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents; stops early when
// `visit` returns false.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        // Walked for every pointer hit test: the components are read in place, not copied out.
        for (const auto& c : t->gameObject()->Components()) {
            const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->Alive() || !g->Enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
