#pragma once
// Whether the main camera sees a renderer, for the course's tiles and blocks. Every tile and every
// live block asks once a frame, so the camera's frustum planes are worked out once per frame and
// shared by all of them.
#include "platform/scene/Bounds.h"

namespace engine {
class Renderer;
}

namespace DribbleCameraView {

// The renderer's world bounds meet the main camera's frustum this frame. False without a main
// camera or a renderer.
bool Sees(const engine::Renderer* render);
// The same for a box already in world space.
bool Sees(const engine::Bounds& worldBounds);

// A renderer's world bounds from its local box taken once: the tiles and blocks never change their
// meshes, and asking the renderer walks its components every time.
struct CachedBounds {
    engine::Bounds local;
    void Take(const engine::Renderer* render);
    bool SeenOn(const engine::Renderer* render) const;
};

}  // namespace DribbleCameraView
