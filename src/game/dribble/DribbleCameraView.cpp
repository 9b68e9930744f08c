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
};

DribbleViewCache g_view;

// Asked by every tile and block every frame: the frame is read off the engine at hand.
const DribbleViewCache& DribbleViewThisFrame() {
    DribbleViewCache& cache = g_view;
    const engine::Engine* e = engine::Engine::TryCurrent();
    const uint64_t id = e ? e->Id() : 0;
    const int64_t frame = e ? e->time().frameCount : engine::Time::FrameCount();
    if (cache.engineId != id || cache.frame != frame) {
        cache.engineId = id;
        cache.frame = frame;
        const engine::Camera* cam = engine::Camera::Main();
        cache.hasCamera = cam != nullptr;
        if (cam) cache.view = engine::FrustumTest(cam->CalculateFrustumPlanes());
    }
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
}

bool CachedBounds::SeenOn(const engine::Renderer* render) const {
    if (!render) return false;
    const engine::Transform* t = render->transform();
    if (t != _from || t->WorldVersion() != _version) {
        _world = _local.Transformed(t->LocalToWorldMatrix());
        _from = t;
        _version = t->WorldVersion();  // read after the matrix: reading it leaves the transform clean
    }
    return Sees(_world);
}

}  // namespace DribbleCameraView
