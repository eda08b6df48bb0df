/*
 * Converts between world, viewport and screen space for one camera, and adds the camera to the
 * current RenderSystem when enabled and removes it when disabled. The conversions meet in viewport
 * space: screen points go through pixelRect, while world points go in through the view and
 * projection matrices and come back out through the half height of the view. Results are worked
 * out afresh from the public fields and the transform on each call, so a changed field shows at
 * once and there is no cache to invalidate.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

GP_REGISTER(Camera, "Camera", "Engine.Camera") {
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("rect", &Camera::rect);
    t.Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    static const std::vector<Camera*> none;
    RenderSystem* system = RenderSystem::Current();
    return system ? system->cameras() : none;
}

void Camera::OnEnable() {
    if (RenderSystem* s = RenderSystem::Current()) s->AddCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* s = RenderSystem::Current()) s->RemoveCamera(this);
}

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width);
    float h =
        targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height);
    // The edges are clamped, not the size, so a part outside the target is cut off: x -0.25 with
    // width 0.5 leaves 0 to 0.25 of the target's width.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(std::round(x0 * w), std::round(y0 * h), std::round((x1 - x0) * w), std::round((y1 - y0) * h));
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the transform's own scale out of the view. ViewportToWorldPoint ignores
    // scale too, which keeps the two directions consistent.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    float w = clip.w != 0.0f ? clip.w : 1.0f;
    // z is the view-space distance, not the projected depth, so ViewportToWorldPoint can take it
    // back as it is; it is negative behind the camera.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    // Adds the rectangle's origin, so pixels count from the target's corner, not the camera's: for
    // the right half of a 1920 wide target, 0.5 becomes 960 + 480 = 1440.
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    // In perspective the half height grows with distance: 60 degrees at z 10 gives 10 * tan(30
    // degrees) = 5.77, and z 0 puts every point at the camera itself. In orthographic mode it does
    // not depend on z.
    float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 view(nx * halfH * aspect(), ny * halfH, v.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays run parallel to forward. Perspective rays fan out from the camera and need
    // a non-zero nearClipPlane, or nearPoint equals the position and no direction is left.
    Vector3 direction =
        orthographic ? transform()->forward() : (nearPoint - transform()->position()).Normalized();
    return Ray{nearPoint, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

void Camera::Render() {
    if (RenderSystem* s = RenderSystem::Current()) s->RenderCamera(*this);
}

}  // namespace engine
