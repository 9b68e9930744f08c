#include "platform/ui/UIRaycast.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Scene, then sibling index at every level down to the object.
std::vector<int> HierarchyPath(const GameObject* go) {
    std::vector<int> path;
    for (const Transform* t = go->transform(); t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    int scene = -1;
    const auto& scenes = Engine::Current().LoadedScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == go->GetScene()) scene = static_cast<int>(i);
    path.push_back(scene);
    std::reverse(path.begin(), path.end());
    return path;
}

bool SortsOnItsOwn(const Canvas* c) {
    return c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->overrideSorting);
}

// Overlay canvases come after everything drawn through a camera.
int Layer(Canvas* c) {
    const Canvas* root = c->RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return 1;
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !ResolveCamera(root->worldCamera.Get()))
        return 1;
    return 0;
}

// The graphics a sorting canvas draws, and the nested canvases met on the way with the one thing
// about them the hierarchy does not tell: whether they sort on their own.
struct CanvasUnit {
    const Canvas* unit = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<std::pair<const Canvas*, bool>> nested;

    bool NestedUnchanged() const {
        return std::all_of(nested.begin(), nested.end(),
                           [](const auto& n) { return n.first->overrideSorting == n.second; });
    }
};

void Collect(const GameObject* go, CanvasUnit& u) {
    if (!go->ActiveInHierarchy()) return;
    if (const Canvas* c = go->GetComponent<Canvas>(); c && c != u.unit) {
        u.nested.emplace_back(c, c->overrideSorting);
        if (!c->Enabled() || SortsOnItsOwn(c)) return;
    }
    for (const auto& comp : go->Components())
        if (Graphic* g = ComponentCast<Graphic>(comp.get()); g && g->Alive() && g->IsActiveAndEnabled())
            u.graphics.push_back(g);
    for (const Transform* child : go->transform()->Children()) Collect(child->gameObject(), u);
}

// The pointer walks every canvas tree every frame, and the trees change far less often than that:
// what a canvas draws is kept until an object or component comes, goes, moves in the hierarchy or
// is switched on or off (StructureVersion), or a nested canvas starts or stops sorting on its own.
const std::vector<Graphic*>& GraphicsOf(const Canvas* unit) {
    struct Cache {
        uint64_t engineId = 0, version = 0;
        std::vector<std::unique_ptr<CanvasUnit>> units;
    };
    static Cache cache;
    const uint64_t engineId = Engine::Current().Id();
    if (cache.engineId != engineId || cache.version != StructureVersion()) {
        cache.engineId = engineId;
        cache.version = StructureVersion();
        cache.units.clear();  // the canvases kept may be gone
    }
    CanvasUnit* u = nullptr;
    for (auto& entry : cache.units)
        if (entry->unit == unit) u = entry.get();
    if (u && u->NestedUnchanged()) return u->graphics;
    if (!u) {
        cache.units.push_back(std::make_unique<CanvasUnit>());
        u = cache.units.back().get();
        u->unit = unit;
    }
    u->graphics.clear();
    u->nested.clear();
    Collect(unit->gameObject(), *u);
    return u->graphics;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return graphic ? graphic->gameObject() : nullptr;
}

