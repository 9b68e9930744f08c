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
    // A canvas group on the way up from a graphic, and how many levels up it sits.
    struct GroupAt {
        const CanvasGroup* group;
        int level;
    };
    const Canvas* unit = nullptr;
    uint64_t epoch = 0;  // new each time the unit is collected
    const Transform* tree = nullptr;  // the root of the unit's tree, and its SubtreeVersion then
    uint64_t treeVersion = 0;
    std::vector<Graphic*> graphics;
    std::vector<std::vector<GroupAt>> groups;  // per graphic, nearest first, as CanvasGroup walks them
    std::vector<std::pair<const Canvas*, bool>> nested;

    // CanvasGroup::BlocksRaycastsAt for graphic `i`, from the groups found with it.
    bool BlocksRaycasts(size_t i) const {
        bool ok = true;
        int stopAfter = -1;
        for (const GroupAt& at : groups[i]) {
            if (stopAfter >= 0 && at.level > stopAfter) break;
            if (!at.group->Enabled()) continue;
            ok = at.group->blocksRaycasts;
            if (!ok) return false;
            if (at.group->ignoreParentGroups) stopAfter = at.level;
        }
        return ok;
    }

    bool NestedUnchanged() const {
        return std::all_of(nested.begin(), nested.end(),
                           [](const auto& n) { return n.first->overrideSorting == n.second; });
    }
};

uint64_t NextEpoch() {
    static uint64_t last = 0;
    return ++last;
}

void Collect(const GameObject* go, CanvasUnit& u) {
    if (!go->ActiveInHierarchy()) return;
    if (const Canvas* c = go->GetComponent<Canvas>(); c && c != u.unit) {
        u.nested.emplace_back(c, c->overrideSorting);
        if (!c->Enabled() || SortsOnItsOwn(c)) return;
    }
    for (const auto& comp : go->Components())
        if (Graphic* g = ComponentCast<Graphic>(comp.get()); g && g->Alive() && g->IsActiveAndEnabled()) {
            u.graphics.push_back(g);
            auto& groups = u.groups.emplace_back();
            int level = 0;
            for (const Transform* t = go->transform(); t; t = t->Parent(), ++level)
                for (const auto& c : t->gameObject()->Components())
                    if (const CanvasGroup* group = ComponentCast<CanvasGroup>(c.get()); group && group->Alive())
                        groups.push_back({group, level});
        }
    for (const Transform* child : go->transform()->Children()) Collect(child->gameObject(), u);
}

// The pointer walks every canvas tree every frame, and the trees change far less often than that:
// what a canvas draws is kept until an object or component comes, goes, moves in the hierarchy or
// is switched on or off somewhere in its tree (the SubtreeVersion of the tree's root: the rest of
// the scenes, a course or a pool, changes all the time), or a nested canvas starts or stops
// sorting on its own.
struct UnitCache {
    uint64_t engineId = 0;
    std::vector<std::unique_ptr<CanvasUnit>> units;
};

UnitCache& TheUnitCache() {
    static UnitCache cache;
    return cache;
}

const Transform* TreeRoot(const Transform* t) {
    while (t->Parent()) t = t->Parent();
    return t;
}

// Whether what was collected for a live canvas still holds.
bool StillCurrent(const CanvasUnit& u) {
    return u.tree == TreeRoot(u.unit->transform()) && u.treeVersion == u.tree->SubtreeVersion() &&
           u.NestedUnchanged();
}

// Drops what was kept for canvases that no longer sort, some of which may be gone.
void KeepUnitsOf(const std::vector<Canvas*>& canvases) {
    std::erase_if(TheUnitCache().units, [&](const std::unique_ptr<CanvasUnit>& u) {
        return std::find(canvases.begin(), canvases.end(), u->unit) == canvases.end();
    });
}

const CanvasUnit& UnitOf(const Canvas* unit) {
    UnitCache& cache = TheUnitCache();
    const uint64_t engineId = Engine::Current().Id();
    if (cache.engineId != engineId) {
        cache.engineId = engineId;
        cache.units.clear();  // the canvases kept are gone
    }
    // A canvas met here is alive; one kept under the same address is another canvas only if its
    // tree changed since, which shows in the tree's version.
    CanvasUnit* u = nullptr;
    for (auto& entry : cache.units)
        if (entry->unit == unit) u = entry.get();
    if (u && StillCurrent(*u)) return *u;
    if (!u) {
        cache.units.push_back(std::make_unique<CanvasUnit>());
        u = cache.units.back().get();
        u->unit = unit;
    }
    u->tree = TreeRoot(unit->transform());
    u->treeVersion = u->tree->SubtreeVersion();
    u->epoch = NextEpoch();
    u->graphics.clear();
    u->groups.clear();
    u->nested.clear();
    Collect(unit->gameObject(), *u);
    return *u;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return graphic ? graphic->gameObject() : nullptr;
}

