// The sprites of the shop and the lucky wheel: the wheel's face and pointer, the shop's
// section banners (their titles drawn in the shipped font), and the close and video marks
// of the windows' buttons.
#include <cmath>

#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Palette.h"
#include "tools/spritegen/TextShape.h"

namespace spritegen {

namespace {

const Rgba kBlueGrey = Rgba::Hex(0x6B7A99);

/// The wheel's slice colours, light enough for the night-blue labels on them.
const Rgba kSlices[] = {Rgba::Hex(0xFFE38A), Rgba::Hex(0x9FD3F2), Rgba::Hex(0xFFC27A), Rgba::Hex(0x8FDCC4)};

/// A point at `degrees` clockwise from the top, `r` from `c` (y down).
V2 AtAngle(V2 c, float r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

/// The wheel of `n` slices: slice i spans i x 360 / n to (i + 1) x 360 / n clockwise
/// from the top, as the wheel window counts its slots; a gold rim with lamps around it.
void WheelFace(Painter& p, int n) {
    const V2 c{320, 320};
    const float rim = 312, face = 270;
    p.Outlined(Circle(c, rim), VerticalGradient(kGoldLight, kGoldDark, c.y - rim, c.y + rim));
    for (int i = 0; i < n; ++i) {
        std::vector<V2> wedge{c};
        for (int k = 0; k <= 24; ++k)
            wedge.push_back(AtAngle(c, face + 2, 360.0f / n * (static_cast<float>(i) + static_cast<float>(k) / 24)));
        p.Fill(Intersect(Polygon(wedge), Circle(c, face)), kSlices[i % 4]);
    }
    for (int i = 0; i < n; ++i) p.Fill(Segment(c, AtAngle(c, face, 360.0f / n * i), 6), kWhite);
    p.Fill(Subtract(Circle(c, face + 3), Circle(c, face - 3)), Painter::OutlineColour());
    for (int i = 0; i < 2 * n; ++i) {
        const V2 lamp = AtAngle(c, (rim + face) / 2 + 2, 360.0f / (2 * n) * (static_cast<float>(i) + 0.5f));
        p.Fill(Circle(lamp, 9), i % 2 ? kWhite : Rgba::Hex(0xFFF6C8));
    }
}

/// The pointer above the wheel: a red drop pointing down at the slice it names.
void WheelPointer(Painter& p) {
    Shape drop = Union(Circle({56, 52}, 44), Polygon({{18, 74}, {94, 74}, {56, 142}}));
    p.Outlined(drop, VerticalGradient(kRed.Shade(0.25f), kRed.Shade(-0.15f), 8, 142));
    p.Outlined(Circle({56, 52}, 16), kWhite);
}

/// A section banner: a ribbon with its ends folded back and the title on it.
void Banner(Painter& p, Rgba colour, const char* title) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float cy = h / 2;
    // The ribbon's ends behind it, each with a notch cut into its outer edge.
    for (float side : {-1.0f, 1.0f}) {
        const float outer = side < 0 ? 12 : w - 12, inner = side < 0 ? 120 : w - 120, in = -side;
        Shape tail = Polygon({{inner, cy - 24}, {outer, cy - 24}, {outer + 30 * in, cy + 10}, {outer, cy + 44},
                              {inner, cy + 44}});
        p.Outlined(tail, colour.Shade(-0.25f));
    }
    p.Outlined(Box({w / 2, cy - 6}, {w / 2 - 70, 46}, 14), VerticalGradient(colour.Shade(0.3f), colour, cy - 52, cy + 40));
    p.Outlined(TextShape(title, {w / 2, cy - 4}, 64), kWhite);
}

/// The close mark: a white cross on a blue-grey disc.
void CloseButton(Painter& p) {
    p.Outlined(Circle({64, 64}, 56), VerticalGradient(kBlueGrey.Shade(0.2f), kBlueGrey.Shade(-0.1f), 8, 120));
    p.Fill(Union(Rotate(Box({64, 64}, {30, 8}, 8), {64, 64}, 45), Rotate(Box({64, 64}, {30, 8}, 8), {64, 64}, -45)),
           kWhite);
}

/// The video mark on a button: a white screen with a play sign cut out.
void VideoMark(Painter& p) {
    p.Fill(Subtract(Box({48, 36}, {40, 28}, 10), Polygon({{38, 20}, {64, 36}, {38, 52}})), kWhite);
}

}  // namespace

Sheet ShopSheet() {
    return {"Texture/Shop",
            {
                {"wheel_8", 640, 640, [](Painter& p) { WheelFace(p, 8); }, "the lucky wheel's face of 8 slices"},
                {"wheel_pointer", 112, 150, WheelPointer, "the wheel's pointer, its tip at the bottom"},
                {"title_offers", 900, 140, [](Painter& p) { Banner(p, kOrange, "Special Offers"); },
                 "the shop's banner over its special offers"},
                {"title_coins", 900, 140, [](Painter& p) { Banner(p, kGold.Shade(-0.1f), "Coins"); },
                 "the shop's banner over its coin packs"},
                {"btn_close", 128, 128, CloseButton, "a window's close button"},
                {"ico_video", 96, 72, VideoMark, "the video mark of a rewarded button"},
            }};
}

}  // namespace spritegen
