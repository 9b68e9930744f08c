#include "platform/scene/Culling.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"

namespace engine::Culling {
namespace {

bool Sees(const Camera& cam, const FrustumPlanes& planes, const Renderer& r) {
    return r.IsActiveAndEnabled() && cam.SeesLayer(r.gameObject()->Layer()) &&
           TestPlanesAABB(planes, r.WorldBounds());
}

// Joins an engine's render phase; one per engine, made on first use.
struct CullingService {
    explicit CullingService(Engine& e) {
        e.AddHook(Phase::Render, [] { UpdateVisibility(); });
    }
};

}  // namespace

void UpdateVisibility(const Camera& camera) {
    const FrustumPlanes planes = camera.CalculateFrustumPlanes();
    for (Renderer* r : Renderer::AllEnabled()) r->SetVisible(Sees(camera, planes, *r));
}

void UpdateVisibility() {
    const std::vector<Camera*> cams = Camera::AllCameras();
    std::vector<FrustumPlanes> planes;
    for (const Camera* c : cams) planes.push_back(c->CalculateFrustumPlanes());
    for (Renderer* r : Renderer::AllEnabled()) {
        bool seen = false;
        for (size_t i = 0; i < cams.size() && !seen; ++i) seen = Sees(*cams[i], planes[i], *r);
        r->SetVisible(seen);
    }
}

void EnsureEveryFrame() {
    if (Engine* e = Engine::TryCurrent()) e->Service<CullingService>();
}

}  // namespace engine::Culling