namespace {

void SortCanvases(const std::vector<Canvas*>& canvases, std::vector<Canvas*>& out) {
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
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.Path() < b.Path();
    };
    static std::vector<Entry> entries;  // kept for its room: this runs whenever anything changed
    entries.clear();
    for (Canvas* c : canvases)
        if (SortsOnItsOwn(c)) entries.push_back({c, Layer(c), {}});
    // A handful of canvases: a stable insertion sort, which needs no buffer of its own.
    for (size_t i = 1; i < entries.size(); ++i)
        for (size_t j = i; j > 0 && before(entries[j], entries[j - 1]); --j) std::swap(entries[j], entries[j - 1]);
    out.clear();
    for (auto& e : entries) out.push_back(e.canvas);
}

// The pointer asks for the canvas order every frame and it changes far less often: it is sorted
// again when a component or object comes, goes, moves or is switched (StructureVersion), or when
// one of the things the order rests on that the hierarchy does not tell changed: a canvas's sorting
// order, whether it overrides the sorting, and the layer of each sorting canvas (its root's render
// mode and camera). The epoch moves only when the order that comes out differs.
struct SortedCache {
    struct Seen {
        Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
    };
    uint64_t engineId = 0, version = 0;
    uint64_t epoch = 0;  // new each time the sorted list comes out different
    std::vector<Seen> seen;
    std::vector<Canvas*> sorted;
    std::vector<int> layers;
    std::vector<Canvas*> found, resorted;  // buffers for sorting again
};

SortedCache& TheSortedCache() {
    static SortedCache cache;
    return cache;
}

const std::vector<Canvas*>& CachedSortedCanvases() {
    SortedCache& cache = TheSortedCache();
    const Engine& e = Engine::Current();
    bool valid = cache.engineId == e.Id() && cache.version == StructureVersion();
    for (size_t i = 0; valid && i < cache.seen.size(); ++i) {
        const SortedCache::Seen& s = cache.seen[i];
        // Whether each is still found needs no asking: that changes only with the StructureVersion.
        valid = s.canvas->sortingOrder == s.sortingOrder && s.canvas->overrideSorting == s.overrideSorting;
    }
    for (size_t i = 0; valid && i < cache.sorted.size(); ++i) valid = Layer(cache.sorted[i]) == cache.layers[i];
    if (valid) return cache.sorted;
    const bool sameEngine = cache.engineId == e.Id();
    cache.engineId = e.Id();
    cache.version = StructureVersion();
    std::vector<Canvas*>& canvases = cache.found;
    Canvas::All(canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !c->IsActiveAndEnabled(); });
    cache.seen.clear();
    for (Canvas* c : canvases) cache.seen.push_back({c, c->sortingOrder, c->overrideSorting});
    SortCanvases(canvases, cache.resorted);
    if (!sameEngine || cache.resorted != cache.sorted) {
        cache.epoch = NextEpoch();
        std::swap(cache.sorted, cache.resorted);
        KeepUnitsOf(cache.sorted);
    }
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
        const auto& graphics = UnitOf(c).graphics;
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

    bool Hits(const CanvasUnit& unit, size_t i) const {
        const Graphic& g = *unit.graphics[i];
        if (!root) return IsHitBy(g, screen);
        if (!g.raycastTarget || !g.IsActiveAndEnabled()) return false;
        const GameObject* go = g.gameObject();
        if (!unit.BlocksRaycasts(i)) return false;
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
        const CanvasUnit& unit = UnitOf(*it);
        for (size_t i = unit.graphics.size(); i-- > 0;)
            if (test.Hits(unit, i)) hits.push_back({unit.graphics[i], *it});
    }
    return hits;
}

namespace {

// The same walk as RaycastAll, stopping at the first hit.
GameObject* WalkTop(const std::vector<Canvas*>& canvases, Vec2 screen) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const UnitHitTest test(*it, screen);
        const CanvasUnit& unit = UnitOf(*it);
        for (size_t i = unit.graphics.size(); i-- > 0;)
            if (test.Hits(unit, i)) return unit.graphics[i]->gameObject();
    }
    return nullptr;
}

