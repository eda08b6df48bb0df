// engine/ui/Canvas.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Graphic;
struct Vector2;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// Extra vertex streams a canvas passes to its shaders (bit flags).
enum AdditionalCanvasShaderChannels : int {
    ChannelsNone = 0,
    ChannelTexCoord1 = 1,
    ChannelTexCoord2 = 2,
    ChannelTexCoord3 = 4,
    ChannelNormal = 8,
    ChannelTangent = 16,
};

/// The root of a tree of UI graphics. A root canvas in a screen-space mode sizes its rect
/// to the screen divided by `scaleFactor` and scales it by `scaleFactor`, so one canvas
/// unit is `scaleFactor` screen pixels and world coordinates under it are screen pixels
/// (y up from the bottom-left corner). The camera mode lays out the same way over its
/// camera's pixel rect, and that camera draws the layout on a plane `planeDistance` in front
/// of it (without a camera it draws like an overlay). A world-space canvas keeps its own
/// transform and draws through every camera whose culling mask holds its layer. Draw order is the hierarchy order, depth first; canvases
/// draw by `sortingOrder` (nested canvases with `overrideSorting` separately).
class Canvas : public UIBehaviour {
    GP_OBJECT(Canvas, UIBehaviour)

public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;
    float planeDistance = 100.0f;
    int additionalShaderChannels = ChannelsNone;
    float referencePixelsPerUnit = 100.0f;
    /// The camera of the camera mode (a render Camera component), null for overlay.
    Ref<Component> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    /// Set by the canvas scaler; values at or below 0 are ignored.
    void set_scaleFactor(float value);

    bool isRootCanvas() const;
    /// The root canvas this canvas is nested in (itself when it is a root).
    Canvas* rootCanvas() const;
    /// Where draw order starts over: a root, or a nested canvas that overrides sorting.
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }

    /// Sizes and places a root screen-space canvas for the current screen (camera mode: the
    /// camera's pixel rect).
    void UpdateRootRect();

    /// The enabled camera a camera-mode canvas draws through; null otherwise (it is then
    /// an overlay).
    Camera* renderCamera() const;
    /// Camera mode: maps the canvas's pixel layout onto the world plane `planeDistance` in
    /// front of `camera` (one pixel there covers one pixel on screen; +z points away from the
    /// camera).
    Matrix4x4 PlaneToWorld(const Camera& camera) const;
    /// The point of this canvas's layout under a screen point: the point itself for an
    /// overlay, the hit on the camera's plane in camera mode. False when the point is
    /// outside the camera's rect or the canvas is in world space.
    bool ScreenToCanvasPoint(const Vector2& screen, Vector2& out) const;
    /// The screen point where a point of this canvas's layout is drawn: the inverse of
    /// ScreenToCanvasPoint. False in world space and for a point behind the camera.
    bool CanvasToScreenPoint(const Vector2& layout, Vector2& out) const;

    /// Active graphics under this canvas in draw order (nested canvases that override
    /// sorting are left out: they list their own). Reuses `out`.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    /// Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    /// Sorting roots ordered by sortingOrder (then enable order), bottom first. Reuses `out`.
    static void SortedRoots(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