namespace {

std::vector<Canvas*> SortCanvases(const std::vector<Canvas*>& canvases) {
    // The hierarchy path is only the last tie-break, and building it walks every sibling list up to
    // the scene: it is made only for canvases that tie on layer and sorting order.
    struct Entry {
        Canvas* canvas;
        int layer;
        mutable std::vector<int> path;
        const std::vector<int>& Path() const {
            if (path.empty()) path = HierarchyPath(canvas->gameObject());
            return path;
        }
    };
    std::vector<Entry> entries;
    for (Canvas* c : canvases)
        if (SortsOnItsOwn(c)) entries.push_back({c, Layer(c), {}});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.Path() < b.Path();
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

// The pointer asks for the canvas order every frame and it changes far less often: it is sorted
// again when a component or object comes, goes, moves or is switched (StructureVersion), or when
// one of the things the order rests on that the hierarchy does not tell changed: a canvas's sorting
// order, whether it overrides the sorting, and the layer of each sorting canvas (its root's render
// mode and camera).
const std::vector<Canvas*>& CachedSortedCanvases() {
    struct Seen {
        Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
    };
    struct Cache {
        uint64_t engineId = 0, version = 0;
        std::vector<Seen> seen;
        std::vector<Canvas*> sorted;
        std::vector<int> layers;
    };
    static Cache cache;
    const Engine& e = Engine::Current();
    bool valid = cache.engineId == e.Id() && cache.version == StructureVersion();
    for (size_t i = 0; valid && i < cache.seen.size(); ++i) {
        const Seen& s = cache.seen[i];
        valid = Engine::Findable(s.canvas, false) && s.canvas->sortingOrder == s.sortingOrder &&
                s.canvas->overrideSorting == s.overrideSorting;
    }
    for (size_t i = 0; valid && i < cache.sorted.size(); ++i) valid = Layer(cache.sorted[i]) == cache.layers[i];
    if (valid) return cache.sorted;
    cache.engineId = e.Id();
    cache.version = StructureVersion();
    const std::vector<Canvas*> canvases = e.FindObjectsOfType<Canvas>();
    cache.seen.clear();
    for (Canvas* c : canvases) cache.seen.push_back({c, c->sortingOrder, c->overrideSorting});
    cache.sorted = SortCanvases(canvases);
    cache.layers.clear();
    for (Canvas* c : cache.sorted) cache.layers.push_back(Layer(c));
    return cache.sorted;
}

}  // namespace

std::vector<Canvas*> SortedCanvases() {
    return CachedSortedCanvases();
}

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* c : CachedSortedCanvases()) {
        const auto& graphics = GraphicsOf(c);
        out.insert(out.end(), graphics.begin(), graphics.end());
    }
    return out;
}

bool IsHitBy(const Graphic& g, Vec2 screen) {
    if (!g.raycastTarget || !g.IsActiveAndEnabled()) return false;
    const GameObject* go = g.gameObject();
    if (!CanvasGroup::BlocksRaycastsAt(go)) return false;
    const RectTransform* rt = RectTransform::Find(go);
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screen, local)) return false;
    return rt->GetRect().Contains(local) && g.HitsLocalPoint(local) && PassesMasks(go, screen);
}

namespace {

// IsHitBy for the graphics of one sorting canvas at once, right after the canvases were refreshed:
// they share the root canvas and so the pointer's point in its plane.
struct UnitHitTest {
    Vec2 screen;
    const Canvas* root = nullptr;
    Vec2 canvasPoint{0};

    UnitHitTest(Canvas* unit, Vec2 s) : screen(s) {
        Canvas* r = unit->RootCanvas();
        if (!r->IsScreenSpace()) return;
        root = r;
        canvasPoint = r->ScreenToCanvas(s);
    }

    bool Hits(const Graphic& g) const {
        if (!root) return IsHitBy(g, screen);
        if (!g.raycastTarget || !g.IsActiveAndEnabled()) return false;
        const GameObject* go = g.gameObject();
        if (!CanvasGroup::BlocksRaycastsAt(go)) return false;
        const RectTransform* rt = RectTransform::Find(go);
        Vec2 local;
        if (!rt || !rt->CanvasPointToLocalPoint(*root, canvasPoint, local)) return false;
        return rt->GetRect().Contains(local) && g.HitsLocalPoint(local) && PassesMasks(go, screen);
    }
};

}  // namespace

std::vector<RaycastHit> RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> hits;
    if (!Engine::TryCurrent()) return hits;
    Canvas::ForceUpdateCanvases();
    const auto& canvases = CachedSortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const UnitHitTest test(*it, screen);
        const auto& graphics = GraphicsOf(*it);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (test.Hits(**g)) hits.push_back({*g, *it});
    }
    return hits;
}

// The same walk as RaycastAll, stopping at the first hit: the pointer asks this every frame.
GameObject* RaycastTop(Vec2 screen) {
    if (!Engine::TryCurrent()) return nullptr;
    Canvas::ForceUpdateCanvases();
    const auto& canvases = CachedSortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const UnitHitTest test(*it, screen);
        const auto& graphics = GraphicsOf(*it);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (test.Hits(**g)) return (*g)->gameObject();
    }
    return nullptr;
}

bool IsPointerOverUI(Vec2 screen) {
    return RaycastTop(screen) != nullptr;
}

}  // namespace engine::ui