// Every pointer asks what is under it every frame, and a pointer mostly rests over a UI that mostly
// stands still. The answers for the last few points are kept with everything a hit rests on, and
// given again while all of it holds: the canvas order, what each sorting canvas draws and every
// switch in its tree (UnitOf), the rects' shapes (LayoutVersion), where each root canvas
// is and its scale (PlacementVersion, its pose), and for each graphic whether it is a raycast
// target, its pose (its WorldVersion, which also moves with every parent and mask above it) and
// the switches of the canvas groups above it. Canvases not on the screen's overlay hit through a
// camera, which moves on its own: with one of them in the order nothing is kept.
class TopMemo {
  public:
    // The kept answer for `screen`; false when there is none or what it rests on changed.
    bool Find(const std::vector<Canvas*>& canvases, Vec2 screen, GameObject*& hit) {
        if (!Holds()) {
            Record(canvases);
            return false;
        }
        for (const Answer& a : _answers)
            if (a.screen == screen) {
                hit = a.hit;
                return true;
            }
        return false;
    }

    void Keep(Vec2 screen, GameObject* hit) {
        if (!_valid) return;
        if (_answers.size() == kAnswers) _answers.erase(_answers.begin());
        _answers.push_back({screen, hit});
    }

  private:
    static constexpr size_t kAnswers = 4;  // the mouse and the fingers a game asks about

    struct UnitSeen {
        const CanvasUnit* unit;  // kept by UnitOf while the canvas order holds
        uint64_t epoch;
        const Canvas* root;
        uint64_t placement, rootWorld;
    };
    struct GraphicSeen {
        const Graphic* graphic;
        const Transform* transform;
        uint64_t world;
        bool target;
    };
    struct GroupSeen {
        const CanvasGroup* group;
        bool blocks, ignoreParents;
    };
    struct Answer {
        Vec2 screen;
        GameObject* hit;
    };

    // The order and the units come first: while they hold, every object kept here is alive (its
    // canvas is still found, and nothing in its tree was destroyed).
    bool Holds() const {
        if (!_valid || Engine::Current().Id() != _engineId || LayoutVersion() != _layout ||
            TheSortedCache().epoch != _sortedEpoch)
            return false;
        for (const UnitSeen& u : _units)
            if (u.unit->epoch != u.epoch || !StillCurrent(*u.unit) || u.root->PlacementVersion() != u.placement ||
                u.root->transform()->WorldVersion() != u.rootWorld)
                return false;
        for (const GraphicSeen& g : _graphics)
            if (g.graphic->raycastTarget != g.target || (g.target && g.transform->WorldVersion() != g.world))
                return false;
        for (const GroupSeen& g : _groups)
            if (g.group->blocksRaycasts != g.blocks || g.group->ignoreParentGroups != g.ignoreParents)
                return false;
        return true;
    }

    void Record(const std::vector<Canvas*>& canvases) {
        _answers.clear();
        _units.clear();
        _graphics.clear();
        _groups.clear();
        _valid = false;
        for (Canvas* c : canvases) {
            const Canvas* root = c->RootCanvas();
            if (root->renderMode != RenderMode::ScreenSpaceOverlay) return;
            const CanvasUnit& unit = UnitOf(c);
            _units.push_back({&unit, unit.epoch, root, root->PlacementVersion(), root->transform()->WorldVersion()});
            for (size_t i = 0; i < unit.graphics.size(); ++i) {
                const Graphic* g = unit.graphics[i];
                _graphics.push_back({g, g->transform(), g->transform()->WorldVersion(), g->raycastTarget});
                for (const CanvasUnit::GroupAt& at : unit.groups[i])
                    _groups.push_back({at.group, at.group->blocksRaycasts, at.group->ignoreParentGroups});
            }
        }
        _engineId = Engine::Current().Id();
        _layout = LayoutVersion();
        _sortedEpoch = TheSortedCache().epoch;
        _valid = true;
    }

    bool _valid = false;
    uint64_t _engineId = 0, _layout = 0, _sortedEpoch = 0;
    std::vector<UnitSeen> _units;
    std::vector<GraphicSeen> _graphics;
    std::vector<GroupSeen> _groups;
    std::vector<Answer> _answers;
};

}  // namespace

GameObject* RaycastTop(Vec2 screen) {
    if (!Engine::TryCurrent()) return nullptr;
    Canvas::ForceUpdateCanvases();
    const auto& canvases = CachedSortedCanvases();
    static TopMemo memo;
    GameObject* hit = nullptr;
    if (memo.Find(canvases, screen, hit)) return hit;
    hit = WalkTop(canvases, screen);
    memo.Keep(screen, hit);
    return hit;
}

bool IsPointerOverUI(Vec2 screen) {
    return RaycastTop(screen) != nullptr;
}

}  // namespace engine::ui
