#pragma once
// Sets the renderers' visibility flags from the cameras' frustums. It runs by itself once a frame
// (in the engine's render phase) as soon as a renderer exists; game code reads Renderer::IsVisible().
namespace engine {

class Camera;

namespace Culling {

// Visible = seen by `camera`: enabled, on a layer the camera draws, and its bounds in the frustum.
void UpdateVisibility(const Camera& camera);
// Visible = seen by any enabled camera.
void UpdateVisibility();
// Joins the current engine's frame, once per engine.
void EnsureEveryFrame();

}  // namespace Culling
}  // namespace engine
