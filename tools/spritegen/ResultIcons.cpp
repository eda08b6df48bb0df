// The sprites of the level result windows: the win window's reward meter (its face of seven
// zones and its needle), the hammer a win earns, the win streak's flame and the reasons a
// level is lost.
#include <cmath>

#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Palette.h"

namespace spritegen {

namespace {

// The shared palette, and two hues of these sprites alone: the hammer's handle and head.
const Rgba kWood = Rgba::Hex(0xB7793F);
const Rgba kSteel = Rgba::Hex(0x9AA6BF);

/// The meter's needle sweeps ±kMeterHalfAngle degrees about straight up; the face's zones are
/// drawn at the same angles, so the needle's percent p points at angle −half + 2 × half × p.
constexpr float kMeterHalfAngle = 88;
/// Zone bounds and colours of the meter, zone i from kBounds[i] to kBounds[i + 1]: the win
/// window's multipliers x2 x3 x4 x5 x4 x3 x2, the best in gold.
constexpr float kBounds[] = {0, 0.059f, 0.206f, 0.377f, 0.62f, 0.794f, 0.944f, 1.0f};

/// A point at `degrees` clockwise from straight up, `r` from `c` (y down).
V2 AtAngle(V2 c, float r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

/// The ring between radii r0 and r1 from angle a0 to a1 (degrees clockwise from up).
Shape RingSector(V2 c, float r0, float r1, float a0, float a1) {
    std::vector<V2> wedge{c};
    const int steps = 2 + static_cast<int>(std::fabs(a1 - a0) / 3);
    for (int k = 0; k <= steps; ++k) wedge.push_back(AtAngle(c, r1 * 1.2f, a0 + (a1 - a0) * static_cast<float>(k) / steps));
    return Intersect(Polygon(wedge), Subtract(Circle(c, r1), Circle(c, r0)));
}

/// The meter's face: a half ring of seven coloured zones over a night-blue backing, its
/// centre (the needle's pivot) 30 pixels above the bottom, in the middle.
void MeterFace(Painter& p) {
    const float w = static_cast<float>(p.width());
    const V2 c{w / 2, static_cast<float>(p.height()) - 30};
    const float r0 = 230, r1 = 340;
    const Rgba zones[] = {kPurple, kSky, kGreen, kGold, kGreen, kSky, kPurple};
    const float h = kMeterHalfAngle;
    p.Outlined(RingSector(c, r0 - 6, r1 + 6, -h - 2, h + 2), kNight);
    for (int i = 0; i < 7; ++i) {
        const float a0 = -h + 2 * h * kBounds[i], a1 = -h + 2 * h * kBounds[i + 1];
        const Rgba fill = zones[i];
        p.Fill(RingSector(c, r0, r1, a0, a1), VerticalGradient(fill.Shade(0.3f), fill.Shade(-0.05f), c.y - r1, c.y));
    }
    // Thin night-blue lines between the zones.
    for (int i = 1; i < 7; ++i) {
        const float a = -h + 2 * h * kBounds[i];
        p.Fill(Segment(AtAngle(c, r0, a), AtAngle(c, r1, a), 5), kNight);
    }
}

/// The needle, pointing up; its pivot lies 30 pixels above the bottom edge, in the middle.
void MeterNeedle(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const V2 pivot{w / 2, h - 30};
    p.Outlined(Polygon({{pivot.x - 13, pivot.y}, {pivot.x, 12}, {pivot.x + 13, pivot.y}}), kRed);
    p.Outlined(Circle(pivot, 20), kWhite);
    p.Fill(Circle(pivot, 8), kRed);
}

/// A hammer leaning to the left: what a won level adds to the city.
void Hammer(Painter& p) {
    const V2 pivot{64, 64};
    p.Outlined(Rotate(Box({64, 78}, {8, 40}, 6), pivot, -40), VerticalGradient(kWood.Shade(0.25f), kWood, 20, 120));
    p.Outlined(Rotate(Box({64, 32}, {38, 15}, 6), pivot, -40), VerticalGradient(kSteel.Shade(0.35f), kSteel.Shade(-0.1f), 10, 70));
    p.Fill(Rotate(Box({64, 25}, {32, 4}, 3), pivot, -40), kSteel.Shade(0.55f));
}

/// A flame: the win streak.
void Flame(Painter& p) {
    Shape outer = Union(Circle({64, 82}, 36), Polygon({{30, 78}, {58, 8}, {70, 40}, {86, 24}, {98, 78}}));
    p.Outlined(outer, VerticalGradient(kYellow, kRed, 10, 118));
    Shape inner = Union(Circle({64, 92}, 20), Polygon({{45, 90}, {62, 48}, {84, 90}}));
    p.Fill(inner, VerticalGradient(kWhite, kGoldLight, 50, 112));
}

/// The red badge of a stop: a disc with a white bar, at the lower right.
void StopBadge(Painter& p) {
    p.Outlined(Circle({98, 98}, 24), kRed);
    p.Fill(Box({98, 98}, {14, 4.5f}, 3), kWhite);
}

/// Out of moves: a car seen from above, with the stop badge.
void MovesOut(Painter& p) {
    for (V2 w : {V2{30, 34}, V2{86, 34}, V2{30, 84}, V2{86, 84}}) p.Outlined(Box(w, {8, 12}, 4), kNight);
    p.Outlined(Box({58, 59}, {30, 48}, 16), VerticalGradient(kSky.Shade(0.2f), kSky.Shade(-0.15f), 10, 108));
    p.Fill(Box({58, 40}, {21, 9}, 6), kNight.Shade(0.3f));
    p.Fill(Box({58, 82}, {19, 6}, 5), kNight.Shade(0.3f));
    StopBadge(p);
}

/// Out of time: a clock, with the stop badge.
void TimeOut(Painter& p) {
    const V2 c{58, 60};
    const float r = 48;
    p.Outlined(Circle(c, r), kOrange);
    p.Fill(Circle(c, r * 0.8f), kWhite);
    for (int i = 0; i < 12; i += 3) {
        const V2 d{std::sin(static_cast<float>(i) * kPi / 6), -std::cos(static_cast<float>(i) * kPi / 6)};
        p.Fill(Segment(c + d * (r * 0.62f), c + d * (r * 0.72f), 5), kNight);
    }
    p.Fill(Segment(c, {c.x, c.y - r * 0.55f}, 6), kNight);
    p.Fill(Segment(c, {c.x - r * 0.38f, c.y - r * 0.2f}, 6), kNight);
    StopBadge(p);
}

/// A round bomb with a lit fuse: a level lost to a bomb, or for any other reason.
void Bomb(Painter& p) {
    p.Outlined(Box({78, 34}, {12, 10}, 3), kNight.Shade(0.35f));
    p.Fill(Stroke({{84, 26}, {94, 14}, {106, 12}}, 5), kWood);
    p.Outlined(Circle({110, 12}, 8), kYellow);
    p.Outlined(Circle({58, 76}, 42), VerticalGradient(kNight.Shade(0.35f), kNight, 34, 118));
    p.Fill(Ellipse({44, 60}, 12, 8), kWhite.WithAlpha(0.55f));
}

}  // namespace

Sheet ResultSheet() {
    return {"Texture/GameResult",
            {
                {"meter_face", 760, 400, MeterFace, "the reward meter's half ring of seven multiplier zones"},
                {"meter_needle", 64, 300, MeterNeedle, "the reward meter's needle, its pivot 30 px above the bottom"},
                {"hammer", 128, 128, Hammer, "a hammer: the city's building points a win earns"},
                {"streak_flame", 128, 128, Flame, "a flame: the win streak"},
                {"moves_out", 128, 128, MovesOut, "a car with a stop badge: out of moves"},
                {"time_out", 128, 128, TimeOut, "a clock with a stop badge: out of time"},
                {"bomb", 128, 128, Bomb, "a bomb with a lit fuse: a level lost otherwise"},
            }};
}

}  // namespace spritegen
