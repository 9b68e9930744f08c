#pragma once
// Whether the main camera sees a renderer, for the course's tiles and blocks. Every tile and every
// live block asks once a frame, so the camera's frustum planes are worked out once per frame and
// shared by all of them.
#include <cstdint>

#include "platform/scene/Bounds.h"
#include "platform/scene/Frustum.h"

namespace engine {
class Renderer;
class Transform;
}

namespace DribbleCameraView {

// The renderer's world bounds meet the main camera's frustum this frame. False without a main
// camera or a renderer.
bool Sees(const engine::Renderer* render);
// The same for a box already in world space.
bool Sees(const engine::Bounds& worldBounds);

// A renderer's world bounds from its local box taken once: the tiles and blocks never change their
// meshes, and asking the renderer walks its components every time. The world box is kept while the
// transform's world version holds: most tiles and blocks stand still between their moves.
class CachedBounds {
  public:
    void Take(const engine::Renderer* render);
    bool SeenOn(const engine::Renderer* render) const;
    const engine::Bounds& Local() const { return _local; }

  private:
    [[gnu::noinline]] void Retake(const engine::Transform* t) const;

    engine::Bounds _local;
    mutable const engine::Transform* _from = nullptr;
    mutable uint64_t _version = 0;
    mutable engine::Bounds _world;
    // The world box's share of the frustum test, for the normals of `_sumsEpoch` (0: none yet).
    mutable uint64_t _sumsEpoch = 0;
    mutable engine::FrustumTest::Sums _sums;
};

}  // namespace DribbleCameraView
