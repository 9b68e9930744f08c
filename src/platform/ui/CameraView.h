#pragma once
// What the UI needs to know about a camera: canvases drawn through a camera are placed in front of it,
// and world-space canvases are hit by rays through the pointer. The scene library answers for its
// cameras by installing a resolver; without one, camera canvases behave like overlay canvases.
#include <functional>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct CameraView {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    Rect pixelRect;              // where the camera draws on the screen, in pixels

    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    // The ray through a screen point (pixels from the bottom-left corner).
    void ScreenRay(Vec2 screen, Vec3& origin, Vec3& direction) const;
    // Pixels of a world point; z is its distance along the camera's forward axis.
    Vec3 WorldToScreen(const Vec3& world) const;
    // World units covered by one pixel on a plane `distance` in front of the camera.
    float UnitsPerPixel(float distance) const;
};

// Answers for a camera object, or for the main camera when given null; empty when there is none.
using CameraResolver = std::function<std::optional<CameraView>(const GameObject* camera)>;
void SetCameraResolver(CameraResolver resolver);
std::optional<CameraView> ResolveCamera(const GameObject* camera);

}  // namespace engine::ui
