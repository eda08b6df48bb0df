// engine/render/Sprite.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Device.h"

namespace engine {

class Texture;

/// A rectangle of a texture with a pivot and slicing borders.
class Sprite {
public:
    /// `rect` in texture pixels from the bottom-left; `pivot` normalised in the rectangle;
    /// `border` in pixels (left, bottom, right, top). Rectangles outside the texture are clamped.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = {});
    /// The whole 1x1 white texture: a plain shape whose filled or sliced mesh follows its
    /// image's colour (fill bars drawn without art).
    static std::shared_ptr<Sprite> White();

    std::string name;
    /// The content path of the atlas it was cut from ("Texture/PropItem"); empty for a
    /// sprite made in code.
    std::string atlasPath;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }  ///< Normalised.
    const Vector4& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// The rectangle in texture coordinates (0..1).
    Rect uvRect() const;
    /// The rectangle's texture coordinates as xMin, yMin, xMax, yMax.
    Vector4 outerUV() const;
    /// The same inset by the border: the stretched middle of a sliced sprite.
    Vector4 innerUV() const;

    /// Appends the sprite's quads (one, or nine when `sliced`, with `size` in world units) in
    /// local space around the pivot, and their triangles.
    void AppendGeometry(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                        const Color32& color, bool sliced, const Vector2& slicedSize, bool flipX,
                        bool flipY) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
