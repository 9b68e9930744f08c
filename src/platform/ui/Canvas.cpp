#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool Near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f)));
}

uint64_t NextPlacementVersion() {
    static uint64_t last = 0;
    return ++last;
}

// Every canvas alive, in the order made. Never freed, so that canvases outliving static
// destruction (an engine held in a static) still find it.
std::vector<Canvas*>& Made() {
    static auto* made = new std::vector<Canvas*>;
    return *made;
}

}  // namespace

Canvas::Canvas() {
    if (const Engine* e = Engine::TryCurrent()) _engineId = e->Id();
    Made().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Made(), this);
}

void Canvas::All(std::vector<Canvas*>& out) {
    out.clear();
    const Engine* e = Engine::TryCurrent();
    if (!e) return;
    for (Canvas* c : Made())
        if (c->_engineId == e->Id() && c->gameObject() && Engine::Findable(c, true)) out.push_back(c);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    All(out);
    return out;
}

const Canvas* Canvas::RootCanvasAbove() const {
    if (_root && _rootVersion == StructureVersion()) return _root;
    const Canvas* root = this;
    for (const Transform* t = transform()->Parent(); t; t = t->Parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    _root = root;
    _rootVersion = StructureVersion();
    return root;
}

Rect Canvas::PixelRect() const {
    const Canvas* root = RootCanvasConst();
    if (root->renderMode == RenderMode::ScreenSpaceCamera)
        if (auto view = ResolveCamera(root->worldCamera.Get())) return view->pixelRect;
    const Engine& e = Engine::Current();
    return {0, 0, static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight())};
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvasConst();
    if (root->renderMode == RenderMode::WorldSpace) return 1;
    const CanvasScaler* scaler = root->Scaler();
    return scaler ? scaler->ComputeScale(root->PixelRect().Size()) : 1;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    return PixelRect().Center() + p * ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return (screen - PixelRect().Center()) / ScaleFactor();
}

const CanvasScaler* Canvas::Scaler() const {
    if (_scalerVersion != transform()->SubtreeVersion()) {
        _scaler = GetComponent<CanvasScaler>();
        _scalerVersion = transform()->SubtreeVersion();
    }
    return _scaler;
}

RectTransform* Canvas::OwnRect() {
    if (!_rect || _rectVersion != transform()->SubtreeVersion()) {
        _rect = RectTransform::Of(gameObject());
        _rectVersion = transform()->SubtreeVersion();
    }
    return _rect;
}

bool Canvas::StillPlaced() const {
    const Placed& p = _placed;
    if (!p.rect || renderMode != RenderMode::ScreenSpaceOverlay || transform()->Parent() ||
        p.seenVersion != transform()->SubtreeVersion())
        return false;
    const Engine& e = Engine::Current();
    if (e.ScreenWidth() != p.screenW || e.ScreenHeight() != p.screenH) return false;
    // As the scaler's own memo compares: a setting that changed at all is worked out again.
    if (const CanvasScaler* sc = p.scaler;
        sc && !(sc->uiScaleMode == p.scalerMode && sc->screenMatchMode == p.matchMode &&
                sc->scaleFactor == p.scalerFactor && sc->matchWidthOrHeight == p.matchBlend &&
                sc->referenceResolution == p.reference))
        return false;
    return p.rect->_driven && p.rect->_sizeDelta == p.size && transform()->WorldVersion() == p.worldVersion;
}

void Canvas::NotePlaced(RectTransform* rt, float scale, const Rect& pixels) {
    // Read clean, so that any later write to the pose shows in its version.
    transform()->LocalToWorldMatrix();
    const Engine& e = Engine::Current();
    Placed& p = _placed;
    p.rect = rt;
    p.scale = scale;
    p.pixels = pixels;
    p.size = rt->_sizeDelta;
    p.worldVersion = transform()->WorldVersion();
    p.screenW = e.ScreenWidth();
    p.screenH = e.ScreenHeight();
    p.scaler = Scaler();
    p.seenVersion = transform()->SubtreeVersion();
    if (const CanvasScaler* sc = p.scaler) {
        p.scalerMode = sc->uiScaleMode;
        p.matchMode = sc->screenMatchMode;
        p.scalerFactor = sc->scaleFactor;
        p.matchBlend = sc->matchWidthOrHeight;
        p.reference = sc->referenceResolution;
    }
}

