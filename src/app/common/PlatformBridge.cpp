/*
 * Gives the UI library a callback that finds a camera and copies its pose, projection and pixel
 * rectangle into a CameraView, so the UI never handles the scene's camera type.
 */
#include "app/common/PlatformBridge.h"

#include "platform/scene/Camera.h"
#include "platform/ui/CameraView.h"

namespace app {

void ConnectPlatform() {
    engine::ui::SetCameraResolver([](const engine::GameObject* obj) -> std::optional<engine::ui::CameraView> {
        // The main camera serves when no object is given; an object without a camera yields
        // nullopt instead.
        const engine::Camera* cam = obj ? obj->GetComponent<engine::Camera>() : engine::Camera::Main();
        if (!cam) return std::nullopt;
        engine::ui::CameraView v;
        v.position = cam->transform()->Position();
        v.rotation = cam->transform()->Rotation();
        v.orthographic = cam->orthographic;
        v.orthographicSize = cam->orthographicSize;
        v.fieldOfView = cam->fieldOfView;
        const auto px = cam->PixelRect();
        v.pixelRect = {px.x, px.y, px.width, px.height};
        return v;
    });
}

}  // namespace app
