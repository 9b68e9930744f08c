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

}  // namespace

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform()->Parent(); t; t = t->Parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::RootCanvasConst() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->Parent(); t; t = t->Parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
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
    if (_scalerVersion != StructureVersion()) {
        _scaler = GetComponent<CanvasScaler>();
        _scalerVersion = StructureVersion();
    }
    return _scaler;
}

RectTransform* Canvas::OwnRect() {
    if (!_rect || _rectVersion != StructureVersion()) {
        _rect = RectTransform::Of(gameObject());
        _rectVersion = StructureVersion();
    }
    return _rect;
}

void Canvas::Refresh() {
    RectTransform* rt = OwnRect();
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) {
        rt->SetDriven(false);
        return;
    }
    const float scale = ScaleFactor();
    const Rect pixels = PixelRect();
    rt->SetDriven(true);
    Place(scale, pixels);
    rt->SetDrivenSize(pixels.Size() / scale);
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
