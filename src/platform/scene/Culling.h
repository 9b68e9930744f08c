#pragma once
// Sets the renderers' visibility flags from the cameras' frustums. It runs by itself once a frame
// (in the engine's render phase) as soon as a renderer exists; game code reads Renderer::IsVisible().
// Most renderers are never asked whether they are visible (the renderer and the game's own view
// tests do their own), so the frame's pass tests only the renderers whose flag has been read.
namespace engine {

class Camera;
class Renderer;

namespace Culling {

// Visible = seen by `camera`: enabled, on a layer the camera draws, and its bounds in the frustum.
// Tests every enabled renderer, and has the frame's pass keep them from then on.
void UpdateVisibility(const Camera& camera);
// Visible = seen by any enabled camera; every enabled renderer, as above.
void UpdateVisibility();
// The frame's pass: UpdateVisibility() for the renderers whose visibility has been read.
void UpdateWatched();
// Whether any enabled camera sees `r` as things stand now.
bool SeenByAnyCamera(const Renderer& r);
// Joins the current engine's frame, once per engine.
void EnsureEveryFrame();

}  // namespace Culling
}  // namespace engine
