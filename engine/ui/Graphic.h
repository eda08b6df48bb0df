// engine/ui/Graphic.h
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class Texture;

/// Something the canvas draws: a mesh in the rect's local space, built on demand.
///
/// Changing what the mesh shows marks the vertices dirty; the UI system rebuilds dirty
/// graphics once per frame, after layout: OnPopulateMesh fills a VertexHelper, then every
/// active mesh modifier on the object rewrites it, in component order. A changed material
/// or texture marks the material dirty (the batcher regroups). Graphics under a RectMask2D
/// are clipped to its rect (see clipRect) and ignore pointers outside it.
class Graphic : public UIBehaviour {
    GP_OBJECT(Graphic, UIBehaviour)

public:
    const Color& color() const { return color_; }
    void set_color(const Color& c);
    bool raycastTarget = true;
    /// Shrinks (positive) or grows (negative) the hit area: left, bottom, right, top.
    Vector4 raycastPadding;
    /// False: RectMask2D above does not clip this graphic.
    bool maskable = true;

    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> m);
    /// The material the canvas draws with: `material` when set (null: the UI's default).
    virtual Material* materialForRendering() const { return material_.get(); }
    /// The texture drawn; null means the default white texture.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    /// A second mesh, in the same local space, that the canvas draws right after the first
    /// with the UI's plain material over `secondaryTexture` (a text's inline sprites); null
    /// when there is none. Mesh modifiers do not touch it.
    virtual const UIMesh* secondaryMesh() const { return nullptr; }
    virtual std::shared_ptr<Texture> secondaryTexture() const { return nullptr; }

    /// The canvas this graphic draws in (the nearest enabled one above), or null.
    Canvas* canvas() const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }
    /// Rebuilds the mesh when its vertices are dirty and clears both flags.
    void Rebuild();
    const UIMesh& mesh() const { return mesh_; }
    /// True when every vertex of the built mesh has alpha 0: drawn with the plain UI
    /// material it shows nothing, so the UI skips it (a full-screen touch catcher costs no fill).
    bool meshSeeThrough() const { return meshSeeThrough_; }
    /// Times the mesh was built; for tests and benchmarks.
    int rebuildCount() const { return rebuildCount_; }

    /// The rect, snapped to whole screen pixels when the canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;

    /// Whether a screen point hits this graphic: inside the padded rect and inside the
    /// clip rect. (Canvas groups and raycastTarget are the event system's business.)
    virtual bool Raycast(const Vector2& screenPoint) const;

    /// The clip rect in world (screen) space from the RectMask2D components above;
    /// false when nothing clips this graphic.
    bool GetClipRect(Rect& worldClip) const;
    /// The multiplier the tint transitions fade (the drawn colour is color × this).
    const Color& tintColor() const { return tint_; }
    /// Fades the tint to `target` over `duration` unscaled seconds (0: at once).
    void CrossFadeColor(const Color& target, float duration, bool useAlpha = true);
    /// Advances a running fade; called by the UI system every frame.
    void TickFade(float unscaledDelta);
    bool fading() const { return fadeTime_ < fadeDuration_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    void OnTransformParentChanged() override;

protected:
    /// Fills the mesh; the base draws the pixel-adjusted rect as one quad in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    Color32 vertexColor() const { return Color32(color_); }

private:
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    UIMesh mesh_;
    bool meshSeeThrough_ = false;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    bool queued_ = false;  ///< In the UI system's rebuild queue.
    int rebuildCount_ = 0;
    mutable Canvas* canvas_ = nullptr;
    mutable bool canvasKnown_ = false;
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeQueued_ = false;

    friend class UISystem;
};

}  // namespace engine
