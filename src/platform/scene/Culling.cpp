/*
 * Decides which renderers the cameras see and records the answer on each renderer. A pass computes
 * a camera's planes once and reuses them for its whole list, with Sees combining the enabled,
 * layer and box tests. Both UpdateVisibility forms also mark the renderers as watched, and
 * EnsureEveryFrame hooks UpdateWatched into the engine's render phase to keep watched ones
 * current.
 */
#include "platform/scene/Culling.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"

namespace engine::Culling {
namespace {

bool Sees(const Camera& cam, const FrustumPlanes& planes, const Renderer& r) {
    // The box test comes last, so no bounds are asked for when the renderer is disabled or its
    // layer is not drawn.
    return r.IsActiveAndEnabled() && cam.SeesLayer(r.gameObject()->Layer()) &&
           TestPlanesAABB(planes, r.WorldBounds());
}

// Joins an engine's render phase; one per engine, made on first use.
struct CullingService {
    explicit CullingService(Engine& e) {
        e.AddHook(Phase::Render, [] { UpdateWatched(); });
    }
};

// Tests `renderers` against every enabled camera.
void Cull(const std::vector<Renderer*>& renderers, bool watch) {
    if (renderers.empty()) return;
    const std::vector<Camera*> cams = Camera::AllCameras();
    std::vector<FrustumPlanes> planes;
    planes.reserve(cams.size());
    for (const Camera* c : cams) planes.push_back(c->CalculateFrustumPlanes());
    for (Renderer* r : renderers) {
        if (watch) r->WatchVisibility();
        bool seen = false;
        // planes[i] belongs to cams[i]. The first camera that sees the renderer ends the search,
        // and with no enabled camera the flag becomes false.
        for (size_t i = 0; i < cams.size() && !seen; ++i) seen = Sees(*cams[i], planes[i], *r);
        r->SetVisible(seen);
    }
}

}  // namespace

void UpdateVisibility(const Camera& camera) {
    const FrustumPlanes planes = camera.CalculateFrustumPlanes();
    for (Renderer* r : Renderer::AllEnabled()) {
        r->WatchVisibility();
        r->SetVisible(Sees(camera, planes, *r));
    }
}

void UpdateVisibility() {
    Cull(Renderer::AllEnabled(), true);
}

void UpdateWatched() {
    Cull(Renderer::AllWatched(), false);
}

bool SeenByAnyCamera(const Renderer& r) {
    for (const Camera* c : Camera::AllCameras())
        if (Sees(*c, c->CalculateFrustumPlanes(), r)) return true;
    return false;
}

void EnsureEveryFrame() {
    if (Engine* e = Engine::TryCurrent()) e->Service<CullingService>();
}

}  // namespace engine::Culling
