/*
 * Builds shapes as functions from a point to a signed distance, then rasterises them onto a canvas
 * of float colours. The combinators move their operands into the new function, so a composed shape
 * owns all it needs and can outlive its parts. Painter samples a shape at each pixel centre, turns
 * the distance into coverage and blends the colour over what is there, so the order of calls is
 * the stacking order. Pixels converts to bytes without changing the canvas.
 */
#include "tools/spritegen/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace spritegen {

namespace {
float Length(V2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The projection onto the segment is clamped to its ends, which is what rounds the caps of
// strokes. A zero-length segment counts as the point a.
float SegmentDistance(V2 p, V2 a, V2 b) {
    V2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
    return Length(pa - ba * h);
}
}  // namespace

Rgba Rgba::Hex(std::uint32_t rgb, float a) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

Rgba Rgba::Shade(float t) const {
    // The sign of t picks the target and its size the share: a channel of 0.6 becomes 0.7 at t =
    // 0.25 and 0.45 at t = -0.25.
    float target = t > 0 ? 1.0f : 0.0f, k = std::fabs(t);
    return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

Shape Circle(V2 c, float r) {
    return [c, r](V2 p) { return Length(p - c) - r; };
}

Shape Ellipse(V2 c, float rx, float ry) {
    // A close approximation: the distance in the unit circle's space scaled by the
    // smaller radius (exact on the axes, good enough for a one-pixel edge).
    return [c, rx, ry](V2 p) {
        V2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        float k = Length(q);
        // At the very centre the gradient below would divide by zero.
        if (k == 0) return -std::min(rx, ry);
        V2 grad{q.x / (rx * k), q.y / (ry * k)};
        return (k - 1) / Length(grad);
    };
}

Shape Box(V2 c, V2 half, float round) {
    return [c, half, round](V2 p) {
        // The rounding is taken off the half size here and given back at the end, so the outer
        // size stays the same. With half {30, 48} and round 16, a point 30 to the right gives d =
        // {16, -32} and a distance of 0.
        V2 d{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
        V2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - round;
    };
}

Shape Segment(V2 a, V2 b, float width) {
    return [a, b, width](V2 p) { return SegmentDistance(p, a, b) - width * 0.5f; };
}

Shape Stroke(std::vector<V2> points, float width) {
    return [points = std::move(points), width](V2 p) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
        return best - width * 0.5f;
    };
}

Shape Polygon(std::vector<V2> v) {
    return [v = std::move(v)](V2 p) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, v[j], v[i]));
            // Counting an end only when strictly below p.y gives a shared vertex to one edge and
            // skips level edges, so the division never meets zero.
            bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
            if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape s, float d) {
    return [s = std::move(s), d](V2 p) { return s(p) - d; };
}

Shape Translate(Shape s, V2 offset) {
    return [s = std::move(s), offset](V2 p) { return s(p - offset); };
}

Shape Rotate(Shape s, V2 pivot, float degrees) {
    // The sample point is turned back into the unrotated shape's space, hence the minus sign.
    const float r = -degrees * 3.14159265f / 180.0f, c = std::cos(r), sn = std::sin(r);
    return [s = std::move(s), pivot, c, sn](V2 p) {
        V2 d = p - pivot;
        return s({pivot.x + d.x * c - d.y * sn, pivot.y + d.x * sn + d.y * c});
    };
}

std::function<Rgba(V2)> VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](V2 p) {
        float t = y1 > y0 ? Clamp01((p.y - y0) / (y1 - y0)) : 0;
        return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    };
}

Painter::Painter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Rgba{0, 0, 0, 0}) {}

Rgba Painter::OutlineColour() { return Rgba::Hex(0x2B2F48); }

void Painter::Blend(int x, int y, Rgba c, float coverage) {
    Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
    float a = c.a * coverage;
    // Colours are weighted by alpha and divided by the result, as straight alpha needs:
    // half-opaque white over opaque black gives 0.5 grey with alpha 1.
    float out = a + d.a * (1 - a);
    if (out <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
}

void Painter::Fill(const Shape& s, Rgba c) {
    Fill(s, [c](V2) { return c; });
}

void Painter::Fill(const Shape& s, const std::function<Rgba(V2)>& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            V2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // An edge through the pixel's centre covers half of it; coverage is full from -0.5 and
            // nil from 0.5.
            float coverage = Clamp01(0.5f - s(p));
            if (coverage > 0) Blend(x, y, colour(p), coverage);
        }
}

void Painter::Outlined(const Shape& s, Rgba fill) {
    Outlined(s, [fill](V2) { return fill; });
}

void Painter::Outlined(const Shape& s, const std::function<Rgba(V2)>& fill) {
    // The grown shape goes first and also lies under the fill, so the fill's soft edge blends into
    // the outline and not the background.
    Fill(Grow(s, kOutlineWidth), OutlineColour());
    Fill(s, fill);
}

std::vector<std::uint8_t> Painter::Pixels() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        // Fully transparent pixels keep no colour, so the file does not depend on what was
        // painted under them.
        bool clear = byte(p.a) == 0;
        out[i * 4 + 0] = clear ? 0 : byte(p.r);
        out[i * 4 + 1] = clear ? 0 : byte(p.g);
        out[i * 4 + 2] = clear ? 0 : byte(p.b);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

}  // namespace spritegen
