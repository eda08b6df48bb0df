// engine/render/Camera.h
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Looks along its transform's forward (+z) and renders the renderers on the layers of its
/// culling mask, into the screen or its target texture. Screen coordinates are pixels from
/// the bottom-left corner; viewport coordinates run 0..1 over the camera's rectangle; the z
/// of both is the distance in front of the camera.
class Camera : public Component {
    GP_OBJECT(Camera, Component)
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the view height, in world units.
    float fieldOfView = 60.0f;      ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;    ///< Cameras render from low to high depth.
    int cullingMask = -1;  ///< Bit per layer.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0, 0, 1, 1};  ///< Normalised viewport on the target.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first enabled camera tagged "MainCamera", else null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    /// Renders now, outside the frame's camera loop (a preview into a texture).
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
