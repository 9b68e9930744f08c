/*
 * Maps points between the world, the camera's viewport and screen pixels, and derives matrices,
 * rays and culling planes from the camera's pose and lens fields. World and screen conversions are
 * chained through viewport space, where PixelRect supplies the pixel rectangle and Aspect turns
 * half heights into half widths. Enabled cameras register in one shared list, which Main and
 * AllCameras read. No matrix or plane is kept between calls, so a changed field counts from the
 * next call on.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

// Non-owning pointers in enable order. A camera must go through OnDisable before it is destroyed,
// or its pointer stays behind in the list.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

const std::vector<std::pair<std::string, CameraClearFlags>>* EnumNames<CameraClearFlags>::Get() {
    static const std::vector<std::pair<std::string, CameraClearFlags>> names = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing},
    };
    return &names;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, because Main() takes the first match in enable order and sorting the shared
    // list would change its answer.
    std::vector<Camera*> out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::PixelRect() const {
    // With no current engine the rectangle has zero size, and Aspect() then falls back to 1 unless
    // it was set explicitly.
    const Engine* e = Engine::TryCurrent();
    const float w = e ? static_cast<float>(e->ScreenWidth()) : 0.f;
    const float h = e ? static_cast<float>(e->ScreenHeight()) : 0.f;
    // The viewport is clipped to the screen, as a rectangle partly off screen draws only its visible part.
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    // Clamping both edges, not the width, keeps the visible part in place: a viewport from -0.25
    // to 0.75 on a screen 800 wide becomes x 0 and width 600.
    const float x1 = std::clamp(rect.XMax(), 0.f, 1.f), y1 = std::clamp(rect.YMax(), 0.f, 1.f);
    return {x0 * w, y0 * h, std::max(0.f, x1 - x0) * w, std::max(0.f, y1 - y0) * h};
}

float Camera::Aspect() const {
    // Only a positive value overrides the rectangle; zero or less means follow it.
    if (_aspect > 0) return _aspect;
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    // ViewportToWorldPoint applies this same position and rotation forwards, so both must keep
    // leaving out scale for the conversions to undo each other.
    const Mat4 pose = glm::translate(Mat4(1), t->Position()) * glm::mat4_cast(t->Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = Vec3(ViewMatrix() * Vec4(world, 1));
    float halfW, halfH;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // A point on the eye itself has no direction; keep the result finite.
        const float z = std::abs(local.z) < 1e-7f ? std::copysign(1e-7f, local.z) : local.z;
        // The half height of the view at this depth: a 60 degree field at z = 10 gives about 5.77,
        // so local y = 5.77 lands on viewport y = 1. Behind the camera z is negative, which
        // mirrors x and y; callers must check the returned z.
        halfH = z * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    }
    halfW = halfH * Aspect();
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vec3 Camera::ViewportToLocal(const Vec3& v) const {
    // Undoes WorldToViewportPoint. In perspective the view narrows to nothing at the eye, so z = 0
    // gives the eye for every x and y.
    const float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    const float halfW = halfH * Aspect();
    return {(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const Transform* t = transform();
    return t->Position() + t->Rotation() * ViewportToLocal(v);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const Rect r = PixelRect();
    // An empty pixel rectangle yields 0 on that axis instead of a division by zero. Depth passes
    // through unchanged.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vec3& v) const {
    const Transform* t = transform();
    // The perspective direction is the offset from the eye to this point, so nearClipPlane must
    // not be 0 there: the point would be the eye itself and leave no direction.
    const Vec3 onNear = ViewportToWorldPoint(Vec3(v.x, v.y, nearClipPlane));
    if (orthographic) return Ray(onNear, t->Forward());
    return Ray(onNear, onNear - t->Position());
}

Ray Camera::ScreenPointToRay(const Vec3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

FrustumPlanes Camera::CalculateFrustumPlanes() const {
    const Transform* t = transform();
    const Quat rot = t->Rotation();
    const Vec3 eye = t->Position();
    const Vec3 fwd = rot * Vec3(0, 0, 1);
    const float aspect = Aspect();
    FrustumPlanes p;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        const Vec3 right = rot * Vec3(1, 0, 0), up = rot * Vec3(0, 1, 0);
        // Each plane takes an inward normal and a point on it. Orthographic sides are parallel, so
        // they are shifted out from the eye by the half width or half height.
        p[0] = Plane(right, eye - right * w);
        p[1] = Plane(-right, eye + right * w);
        p[2] = Plane(up, eye - up * h);
        p[3] = Plane(-up, eye + up * h);
    } else {
        // Side planes pass through the eye; their inward normals lean forward by the half angles.
        const float tanV = std::tan(fieldOfView * 0.5f * kDeg2Rad), tanH = tanV * aspect;
        // With tanH = 1, the camera-space point (-5, 0, 5) gives -5 + 5 = 0 and lies on the left
        // plane, while (-6, 0, 5) gives -1 and is outside.
        p[0] = Plane(rot * Vec3(1, 0, tanH), eye);
        p[1] = Plane(rot * Vec3(-1, 0, tanH), eye);
        p[2] = Plane(rot * Vec3(0, 1, tanV), eye);
        p[3] = Plane(rot * Vec3(0, -1, tanV), eye);
    }
    p[4] = Plane(fwd, eye + fwd * nearClipPlane);
    p[5] = Plane(-fwd, eye + fwd * farClipPlane);
    return p;
}

}  // namespace engine
