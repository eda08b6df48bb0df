// engine/ui/Image.h
#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteField.h"

namespace engine {

/// Draws a sprite: stretched (simple), nine-sliced, tiled, or filled part-way
/// (horizontally, vertically, or radially around a corner, an edge or the centre).
class Image : public Graphic, public ILayoutElement {
    GP_OBJECT(Image, Graphic)

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    /// fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s);
    /// Drawn instead of `sprite` while set (a state swap).
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void set_overrideSprite(std::shared_ptr<Sprite> s);

    Type type() const { return type_; }
    void set_type(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m);
    /// 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v);
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int v);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void set_pixelsPerUnitMultiplier(float v);

    /// Sprite pixels per canvas unit: the sprite's, over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;
    /// Sizes the rect to the sprite's size in canvas units (the anchors collapse to anchorMin).
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    /// The builders per type, for images that reuse them.
    void GenerateSimple(VertexHelper& vh);
    void GenerateSliced(VertexHelper& vh);
    void GenerateTiled(VertexHelper& vh);
    void GenerateFilled(VertexHelper& vh);
    /// The sprite's border in canvas units, shrunk to fit the rect.
    Vector4 AdjustedBorder(const Rect& r) const;

private:
    void Changed(bool layout = false);
    Rect DrawingRect() const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

/// Draws a texture (no sprite) through a uv rect.
class RawImage : public Graphic {
    GP_OBJECT(RawImage, Graphic)

public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> t);
    const Rect& uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& r);
    void SetNativeSize();
    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
