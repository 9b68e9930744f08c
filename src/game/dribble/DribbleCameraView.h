#pragma once
// Whether the main camera sees a renderer, for the course's tiles and blocks. Every tile and every
// live block asks once a frame, so the camera's frustum planes are worked out once per frame and
// shared by all of them.
namespace engine {
class Renderer;
}

namespace DribbleCameraView {

// The renderer's world bounds meet the main camera's frustum this frame. False without a main
// camera or a renderer.
bool Sees(const engine::Renderer* render);

}  // namespace DribbleCameraView
