/*
 * Converts between screen pixels and world space through normalised coordinates that run from -1
 * to 1 across pixelRect. Both the orthographic size and the field of view are vertical, so x is
 * scaled by the aspect ratio as well. A rect without width or height counts as one pixel, which
 * keeps the divisions finite. The views themselves come from the installed resolver.
 */
#include "platform/ui/CameraView.h"

#include <cmath>

namespace engine::ui {
namespace {

CameraResolver& Resolver() {
    static CameraResolver resolver;
    return resolver;
}

}  // namespace

void CameraView::ScreenRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    const float w = pixelRect.width > 0 ? pixelRect.width : 1,
                h = pixelRect.height > 0 ? pixelRect.height : 1;
    const float aspect = w / h;
    // With a rect starting at x 100 and 200 wide, screen x 150 gives 50 / 200 * 2 - 1 = -0.5.
    const Vec2 ndc((screen.x - pixelRect.x) / w * 2 - 1, (screen.y - pixelRect.y) / h * 2 - 1);
    const Vec3 right = rotation * Vec3(1, 0, 0), up = rotation * Vec3(0, 1, 0), fwd = Forward();
    if (orthographic) {
        origin = position + right * (ndc.x * orthographicSize * aspect) + up * (ndc.y * orthographicSize);
        direction = fwd;
        return;
    }
    const float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    origin = position;
    direction = glm::normalize(fwd + right * (ndc.x * t * aspect) + up * (ndc.y * t));
}

Vec3 CameraView::WorldToScreen(const Vec3& world) const {
    const float w = pixelRect.width > 0 ? pixelRect.width : 1,
                h = pixelRect.height > 0 ? pixelRect.height : 1;
    const float aspect = w / h;
    const Vec3 local = glm::inverse(rotation) * (world - position);
    Vec2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographicSize * aspect), local.y / orthographicSize};
    } else {
        const float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
        // Keeps a point level with the camera from dividing by zero. A point behind keeps its
        // negative z and lands mirrored, so callers must check the returned z.
        const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        ndc = {local.x / (z * t * aspect), local.y / (z * t)};
    }
    return {pixelRect.x + (ndc.x + 1) * 0.5f * w, pixelRect.y + (ndc.y + 1) * 0.5f * h, local.z};
}

float CameraView::UnitsPerPixel(float distance) const {
    const float h = pixelRect.height > 0 ? pixelRect.height : 1;
    if (orthographic) return 2 * orthographicSize / h;
    return 2 * distance * std::tan(fieldOfView * 0.5f * kDeg2Rad) / h;
}

void SetCameraResolver(CameraResolver resolver) {
    Resolver() = std::move(resolver);
}

std::optional<CameraView> ResolveCamera(const GameObject* camera) {
    // Calling an empty std::function would throw.
    if (!Resolver()) return std::nullopt;
    return Resolver()(camera);
}

}  // namespace engine::ui
