#include "game/dribble/DribbleCameraView.h"

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Frustum.h"
#include "platform/scene/Renderer.h"

namespace {

struct DribbleViewCache {
    uint64_t engineId = 0;
    int64_t frame = -1;
    bool hasCamera = false;
    engine::FrustumTest view;
    // Changes whenever the planes' normals do (never back to an earlier value): sums a box took
    // under the same number still hold.
    uint64_t normalsEpoch = 1;
    // What the planes were last worked out from: while the same camera stands where it stood
    // (its world version unchanged) with the same lens, the planes are those again.
    const engine::Camera* camera = nullptr;
    uint64_t cameraVersion = 0;
    DribbleCameraView::SlidingPlanes::Lens lens;
    DribbleCameraView::SlidingPlanes planes;
};

DribbleViewCache g_view;

[[gnu::noinline]] void RefreshView(DribbleViewCache& cache, uint64_t id, int64_t frame) {
    cache.engineId = id;
    cache.frame = frame;
    const engine::Camera* cam = engine::Camera::Main();
    cache.hasCamera = cam != nullptr;
    if (!cam) {
        cache.camera = nullptr;
        return;
    }
    const auto lens = DribbleCameraView::SlidingPlanes::Lens::Of(*cam);
    const engine::Transform* t = cam->transform();
    if (cam == cache.camera && t->WorldVersion() == cache.cameraVersion && lens.Same(cache.lens)) return;
    bool normalsKept = false;
    const engine::FrustumTest next(cache.planes.Of(*cam, normalsKept));
    if (!normalsKept && !next.SameNormals(cache.view)) ++cache.normalsEpoch;
    cache.view = next;
    cache.camera = cam;
    // Read after the planes: working out the camera's position leaves its transform clean, so any
    // later move of it or of a parent gives it a new version.
    cache.cameraVersion = t->WorldVersion();
    cache.lens = lens;
}

// Asked by every tile and block every frame: the frame is read off the engine at hand, and the view
// is worked out by the first to ask.
inline const DribbleViewCache& DribbleViewThisFrame() {
    DribbleViewCache& cache = g_view;
    const engine::Engine* e = engine::Engine::TryCurrent();
    const uint64_t id = e ? e->Id() : 0;
    const int64_t frame = e ? e->time().frameCount : engine::Time::FrameCount();
    if (cache.engineId != id || cache.frame != frame) RefreshView(cache, id, frame);
    return cache;
}

}  // namespace

namespace DribbleCameraView {

bool Sees(const engine::Renderer* render) {
    return render && Sees(render->WorldBounds());
}

bool Sees(const engine::Bounds& worldBounds) {
    const DribbleViewCache& view = DribbleViewThisFrame();
    return view.hasCamera && view.view.Sees(worldBounds);
}

void CachedBounds::Take(const engine::Renderer* render) {
    _local = render ? render->LocalBounds() : engine::Bounds();
    _from = nullptr;
    _sumsEpoch = 0;
}

void CachedBounds::Retake(const engine::Transform* t) const {
    _world = _local.Transformed(t->LocalToWorldMatrix());
    _from = t;
    _version = t->WorldVersion();  // read after the matrix: reading it leaves the transform clean
    _sumsEpoch = 0;
}

bool CachedBounds::SeenOn(const engine::Renderer* render) const {
    if (!render) return false;
    const engine::Transform* t = render->transform();
    if (t != _from || t->WorldVersion() != _version) Retake(t);
    const DribbleViewCache& view = DribbleViewThisFrame();
    if (!view.hasCamera) return false;
    // The camera follows the ball without turning, so the box's sums mostly outlive many frames.
    if (_sumsEpoch != view.normalsEpoch) {
        view.view.SumsOf(_world, _sums);
        _sumsEpoch = view.normalsEpoch;
    }
    return view.view.SeesSums(_sums);
}

SlidingPlanes::Lens SlidingPlanes::Lens::Of(const engine::Camera& cam) {
    Lens l;
    l.orthographic = cam.orthographic;
    l.fieldOfView = cam.fieldOfView;
    l.orthographicSize = cam.orthographicSize;
    l.nearClipPlane = cam.nearClipPlane;
    l.farClipPlane = cam.farClipPlane;
    l.aspect = cam.Aspect();
    return l;
}

bool SlidingPlanes::Lens::Same(const Lens& o) const {
    using engine::SameBits;
    return orthographic == o.orthographic && SameBits(fieldOfView, o.fieldOfView) &&
           SameBits(orthographicSize, o.orthographicSize) && SameBits(nearClipPlane, o.nearClipPlane) &&
           SameBits(farClipPlane, o.farClipPlane) && SameBits(aspect, o.aspect);
}

// A world rotation is made from the local rotations up the chain alone: the same chain with the
// same rotations gives the same bits.
bool SlidingPlanes::SameChain(const engine::Transform* t) const {
    int n = 0;
    for (; t; t = t->Parent(), ++n) {
        if (n >= _chain || t != _chainOf[n]) return false;
        if (!engine::SameBits(t->LocalRotation(), _chainRotation[n])) return false;
    }
    return n == _chain;
}

void SlidingPlanes::TakeChain(const engine::Transform* t) {
    int n = 0;
    for (const engine::Transform* p = t; p; p = p->Parent(), ++n) {
        if (n >= kMaxChain) {
            _chain = 0;  // too deep to keep: worked out in full every time
            return;
        }
        _chainOf[n] = p;
        _chainRotation[n] = p->LocalRotation();
    }
    _chain = n;
}

const engine::FrustumPlanes& SlidingPlanes::Of(const engine::Camera& cam, bool& normalsKept) {
    const Lens lens = Lens::Of(cam);
    const engine::Transform* t = cam.transform();
    // Only a perspective camera's side planes all pass through the eye.
    if (&cam == _camera && _chain > 0 && !lens.orthographic && lens.Same(_lens) && SameChain(t)) {
        // As the camera makes them: Plane(normal, point) keeps -dot(normal, point).
        const engine::Vec3 eye = t->Position();
        for (int i = 0; i < 4; ++i) _planes[i].distance = -glm::dot(_planes[i].normal, eye);
        _planes[4].distance = -glm::dot(_planes[4].normal, eye + _forward * lens.nearClipPlane);
        _planes[5].distance = -glm::dot(_planes[5].normal, eye + _forward * lens.farClipPlane);
        normalsKept = true;
        return _planes;
    }
    _planes = cam.CalculateFrustumPlanes();
    _camera = &cam;
    _lens = lens;
    _forward = t->Rotation() * engine::Vec3(0, 0, 1);
    TakeChain(t);
    normalsKept = false;
    return _planes;
}

}  // namespace DribbleCameraView
