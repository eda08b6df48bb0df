/*
 * Cuts a rectangle out of a texture and turns it into vertices and indices, either as one quad or
 * as a nine-part grid whose borders keep their size. Create settles the rectangle, scale and
 * borders once, and the UV methods and AppendGeometry derive everything from them. The rectangle
 * and borders are in texture pixels, while positions are in units, converted through
 * pixelsPerUnit_.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::White() {
    std::shared_ptr<Texture> white = Texture::White();
    return Create(white, {0, 0, static_cast<float>(white->width()), static_cast<float>(white->height())});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The rectangle is cut to the texture. The far edge is clamped from x0 or y0 upwards, so width
    // and height cannot be negative: x from 50 to 80 on a 64 pixel wide texture becomes 50 to 64.
    float x0 = std::clamp(rect.xMin(), 0.0f, tw), y0 = std::clamp(rect.yMin(), 0.0f, th);
    float x1 = std::clamp(rect.xMax(), x0, tw), y1 = std::clamp(rect.yMax(), y0, th);
    s->rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
    s->pivot_ = pivot;
    // Zero or negative values fall back to 100, which also keeps the later divisions valid.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    // The order is left, bottom, right, top, as innerUV and AppendGeometry read it.
    s->border_ = {std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f),
                  std::max(border.w, 0.0f)};
    s->texture_ = std::move(texture);
    return s;
}

Rect Sprite::uvRect() const {
    float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

Vector4 Sprite::outerUV() const {
    Rect uv = uvRect();
    return {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()};
}

Vector4 Sprite::innerUV() const {
    float tw = static_cast<float>(std::max(texture_->width(), 1)), th = static_cast<float>(std::max(texture_->height(), 1));
    return {(rect_.xMin() + border_.x) / tw, (rect_.yMin() + border_.y) / th, (rect_.xMax() - border_.z) / tw,
            (rect_.yMax() - border_.w) / th};
}

void Sprite::AppendGeometry(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                            const Color32& color, bool sliced, const Vector2& slicedSize, bool flipX,
                            bool flipY) const {
    Rect uv = uvRect();
    Vector2 full = sliced ? slicedSize : size();
    // The pivot is a fraction of the size and lands on the local origin: with pivot.x 0.5 and a
    // width of 2, left is -1.
    float left = -pivot_.x * full.x, bottom = -pivot_.y * full.y;
    // Column and row edges: positions and texture coordinates. Simple sprites use the outer
    // two; sliced ones keep the borders at their pixel size (shrunk when the size is smaller).
    float xs[4], ys[4], us[4], vs[4];
    int n = 2;
    if (sliced) {
        float bl = border_.x / pixelsPerUnit_, bb = border_.y / pixelsPerUnit_;
        float br = border_.z / pixelsPerUnit_, bt = border_.w / pixelsPerUnit_;
        // Borders wider than the whole sprite shrink in proportion until they meet: 0.4 and 0.6 in
        // a width of 0.5 give a scale of 0.5, so 0.2 and 0.3. The test for a positive sum prevents
        // a division by zero.
        float sx = bl + br > full.x && bl + br > 0 ? full.x / (bl + br) : 1.0f;
        float sy = bb + bt > full.y && bb + bt > 0 ? full.y / (bb + bt) : 1.0f;
        xs[0] = left, xs[1] = left + bl * sx, xs[2] = left + full.x - br * sx, xs[3] = left + full.x;
        ys[0] = bottom, ys[1] = bottom + bb * sy, ys[2] = bottom + full.y - bt * sy, ys[3] = bottom + full.y;
        // Texture coordinates per pixel of the rectangle; an empty rectangle gives 0 instead of
        // dividing by zero. The borders' UVs are not shrunk with their positions, so a squeezed
        // border still shows its whole image.
        float tw = rect_.width > 0 ? uv.width / rect_.width : 0,
              th = rect_.height > 0 ? uv.height / rect_.height : 0;
        us[0] = uv.xMin(), us[1] = uv.xMin() + border_.x * tw, us[2] = uv.xMax() - border_.z * tw,
        us[3] = uv.xMax();
        vs[0] = uv.yMin(), vs[1] = uv.yMin() + border_.y * th, vs[2] = uv.yMax() - border_.w * th,
        vs[3] = uv.yMax();
        n = 4;
    } else {
        xs[0] = left, xs[1] = left + full.x, ys[0] = bottom, ys[1] = bottom + full.y;
        us[0] = uv.xMin(), us[1] = uv.xMax(), vs[0] = uv.yMin(), vs[1] = uv.yMax();
    }
    // Indices count from the vertices already present, so several sprites can be appended to the
    // same buffers.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            Vertex v;
            // Flipping negates positions about the pivot, so a sprite with an off-centre pivot
            // also moves to the other side of it.
            v.position = {flipX ? -xs[col] : xs[col], flipY ? -ys[row] : ys[row], 0};
            v.normal = {0, 0, -1};
            v.uv = {us[col], vs[row]};
            v.color = color;
            vertices.push_back(v);
        }
    // A flip mirrors the quad; swapping the winding keeps it facing the camera.
    bool mirrored = flipX != flipY;
    // Each grid cell becomes two triangles: one cell for a simple sprite, nine cells with 54
    // indices for a sliced one. With n = 4, row 1 and column 2 give corners base + 6, 7, 10 and
    // 11.
    for (int row = 0; row + 1 < n; ++row)
        for (int col = 0; col + 1 < n; ++col) {
            auto bl = base + static_cast<std::uint32_t>(row * n + col), br = bl + 1;
            auto tl = bl + static_cast<std::uint32_t>(n), tr = tl + 1;
            // Flipping both axes is a half turn and keeps the winding, so only a single flip needs
            // the reversed order.
            if (mirrored)
                indices.insert(indices.end(), {bl, tr, tl, bl, br, tr});
            else
                indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
        }
}

}  // namespace engine
