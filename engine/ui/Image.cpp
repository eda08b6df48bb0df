// engine/ui/Image.cpp
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Builds the mesh for sprite images and raw textures. OnPopulateMesh picks a builder by type_, and
// the builders work out positions and uvs that end up in Quad or RadialFan. Setters skip equal
// values and otherwise only mark things dirty, through Changed for Image, so geometry is produced
// later when the mesh is populated. Drawing and sizing both read overrideSprite(), so an override
// governs both while it is set. A uv Vector4 holds the minimum corner in x and y and the maximum
// in z and w.
Vector4 OuterUV(const Sprite& s) { return s.outerUV(); }
Vector4 InnerUV(const Sprite& s) { return s.innerUV(); }
bool HasBorder(const Sprite& s) {
    const Vector4& b = s.border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}
}  // namespace

GP_REGISTER(Image, "Image", "Engine.UI.Image") {
    t.Field("sprite", &Image::sprite_);
    t.Field("type", &Image::type_);
    t.Field("preserveAspect", &Image::preserveAspect_);
    t.Field("fillCenter", &Image::fillCenter_);
    t.Field("fillMethod", &Image::fillMethod_);
    // Registered with its setter as well, which holds the value within 0..1.
    t.Field("fillAmount", &Image::fillAmount_, &Image::set_fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("fillOrigin", &Image::fillOrigin_);
    t.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

GP_REGISTER(RawImage, "RawImage", "Engine.UI.RawImage") {
    t.Field("texture", &RawImage::texture_);
    t.Field("uvRect", &RawImage::uvRect_);
}

// Vertices are marked dirty on each change; a layout rebuild is added only when the caller asks
// for it and there is a rect transform to rebuild.
void Image::Changed(bool layout) {
    SetVerticesDirty();
    if (layout && rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::set_sprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    // Worked out before sprite_ is overwritten. Two sprites on one texture keep the material and
    // only need new vertices; a null on either side counts as a change.
    bool textureChanged = !s || !sprite_ || s->texture() != sprite_->texture();
    sprite_ = std::move(s);
    if (textureChanged) SetMaterialDirty();
    Changed(true);
}

void Image::set_overrideSprite(std::shared_ptr<Sprite> s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    // Marks the material without comparing textures. Setting null comes through here too and
    // brings back sprite_.
    SetMaterialDirty();
    Changed(true);
}

// Makes one setter per field. The equality test keeps a repeated value from dirtying the mesh, and
// Layout is handed to Changed.
#define GP_IMAGE_SETTER(Name, Member, Type, Layout) \
    void Image::set_##Name(Type v) {                \
        if (v == Member) return;                    \
        Member = v;                                 \
        Changed(Layout);                            \
    }
// The multiplier asks for a layout rebuild because it scales the preferred size; the fill and
// aspect settings change only the vertices inside the rect.
GP_IMAGE_SETTER(type, type_, Type, true)
GP_IMAGE_SETTER(preserveAspect, preserveAspect_, bool, false)
GP_IMAGE_SETTER(fillCenter, fillCenter_, bool, false)
GP_IMAGE_SETTER(fillMethod, fillMethod_, FillMethod, false)
GP_IMAGE_SETTER(fillClockwise, fillClockwise_, bool, false)
GP_IMAGE_SETTER(fillOrigin, fillOrigin_, int, false)
GP_IMAGE_SETTER(pixelsPerUnitMultiplier, pixelsPerUnitMultiplier_, float, true)
#undef GP_IMAGE_SETTER

void Image::set_fillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    v = Mathf::Clamp01(v);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    Changed();
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels
// cover 32 units. A missing sprite or canvas counts as 100. The multiplier can make the result
// zero or negative, so callers test for ppu > 0 before dividing.
float Image::pixelsPerUnit() const {
    const auto& s = overrideSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    float reference = canvas() ? canvas()->referencePixelsPerUnit : 100.0f;
    float ppu = reference > 0 ? spritePpu / reference : 1.0f;
    return ppu * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    auto* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return;
    // While the anchors are apart, sizeDelta is added to the span between them; once they meet, it
    // is the full size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(s->rect().size() / ppu);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? s->texture() : nullptr;
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    float ppu = pixelsPerUnit();
    // Without a sprite or a positive scale the image asks for no space.
    return s && ppu > 0 ? s->rect().width / ppu : 0.0f;
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    float ppu = pixelsPerUnit();
    return s && ppu > 0 ? s->rect().height / ppu : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const auto& s = overrideSprite();
    // The builders dereference overrideSprite() unchecked, so a null sprite has to leave here; the
    // base class draws instead.
    if (!s) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            // The simple builder also honours preserveAspect_ and ignores fillCenter_, so a
            // borderless sprite still draws when the centre is turned off.
            HasBorder(*s) ? GenerateSliced(vh) : GenerateSimple(vh);
            break;
        case Type::Tiled:
            GenerateTiled(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

// Shrinks one side of the rect to the sprite's aspect ratio and shares the spare room out by the
// pivot. A square sprite in a 200 x 100 rect becomes 100 wide and, with pivot 0.5, moves right by
// 50.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = overrideSprite();
    // Both heights are divisors below, so an empty sprite or rect returns unchanged.
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

namespace {

// Appends a rectangle from corner p0 to corner p1 as four vertices and two triangles that share a
// diagonal. Indices count from the current vertex total, so calls can be chained into one mesh.
void Quad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 c) {
    int start = vh.currentVertCount();
    vh.AddVert({p0.x, p0.y, 0}, c, {uv0.x, uv0.y, 0, 0});
    vh.AddVert({p0.x, p1.y, 0}, c, {uv0.x, uv1.y, 0, 0});
    vh.AddVert({p1.x, p1.y, 0}, c, {uv1.x, uv1.y, 0, 0});
    vh.AddVert({p1.x, p0.y, 0}, c, {uv1.x, uv0.y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

void Image::GenerateSimple(VertexHelper& vh) {
    Rect r = DrawingRect();
    Vector4 uv = OuterUV(*overrideSprite());
    Quad(vh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, vertexColor());
}

// x and z are the left and right borders, y and w the bottom and top. Dividing by ppu turns sprite
// pixels into canvas units. Needs a sprite.
Vector4 Image::AdjustedBorder(const Rect& r) const {
    float ppu = pixelsPerUnit();
    Vector4 b = ppu > 0 ? overrideSprite()->border() / ppu : Vector4{};
    // Borders wider than the rect shrink in proportion, so the caps still meet.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // Left 30 and right 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle shrinks to nothing.
        float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    return b;
}

// Four cut lines per axis make a 3 x 3 grid, with uvs cut at the sprite's inner edges. Corners
// keep their border size while the edges and centre stretch. It works on the full rect, so
// preserveAspect_ has no effect here.
void Image::GenerateSliced(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Vector4 outer = OuterUV(*overrideSprite()), inner = InnerUV(*overrideSprite());
    Vector4 b = AdjustedBorder(r);
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    Color32 c = vertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Drops cells with no area, such as the sides without a border or a middle squeezed
            // out by AdjustedBorder.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            Quad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
}

namespace {

/// One span along an axis: positions and uvs.
struct Span {
    float p0, p1, u0, u1;
};

/// Splits [a, b] into tiles of `tile` units mapped to [u0, u1]; the last tile is cropped.
/// Caps the count so a tiny tile on a huge rect cannot flood the mesh.
void Tile(float a, float b, float tile, float u0, float u1, std::vector<Span>& out) {
    out.clear();
    if (b - a <= 0) return;
    // Without a usable tile size, one span stretches over the whole length.
    if (tile <= 0) {
        out.push_back({a, b, u0, u1});
        return;
    }
    constexpr float kMaxTiles = 256;
    // Enlarges the tile instead of cutting the run short: 1000 units with a tile of 1 use tiles of
    // about 3.9 and still reach b.
    if ((b - a) / tile > kMaxTiles) tile = (b - a) / kMaxTiles;
    // The small margin stops accumulated rounding from adding a sliver of a tile at the end.
    for (float p = a; p < b - 1e-4f; p += tile) {
        float q = std::min(p + tile, b);
        // A cropped tile takes the same share of the uv range: 25 units in tiles of 10 end with a
        // span of 5 that shows half of it.
        out.push_back({p, q, u0, u0 + (u1 - u0) * (q - p) / tile});
    }
}

}  // namespace

void Image::GenerateTiled(VertexHelper& vh) {
    const auto& s = overrideSprite();
    Rect r = GetPixelAdjustedRect();
    Vector4 outer = OuterUV(*s), inner = InnerUV(*s);
    Vector4 b = AdjustedBorder(r);
    float ppu = pixelsPerUnit();
    // Uses the sprite's own border, not the shrunk one, so tiles keep their natural size in a
    // small rect. A 64 pixel sprite with borders of 16 at 2 pixels per unit gives tiles of 16
    // units.
    float tileW = ppu > 0 ? (s->rect().width - s->border().x - s->border().z) / ppu : 0;
    float tileH = ppu > 0 ? (s->rect().height - s->border().y - s->border().w) / ppu : 0;
    // Kept between calls to reuse their memory. All six are refilled below, so nothing carries
    // over from the previous image.
    static thread_local std::vector<Span> cols[3], rows[3];
    // The outer bands are a single span across their thickness. Paired with the tiled middle spans
    // of the other axis, they repeat along the edges, and corners appear once.
    cols[0].assign({{r.xMin(), r.xMin() + b.x, outer.x, inner.x}});
    Tile(r.xMin() + b.x, r.xMax() - b.z, tileW, inner.x, inner.z, cols[1]);
    cols[2].assign({{r.xMax() - b.z, r.xMax(), inner.z, outer.z}});
    rows[0].assign({{r.yMin(), r.yMin() + b.y, outer.y, inner.y}});
    Tile(r.yMin() + b.y, r.yMax() - b.w, tileH, inner.y, inner.w, rows[1]);
    rows[2].assign({{r.yMax() - b.w, r.yMax(), inner.w, outer.w}});
    Color32 c = vertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            for (const Span& cx : cols[x])
                for (const Span& cy : rows[y]) {
                    if (cx.p1 - cx.p0 <= 0 || cy.p1 - cy.p0 <= 0) continue;
                    Quad(vh, {cx.p0, cy.p0}, {cx.p1, cy.p1}, {cx.u0, cy.u0}, {cx.u1, cy.u1}, c);
                }
        }
}

namespace {

/// Where a ray from `p` (inside or on the rect) at `degrees` leaves the rect.
Vector2 Exit(const Rect& r, Vector2 p, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // At 90 degrees the float cosine is tiny but not zero. From a pivot on a side wall, that could
    // make the ray hit the wall at distance 0 and end at the pivot instead of running along the
    // edge.
    if (std::abs(dx) < 1e-6f) dx = 0;
    if (std::abs(dy) < 1e-6f) dy = 0;
    // t is the distance to the nearest wall the ray heads for. From the centre of a 100 x 50 rect
    // at 0 degrees it is 50, which lands on the right edge.
    float t = std::numeric_limits<float>::max();
    if (dx > 0) t = std::min(t, (r.xMax() - p.x) / dx);
    if (dx < 0) t = std::min(t, (r.xMin() - p.x) / dx);
    if (dy > 0) t = std::min(t, (r.yMax() - p.y) / dy);
    if (dy < 0) t = std::min(t, (r.yMin() - p.y) / dy);
    if (t == std::numeric_limits<float>::max()) t = 0;
    return {p.x + dx * t, p.y + dy * t};
}

/// The part of the rect swept by a ray turning about `pivot` from `start` through
/// `sweep` degrees (negative: clockwise), as a triangle fan.
void RadialFan(VertexHelper& vh, const Rect& r, Vector2 pivot, float start, float sweep, const Vector4& uv,
               Color32 c) {
    auto add = [&](Vector2 p) {
        // Takes uvs from the position within the rect, so the sprite stays still while the sweep
        // uncovers it. A rect without width or height uses the minimum uv.
        float u = r.width > 0 ? uv.x + (p.x - r.xMin()) / r.width * (uv.z - uv.x) : uv.x;
        float v = r.height > 0 ? uv.y + (p.y - r.yMin()) / r.height * (uv.w - uv.y) : uv.y;
        vh.AddVert({p.x, p.y, 0}, c, {u, v, 0, 0});
    };
    // The corners strictly inside the sweep, in sweep order.
    struct Corner {
        float along;
        Vector2 p;
    };
    Corner corners[4];
    int n = 0;
    const Vector2 all[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    float dir = sweep < 0 ? -1.0f : 1.0f;
    for (const Vector2& k : all) {
        Vector2 d = k - pivot;
        // A corner that is the pivot itself has no direction; it is already the centre of the fan.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float ang = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees from the start ray, measured in the direction of the sweep. Starting at 90 and
        // going clockwise, a corner at 45 gives (45 - 90) * -1 = 45.
        float along = Mathf::Repeat((ang - start) * dir, 360.0f);
        // The margins leave out corners lying on the first or last ray, which Exit adds anyway.
        if (along > 1e-3f && along < std::abs(sweep) - 1e-3f) corners[n++] = {along, k};
    }
    // The fan joins neighbouring vertices, so the corners must follow the sweep or triangles would
    // cross.
    std::sort(corners, corners + n, [](const Corner& a, const Corner& b) { return a.along < b.along; });
    int first = vh.currentVertCount();
    add(pivot);
    add(Exit(r, pivot, start));
    for (int i = 0; i < n; ++i) add(corners[i].p);
    add(Exit(r, pivot, start + sweep));
    int last = vh.currentVertCount() - 1;
    // Vertices run pivot, start exit, corners, end exit, so n corners make n + 1 triangles, all
    // sharing the pivot.
    for (int i = first + 1; i < last; ++i) vh.AddTriangle(first, i, i + 1);
}

}  // namespace

void Image::GenerateFilled(VertexHelper& vh) {
    // An empty fill adds no geometry; OnPopulateMesh has already cleared the mesh.
    if (fillAmount_ <= 0.0f) return;
    Rect r = DrawingRect();
    Vector4 uv = OuterUV(*overrideSprite());
    Color32 c = vertexColor();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 p0 = r.min(), p1 = r.max();
        Vector2 u0{uv.x, uv.y}, u1{uv.z, uv.w};
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float f = fillAmount_;
        // Position and uv are cut by the same share, so the sprite is cropped and not squeezed.
        // Filling 0.25 of x from 0 to 200 from the right gives p0 = 150 and starts u three
        // quarters along. Other origin values keep the near end.
        if (fillOrigin_ == 1) {  // right or top: keep the far end
            p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * f;
            u0[axis] = u1[axis] - (u1[axis] - u0[axis]) * f;
        } else {
            p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * f;
            u1[axis] = u0[axis] + (u1[axis] - u0[axis]) * f;
        }
        Quad(vh, p0, p1, u0, u1, c);
        return;
    }
    // A full radial fill is just the rectangle, so it needs no fan.
    if (fillAmount_ >= 1.0f) {
        Quad(vh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, c);
        return;
    }
    // Each origin names where the sweep turns about and the angle range it may cover;
    // clockwise sweeps start at the top of that range.
    Vector2 pivot;
    float lo, range;
    // The origin is a plain int and indexes the four-entry tables below, so it is held to 0..3.
    int o = std::clamp(fillOrigin_, 0, 3);
    Vector2 mid = r.center();
    switch (fillMethod_) {
        case FillMethod::Radial90: {
            const Vector2 corner[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
            // The quarter turn that faces into the rect from each corner: 0 to 90 from the bottom
            // left, 270 to 360 from the top left.
            const float low[4] = {0, 270, 180, 90};
            pivot = corner[o];
            lo = low[o];
            range = 90;
            break;
        }
        case FillMethod::Radial180: {
            const Vector2 edge[4] = {
                {mid.x, r.yMin()}, {r.xMin(), mid.y}, {mid.x, r.yMax()}, {r.xMax(), mid.y}};
            // The half turn that faces inward from each edge. The left edge runs from 270 to 450,
            // which is fine because the angles only go through sine, cosine and Repeat.
            const float low[4] = {0, 270, 180, 90};
            pivot = edge[o];
            lo = low[o];
            range = 180;
            break;
        }
        default: {
            const float startAt[4] = {270, 0, 90, 180};
            pivot = mid;
            // Taking off 360 makes lo + range equal startAt, so both directions begin on the same
            // ray: clockwise from the bottom, lo is -90 and the sweep starts at 270.
            lo = fillClockwise_ ? startAt[o] - 360 : startAt[o];
            range = 360;
            break;
        }
    }
    // A Radial90 fill of 0.5 from the bottom left, clockwise, starts at 90 and sweeps -45, ending
    // at 45 degrees.
    float sweep = range * fillAmount_;
    if (fillClockwise_)
        RadialFan(vh, r, pivot, lo + range, -sweep, uv, c);
    else
        RadialFan(vh, r, pivot, lo, sweep, uv, c);
}

void RawImage::set_texture(std::shared_ptr<Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetAllDirty();
}

void RawImage::set_uvRect(const Rect& r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    // The uv rect changes neither texture nor size, so new vertices are enough.
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!texture_ || !rt || texture_->width() <= 0 || texture_->height() <= 0) return;
    // The anchors meet first so that sizeDelta is the full size. It counts only the texels shown:
    // a uv width of 0.5 on a 256 pixel texture gives 128, with no pixels-per-unit scaling.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({static_cast<float>(Mathf::RoundToInt(uvRect_.width * static_cast<float>(texture_->width()))),
                       static_cast<float>(Mathf::RoundToInt(uvRect_.height * static_cast<float>(texture_->height())))});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    // The uv rect is passed on unclamped, so it may reach outside 0..1.
    Quad(vh, r.min(), r.max(), uvRect_.min(), uvRect_.max(), vertexColor());
}

}  // namespace engine
