// tools/spritegen/Painter.h
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace spritegen {

/// A point in pixels, y down (as image editors count).
struct V2 {
    float x = 0, y = 0;
    V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    V2 operator*(float s) const { return {x * s, y * s}; }
};

/// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    /// From "#RRGGBB" digits: Hex(0xFFC83D).
    static Rgba Hex(std::uint32_t rgb, float a = 1);
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Mixed toward white (t > 0) or black (t < 0).
    Rgba Shade(float t) const;
};

/// A shape as a signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(V2)>;

Shape Circle(V2 c, float r);
Shape Ellipse(V2 c, float rx, float ry);
/// A box centred at c with half sizes and rounded corners of radius `round`.
Shape Box(V2 c, V2 half, float round = 0);
/// A segment from a to b, `width` thick with round ends.
Shape Segment(V2 a, V2 b, float width);
/// An open line through the points, `width` thick with round joins.
Shape Stroke(std::vector<V2> points, float width);
/// A closed polygon (either winding).
Shape Polygon(std::vector<V2> points);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
/// The shape grown (positive) or shrunk (negative) by d pixels.
Shape Grow(Shape s, float d);
/// The shape moved by `offset`.
Shape Translate(Shape s, V2 offset);
/// The shape turned by `degrees` (clockwise on screen) about `pivot`.
Shape Rotate(Shape s, V2 pivot, float degrees);

/// An RGBA canvas painted back to front with antialiased shapes.
class Painter {
public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Paints the inside of the shape in the colour (edges antialiased over one pixel).
    void Fill(const Shape& s, Rgba c);
    /// The same with a colour per pixel (gradients).
    void Fill(const Shape& s, const std::function<Rgba(V2)>& colour);
    /// The shape in `fill` with the common outline around it.
    void Outlined(const Shape& s, Rgba fill);
    void Outlined(const Shape& s, const std::function<Rgba(V2)>& fill);

    /// Rows top-down, RGBA8.
    std::vector<std::uint8_t> Pixels() const;

    /// The outline every icon shares: night blue, this many pixels wide.
    static constexpr float kOutlineWidth = 5.0f;
    static Rgba OutlineColour();

private:
    void Blend(int x, int y, Rgba c, float coverage);
    int width_, height_;
    std::vector<Rgba> pixels_;  ///< Straight alpha.
};

/// A vertical gradient from `top` at y0 to `bottom` at y1.
std::function<Rgba(V2)> VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

}  // namespace spritegen
