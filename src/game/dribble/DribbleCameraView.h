#pragma once
// Whether the main camera sees a renderer, for the course's tiles and blocks. Every tile and every
// live block asks once a frame, so the camera's frustum planes are worked out once per frame and
// shared by all of them.
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/scene/Bounds.h"
#include "platform/scene/Frustum.h"

namespace engine {
class Camera;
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

// A camera's frustum planes frame after frame. The follow camera slides along the course without
// turning: while it is the same camera, with the same lens, and it and its parents keep their
// rotations, the normals are the ones worked out before and only the planes' distances are made
// again, from the same normals and points and in the same way as the camera makes them, so the
// planes come out the same to the bit.
class SlidingPlanes {
  public:
    // The planes of `cam` as it stands now; `normalsKept` tells whether their normals are those of
    // the last call's planes.
    const engine::FrustumPlanes& Of(const engine::Camera& cam, bool& normalsKept);

    // What a camera's planes are made of besides its pose.
    struct Lens {
        bool orthographic = false;
        float fieldOfView = 0, orthographicSize = 0, nearClipPlane = 0, farClipPlane = 0, aspect = 0;
        static Lens Of(const engine::Camera& cam);
        bool Same(const Lens& o) const;  // to the bit
    };

  private:
    static constexpr int kMaxChain = 8;
    bool SameChain(const engine::Transform* t) const;
    void TakeChain(const engine::Transform* t);

    const engine::Camera* _camera = nullptr;
    Lens _lens;
    int _chain = 0;  // rotations kept from the camera up (0: none, nothing to slide from)
    const engine::Transform* _chainOf[kMaxChain] = {};
    engine::Quat _chainRotation[kMaxChain];
    engine::Vec3 _forward{0};
    engine::FrustumPlanes _planes;
};

}  // namespace DribbleCameraView
