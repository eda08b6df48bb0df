// The avatar atlas "Texture/HeadTexture": the pictures a player picks (faces and animals on
// a clear ground) and the round backgrounds drawn behind them. Each picture has its own
// colour and outline shape, so the eight tell apart at the size of a choice cell.
#include <cmath>

#include "tools/spritegen/Icons.h"

namespace spritegen {

namespace {

const Rgba kInk = Rgba::Hex(0x2B2F48);
const Rgba kWhite = Rgba::Hex(0xFFFFFF);
const Rgba kSkin = Rgba::Hex(0xF2C7A0);
const Rgba kCheek = Rgba::Hex(0xE88A7A);
constexpr V2 kC{128, 136};  ///< the centre of a face on the 256 canvas

/// Two eyes and a smile, `spread` apart, the eyes `r` wide.
void Face(Painter& p, V2 c, float spread, float r, Rgba eye = kInk) {
    // `spread` is measured from the centre, not between the eyes: 30 around kC puts them at x 98
    // and 158, 60 apart. They sit 8 pixels above `c`.
    p.Fill(Circle({c.x - spread, c.y - 8}, r), eye);
    p.Fill(Circle({c.x + spread, c.y - 8}, r), eye);
    // The glints shift up and to the right in both eyes, so the light seems to come from one side.
    // They scale with `r` and must follow the eyes, which would cover them.
    p.Fill(Circle({c.x - spread + r * 0.35f, c.y - 8 - r * 0.35f}, r * 0.35f), kWhite);
    p.Fill(Circle({c.x + spread + r * 0.35f, c.y - 8 - r * 0.35f}, r * 0.35f), kWhite);
    // The smile has a fixed size and stays in ink whatever `spread`, `r` or `eye` are.
    p.Fill(Stroke({{c.x - 22, c.y + 26}, {c.x - 8, c.y + 36}, {c.x + 8, c.y + 36}, {c.x + 22, c.y + 26}}, 7), kInk);
}

// Blushes 26 pixels below Face's eye line, with `spread` again measured from the centre. They are
// translucent and tint what lies beneath, so the head has to be drawn first.
void Cheeks(Painter& p, V2 c, float spread) {
    p.Fill(Ellipse({c.x - spread, c.y + 18}, 14, 9), kCheek.WithAlpha(0.7f));
    p.Fill(Ellipse({c.x + spread, c.y + 18}, 14, 9), kCheek.WithAlpha(0.7f));
}

// The hair is cut from a circle 2 pixels larger than the head by a box over y 50 to 118, so it
// follows the skull and ends where the eyes begin.
void Boy(Painter& p) {
    p.Outlined(Circle(kC, 78), kSkin);
    // Short brown hair with a fringe over the forehead.
    p.Outlined(Intersect(Circle(kC, 80), Box({128, 84}, {90, 34})), Rgba::Hex(0x7A4A2A));
    Face(p, kC, 30, 10);
    Cheeks(p, kC, 46);
}

void Girl(Painter& p) {
    // Long orange hair behind the face, a fringe in front.
    p.Outlined(Union(Circle({128, 126}, 92), Box({128, 180}, {92, 50}, 30)), Rgba::Hex(0xE69F00));
    // Covers the middle of the back hair, which stays visible as a frame: radius 70 against 92.
    p.Outlined(Circle(kC, 70), kSkin);
    // The fringe ends at y 110, 8 pixels above the eyes. It comes after the skin, or the face
    // would hide it.
    p.Fill(Intersect(Circle(kC, 72), Box({128, 84}, {80, 26})), Rgba::Hex(0xE69F00));
    Face(p, kC, 28, 10);
    Cheeks(p, kC, 42);
    p.Outlined(Circle({196, 84}, 16), Rgba::Hex(0xCC79A7));  // a flower in the hair
}

void Cat(Painter& p) {
    const Rgba fur = Rgba::Hex(0x8A93A8);
    // Head and ears are one union, so the outline runs round the whole silhouette and not between
    // ear and head.
    p.Outlined(Union(Circle(kC, 78), Union(Polygon({{58, 104}, {70, 34}, {112, 72}}), Polygon({{198, 104}, {186, 34}, {144, 72}}))),
               fur);
    p.Fill(Polygon({{72, 86}, {78, 52}, {100, 72}}), Rgba::Hex(0xF2A7B8));
    p.Fill(Polygon({{184, 86}, {178, 52}, {156, 72}}), Rgba::Hex(0xF2A7B8));
    Face(p, kC, 30, 11, Rgba::Hex(0x009E73));
    p.Fill(Polygon({{120, 150}, {136, 150}, {128, 160}}), Rgba::Hex(0xF27A9A));
    // The sign mirrors the whiskers about x 128: the upper pair runs from 88 to 36 and from 168 to
    // 220.
    for (float s : {-1.0f, 1.0f}) {
        p.Fill(Segment({128 + s * 40, 156}, {128 + s * 92, 146}, 4), kInk);
        p.Fill(Segment({128 + s * 40, 166}, {128 + s * 92, 170}, 4), kInk);
    }
}

// Draws its own eyes and nose instead of calling Face, whose smile at y 162 to 172 would cross the
// muzzle. The muzzle goes before the nose, which lies on it.
void Bear(Painter& p) {
    const Rgba fur = Rgba::Hex(0xA0683A);
    p.Outlined(Union(Circle(kC, 76), Union(Circle({66, 72}, 30), Circle({190, 72}, 30))), fur);
    p.Fill(Circle({66, 72}, 15), Rgba::Hex(0xD9A878));
    p.Fill(Circle({190, 72}, 15), Rgba::Hex(0xD9A878));
    p.Fill(Ellipse({128, 168}, 38, 28), Rgba::Hex(0xD9A878));
    p.Fill(Circle({106, 122}, 10), kInk);
    p.Fill(Circle({150, 122}, 10), kInk);
    p.Fill(Ellipse({128, 156}, 14, 10), kInk);
}

void Robot(Painter& p) {
    const Rgba metal = Rgba::Hex(0x56B4E9);
    // The rod precedes the ball, which hides its upper end.
    p.Fill(Segment({128, 58}, {128, 28}, 6), kInk);
    p.Outlined(Circle({128, 24}, 12), Rgba::Hex(0xD55E00));
    p.Outlined(Box(kC, {76, 72}, 22), metal);
    p.Outlined(Box({128, 122}, {54, 24}, 12), kInk);
    p.Fill(Circle({104, 122}, 10), Rgba::Hex(0xF0E442));
    p.Fill(Circle({152, 122}, 10), Rgba::Hex(0xF0E442));
    // Four slots 12 wide, centred at x 98, 118, 138 and 158, so the row is symmetric about 128.
    for (int i = 0; i < 4; ++i) p.Fill(Box({98 + 20.0f * static_cast<float>(i), 172}, {6, 10}, 2), kInk);
    p.Outlined(Box({46, 136}, {8, 22}, 4), metal);
    p.Outlined(Box({210, 136}, {8, 22}, 4), metal);
}

void Frog(Painter& p) {
    const Rgba green = Rgba::Hex(0x009E73);
    // The eye bulges are part of the body's union and share its outline; the whites and pupils are
    // layered on top.
    p.Outlined(Union(Ellipse({128, 150}, 86, 64), Union(Circle({84, 86}, 30), Circle({172, 86}, 30))), green);
    p.Fill(Circle({84, 86}, 20), kWhite);
    p.Fill(Circle({172, 86}, 20), kWhite);
    // The pupils sit 4 pixels inward of the whites' centres, 88 against 84 and 168 against 172.
    p.Fill(Circle({88, 88}, 10), kInk);
    p.Fill(Circle({168, 88}, 10), kInk);
    p.Fill(Stroke({{80, 156}, {104, 176}, {152, 176}, {176, 156}}, 8), kInk);
    // Centred on the body, not on kC: the blushes land at x 66 and 190, y 168, beside the wide
    // mouth.
    Cheeks(p, {128, 150}, 62);
}

void Panda(Painter& p) {
    // The ears differ in colour from the head, so they are a separate shape drawn first, and the
    // head covers their inner parts.
    p.Outlined(Union(Circle({66, 70}, 28), Circle({190, 70}, 28)), kInk);
    p.Outlined(Circle(kC, 78), kWhite);
    p.Fill(Ellipse({98, 128}, 22, 28), kInk);
    p.Fill(Ellipse({158, 128}, 22, 28), kInk);
    // White dots on the dark patches serve as eyes, 2 pixels inward of the patch centres.
    p.Fill(Circle({100, 124}, 8), kWhite);
    p.Fill(Circle({156, 124}, 8), kWhite);
    p.Fill(Ellipse({128, 162}, 12, 8), kInk);
    p.Fill(Stroke({{112, 180}, {128, 188}, {144, 180}}, 5), kInk);
}

void Alien(Painter& p) {
    const Rgba skin = Rgba::Hex(0xCC79A7);
    for (float s : {-1.0f, 1.0f}) {
        // The stalks start inside the head's ellipse, at x 98 and 158, y 70. The head is drawn
        // later and hides their roots.
        p.Fill(Segment({128 + s * 30, 70}, {128 + s * 54, 26}, 6), kInk);
        p.Outlined(Circle({128 + s * 54, 24}, 12), Rgba::Hex(0xF0E442));
    }
    p.Outlined(Ellipse({128, 140}, 72, 84), skin);
    // A single eye built up in layers: white, pupil, then a glint up and to the right of the
    // pupil's centre.
    p.Fill(Circle({128, 118}, 26), kWhite);
    p.Fill(Circle({128, 120}, 14), kInk);
    p.Fill(Circle({133, 114}, 5), kWhite);
    p.Fill(Stroke({{104, 178}, {128, 190}, {152, 178}}, 7), kInk);
}

/// A round background: a coloured disc with a lighter pattern.
void Ground(Painter& p, Rgba colour, int pattern) {
    const V2 c{128, 128};
    // Radius 126 leaves 2 clear pixels at the edges of the 256 canvas; the smaller disc on top
    // leaves a darker rim 12 wide.
    p.Fill(Circle(c, 126), colour.Shade(-0.25f));
    p.Fill(Circle(c, 114), colour);
    const Rgba light = colour.Shade(0.3f);
    switch (pattern) {
        case 0:  // rays
            // Twelve wedges 30 degrees apart, 0.24 radians wide. They reach 130 from the centre,
            // past the disc's 114, so the clip replaces their straight outer edges with the disc's
            // curve.
            for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 6;
                p.Fill(Intersect(Circle(c, 114), Polygon({c, {c.x + 130 * std::cos(a - 0.12f), c.y + 130 * std::sin(a - 0.12f)},
                                                         {c.x + 130 * std::cos(a + 0.12f), c.y + 130 * std::sin(a + 0.12f)}})),
                       light);
            }
            break;
        case 1:  // dots
            // Dot centres run from 40 to 216 in steps of 44, symmetric about 128. The clip at 110
            // removes the four corner dots, which lie about 124 from the centre with radius 10,
            // and leaves 21 whole.
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x)
                    p.Fill(Intersect(Circle(c, 110), Circle({40 + 44.0f * static_cast<float>(x), 40 + 44.0f * static_cast<float>(y)}, 10)),
                           light);
            break;
        case 2:  // stripes
            // Bars 20 wide, 40 apart, turned 35 degrees about the centre. They are longer than the
            // disc, so the clip shapes their ends; the outermost two, 110 to 130 from the centre,
            // survive as thin slivers.
            for (int i = -3; i <= 3; ++i)
                p.Fill(Intersect(Circle(c, 114), Rotate(Box({128 + 40.0f * static_cast<float>(i), 128}, {10, 140}), c, 35)), light);
            break;
        default:  // rings
            // Rings 12 wide with gaps of 16: 78 to 90, 50 to 62 and 22 to 34. Any pattern number
            // other than 0, 1 or 2 ends up here.
            for (float r : {90.0f, 62.0f, 34.0f}) p.Fill(Subtract(Circle(c, r), Circle(c, r - 12)), light);
            break;
    }
}

}  // namespace

