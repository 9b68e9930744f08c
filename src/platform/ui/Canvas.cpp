#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

}  // namespace

bool Canvas::IsRootCanvas() const {
    return RootCanvasConst() == this;
}

const Canvas* Canvas::RootCanvasConst() const {
    if (!transform()->Parent()) return this;  // most canvases sit at the top of their tree
    if (_root && _rootVersion == StructureVersion()) return _root;
    const Canvas* root = this;
    for (const Transform* t = transform()->Parent(); t; t = t->Parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    _root = root;
    _rootVersion = StructureVersion();
    return root;
}

Canvas* Canvas::RootCanvas() {
    return const_cast<Canvas*>(RootCanvasConst());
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

namespace {

// What of a scaler goes into its scale, in one comparable row.
void ScalerSettings(const CanvasScaler* s, float (&out)[7]) {
    if (!s) {
        std::fill(std::begin(out), std::end(out), 0.f);
        return;
    }
    out[0] = static_cast<float>(s->uiScaleMode);
    out[1] = s->scaleFactor;
    out[2] = s->referenceResolution.x;
    out[3] = s->referenceResolution.y;
    out[4] = static_cast<float>(s->screenMatchMode);
    out[5] = s->matchWidthOrHeight;
    out[6] = 1;
}

}  // namespace

bool Canvas::StillPlaced() const {
    const Placed& p = _placed;
    if (!p.rect || p.seenVersion != transform()->SubtreeVersion() || renderMode != RenderMode::ScreenSpaceOverlay ||
        transform()->Parent())
        return false;
    const Engine& e = Engine::Current();
    if (e.ScreenWidth() != p.screenW || e.ScreenHeight() != p.screenH) return false;
    float settings[7];
    ScalerSettings(p.scaler, settings);
    // Bitwise, as the scaler's own memo compares: a setting that changed at all is worked out again.
    if (!std::equal(std::begin(settings), std::end(settings), std::begin(p.scalerSettings))) return false;
    return p.rect->_driven && p.rect->_sizeDelta == p.size && transform()->WorldVersion() == p.worldVersion;
}

void Canvas::NotePlaced(RectTransform* rt, float scale, const Rect& pixels) {
    // Read clean, so that any later write to the pose shows in its version.
    transform()->LocalToWorldMatrix();
    const Engine& e = Engine::Current();
    _placed.rect = rt;
    _placed.scale = scale;
    _placed.pixels = pixels;
    _placed.size = rt->_sizeDelta;
    _placed.worldVersion = transform()->WorldVersion();
    _placed.screenW = e.ScreenWidth();
    _placed.screenH = e.ScreenHeight();
    _placed.scaler = Scaler();
    _placed.seenVersion = transform()->SubtreeVersion();
    ScalerSettings(_placed.scaler, _placed.scalerSettings);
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
    // kept until a component or object comes, goes or moves (StructureVersion), and whether each
    // still counts is asked again as a search would.
    struct Cache {
        uint64_t engineId = 0, version = 0;
        std::vector<Canvas*> canvases;
    };
    static Cache cache;
    if (cache.engineId != e->Id() || cache.version != StructureVersion()) {
        cache.engineId = e->Id();
        cache.version = StructureVersion();
        cache.canvases = e->FindObjectsOfType<Canvas>(true);
    }
    // A refresh may give a canvas its rect (a new component): the list read here stays as it was.
    const size_t n = cache.canvases.size();
    for (size_t i = 0; i < n; ++i) {
        Canvas* c = cache.canvases[i];
        if (Engine::Findable(c, true) && c->IsRootCanvas()) c->Refresh();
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