void Canvas::Refresh() {
    // The pointers and the frame update refresh every canvas several times a frame.
    if (StillPlaced()) return;
    RectTransform* rt = OwnRect();
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) {
        rt->SetDriven(false);
        _placed.rect = nullptr;
        _placementVersion = NextPlacementVersion();
        return;
    }
    const float scale = ScaleFactor();
    const Rect pixels = PixelRect();
    const bool overlay = renderMode == RenderMode::ScreenSpaceOverlay;
    // Placing again from the same screen and scale onto a pose nobody has touched since (the
    // version is read with the pose clean, so any later write shows) would write nothing.
    const Placed& was = _placed;
    if (overlay && was.rect == rt && was.scale == scale && was.pixels == pixels && rt->_driven &&
        rt->_sizeDelta == was.size && transform()->WorldVersion() == was.worldVersion) {
        NotePlaced(rt, scale, pixels);
        return;
    }
    _placementVersion = NextPlacementVersion();
    rt->SetDriven(true);
    Place(scale, pixels);
    rt->SetDrivenSize(pixels.Size() / scale);
    if (!overlay) {
        _placed.rect = nullptr;
        return;
    }
    NotePlaced(rt, scale, pixels);
}

void Canvas::Place(float scale, const Rect& pixels) {
    Vec3 pos(pixels.Center(), 0);
    Quat rot(1, 0, 0, 0);
    float worldScale = scale;
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (auto view = ResolveCamera(worldCamera.Get())) {
            pos = view->position + view->Forward() * planeDistance;
            rot = view->rotation;
            worldScale = view->UnitsPerPixel(planeDistance) * scale;
        }
    Transform* t = transform();
    if (!t->Parent()) {
        if (!Near(t->LocalPosition(), pos)) t->SetLocalPosition(pos);
        if (std::abs(glm::dot(t->LocalRotation(), rot)) < 1 - 1e-7f) t->SetLocalRotation(rot);
        if (!Near(t->LocalScale(), Vec3(worldScale))) t->SetLocalScale(Vec3(worldScale));
        return;
    }
    if (!Near(t->Position(), pos)) t->SetPosition(pos);
    if (std::abs(glm::dot(t->Rotation(), rot)) < 1 - 1e-7f) t->SetRotation(rot);
    const Vec3 parentScale = t->Parent()->LossyScale();
    const Vec3 local(worldScale / parentScale.x, worldScale / parentScale.y, worldScale / parentScale.z);
    if (!Near(t->LocalScale(), local)) t->SetLocalScale(local);
}

void Canvas::ForceUpdateCanvases() {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    // Every pointer asks for this each frame, and canvases come and go far less often: the list is
    // kept until a component or object comes, goes or moves (StructureVersion). Each one in it is
    // found as a search would while that holds (a destroyed one would have changed it), and a
    // refresh destroys nothing.
    struct Cache {
        uint64_t engineId = 0, version = 0;
        std::vector<Canvas*> canvases;
    };
    static Cache cache;
    if (cache.engineId != e->Id() || cache.version != StructureVersion()) {
        cache.engineId = e->Id();
        cache.version = StructureVersion();
        All(cache.canvases);
    }
    // A refresh may give a canvas its rect (a new component): the list read here stays as it was.
    const size_t n = cache.canvases.size();
    for (size_t i = 0; i < n; ++i) {
        Canvas* c = cache.canvases[i];
        if (c->IsRootCanvas()) c->Refresh();
    }
}

void Canvas::Awake() {
    Refresh();
}
void Canvas::OnEnable() {
    Refresh();
}
void Canvas::LateUpdate() {
    Refresh();
}

void Canvas::OnDestroy() {
    if (RectTransform* rt = RectTransform::Find(gameObject())) rt->SetDriven(false);
}

}  // namespace engine::ui

namespace engine {

const std::vector<std::pair<std::string, ui::RenderMode>>* EnumNames<ui::RenderMode>::Get() {
    static const std::vector<std::pair<std::string, ui::RenderMode>> names = {
        {"ScreenSpaceOverlay", ui::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", ui::RenderMode::ScreenSpaceCamera},
        {"WorldSpace", ui::RenderMode::WorldSpace},
    };
    return &names;
}

}  // namespace engine