// The lambdas fix a colour and pattern for Ground, because a sheet's draw function is called with
// only the painter.
Sheet HeadSheet() {
    return {"Texture/HeadTexture",
            {
                {"Head_0", 256, 256, Boy, "a boy with brown hair"},
                {"Head_1", 256, 256, Girl, "a girl with long orange hair"},
                {"Head_2", 256, 256, Cat, "a grey cat"},
                {"Head_3", 256, 256, Bear, "a brown bear"},
                {"Head_4", 256, 256, Robot, "a blue robot"},
                {"Head_5", 256, 256, Frog, "a green frog"},
                {"Head_6", 256, 256, Panda, "a panda"},
                {"Head_7", 256, 256, Alien, "a purple alien"},
                {"Frame_0", 256, 256, [](Painter& p) { Ground(p, Rgba::Hex(0x56B4E9), 0); }, "a sky-blue ground with rays"},
                {"Frame_1", 256, 256, [](Painter& p) { Ground(p, Rgba::Hex(0xF0E442), 1); }, "a yellow ground with dots"},
                {"Frame_2", 256, 256, [](Painter& p) { Ground(p, Rgba::Hex(0x009E73), 2); }, "a green ground with stripes"},
                {"Frame_3", 256, 256, [](Painter& p) { Ground(p, Rgba::Hex(0xD55E00), 3); }, "a vermillion ground with rings"},
            }};
}

}  // namespace spritegen
