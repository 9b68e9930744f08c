#pragma once
// A camera: where the scene is seen from and how it maps onto the screen. Headless: the renderer
// reads the matrices, the game maps points between the world and the screen and casts rays.
//
// Screen points are pixels from the bottom-left corner of the screen; viewport points run 0..1 over
// the camera's rectangle; in both, z is the distance in front of the camera along its forward axis.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/scene/Frustum.h"
#include "platform/scene/Ray.h"
#include "platform/scene/Rect.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct EnumNames<CameraClearFlags> {
    static const std::vector<std::pair<std::string, CameraClearFlags>>* Get();
};

class Camera : public Component {
  public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // viewport on the screen, in 0..1
    float depth = 0;        // cameras draw in rising depth order
    int cullingMask = -1;   // layer bits drawn by this camera (-1: every layer)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* Main();
    // Every enabled camera, in rising depth order (enable order for equal depths).
    static std::vector<Camera*> AllCameras();

    // The viewport in pixels of the engine's screen.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    // Width over height: of the pixel rectangle unless set explicitly.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    bool SeesLayer(int layer) const { return (static_cast<uint32_t>(cullingMask) >> layer) & 1u; }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // Rays start on the near plane and, for a perspective camera, point away from the eye.
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;

    // World to camera space, in which the camera looks along +z with y up (scale is ignored).
    Mat4 ViewMatrix() const;
    // Camera space to clip space for z in [near, far] mapped onto -1..1 (OpenGL depth range).
    Mat4 ProjectionMatrix() const;

    FrustumPlanes CalculateFrustumPlanes() const;
    // The camera's frustum test of a world-space box.
    bool SeesBounds(const Bounds& b) const { return TestPlanesAABB(CalculateFrustumPlanes(), b); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The camera-space point at viewport (vx, vy) and depth z.
    Vec3 ViewportToLocal(const Vec3& viewport) const;
    float _aspect = 0;  // 0: follow the pixel rectangle
};

}  // namespace engine
