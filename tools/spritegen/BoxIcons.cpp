// The sprites of the road-map and win-streak screens "Texture/BoxTexture": the reward boxes
// the tables name, the claimed mark, the track's points, the streak arrow, the lobby
// buttons' oil drop and flame, and the clouds.
#include <cmath>

#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Palette.h"

namespace spritegen {

namespace {

const Rgba kLime = Rgba::Hex(0xC2F533);

/// A chest of `body` colour: a box, a domed lid, gold bands and a lock plate.
void Chest(Painter& p, Rgba body, Rgba band) {
    p.Outlined(Box({80, 100}, {64, 40}, 10), VerticalGradient(body, body.Shade(-0.25f), 60, 140));
    p.Outlined(Box({80, 56}, {64, 28}, 24), VerticalGradient(body.Shade(0.25f), body, 28, 84));
    p.Fill(Box({80, 78}, {66, 6}, 2), band);
    for (float x : {36.0f, 124.0f}) p.Fill(Box({x, 92}, {7, 46}, 2), band);
    p.Outlined(Box({80, 84}, {14, 16}, 4), kGoldLight);
    p.Fill(Circle({80, 82}, 4), kNight);
}

void PinkChest(Painter& p) { Chest(p, kPurple, kGold); }
void GoldChest(Painter& p) { Chest(p, kGold, kGoldDark.Shade(-0.2f)); }

/// A gift box: a cube with a ribbon and a bow.
void BlueBox(Painter& p) {
    p.Outlined(Box({80, 104}, {56, 42}, 8), VerticalGradient(kSky, kBlue, 62, 146));
    p.Outlined(Box({80, 62}, {64, 14}, 6), kSky.Shade(0.2f));
    p.Fill(Box({80, 98}, {10, 46}, 2), kGold);
    p.Fill(Box({80, 62}, {10, 14}, 2), kGold);
    p.Outlined(Ellipse({62, 40}, 18, 11), kGold);
    p.Outlined(Ellipse({98, 40}, 18, 11), kGold);
    p.Outlined(Circle({80, 44}, 9), kGoldDark);
}

/// The claimed mark: a green disc with a white tick.
void Right(Painter& p) {
    p.Outlined(Circle({48, 48}, 40), kGreen);
    p.Fill(Stroke({{28, 50}, {42, 64}, {68, 34}}, 11), kWhite);
}

/// The collected mark of a reward cell: a tick on a gold badge.
void IcoGet(Painter& p) {
    p.Outlined(Circle({48, 48}, 40), kLime.Shade(-0.15f));
    p.Fill(Stroke({{28, 50}, {42, 64}, {68, 34}}, 11), kNight);
}

/// A padlock, closed.
void IcoLock(Painter& p) {
    p.Fill(Subtract(Box({48, 38}, {22, 26}, 20), Box({48, 42}, {12, 18}, 12)), kGrey.Shade(-0.3f));
    p.Outlined(Box({48, 64}, {28, 22}, 6), kGrey);
    p.Fill(Circle({48, 62}, 6), kNight);
    p.Fill(Box({48, 72}, {3, 8}, 1), kNight);
}

void PointLock(Painter& p) {
    p.Outlined(Circle({36, 36}, 28), kGrey.Shade(0.4f));
    p.Fill(Circle({36, 36}, 12), kGrey);
}

void PointUnlock(Painter& p) {
    p.Outlined(Circle({36, 36}, 28), kGold);
    p.Fill(Circle({36, 36}, 12), kWhite);
}

/// The streak arrow, pointing right at the rung.
void Arrow(Painter& p) {
    p.Outlined(Polygon({{8, 30}, {56, 30}, {56, 10}, {92, 48}, {56, 86}, {56, 66}, {8, 66}}),
               VerticalGradient(kOrange.Shade(0.2f), kRed, 10, 86));
}

/// An oil drop: what a won level adds to the road map.
void Oil(Painter& p) {
    p.Outlined(Union(Circle({48, 62}, 28), Polygon({{48, 6}, {72, 50}, {24, 50}})),
               VerticalGradient(kNight.Shade(0.3f), kNight.Shade(-0.3f), 6, 90));
    p.Fill(Ellipse({38, 62}, 6, 10), kWhite.WithAlpha(0.7f));
}

/// The win-streak flame.
void Flame(Painter& p) {
    p.Outlined(Union(Circle({48, 66}, 28), Polygon({{50, 4}, {76, 56}, {20, 56}})),
               VerticalGradient(kGold, kRed, 10, 94));
    p.Fill(Union(Circle({48, 74}, 14), Polygon({{48, 40}, {60, 70}, {36, 70}})), kGoldLight);
}

/// Soft white clouds of three puffs.
void Cloud(Painter& p, float w) {
    const float h = 100;
    Shape s = Union(Box({w / 2, h - 30}, {w / 2 - 10, 24}, 24), Circle({w * 0.35f, h - 50}, 34));
    s = Union(s, Circle({w * 0.62f, h - 56}, 40));
    p.Fill(s, kWhite.WithAlpha(0.92f));
}
void Cloud1(Painter& p) { Cloud(p, 220); }
void Cloud2(Painter& p) { Cloud(p, 160); }

}  // namespace

Sheet BoxSheet() {
    return {"Texture/BoxTexture",
            {
                {"PinkChest", 160, 160, PinkChest, "a pink chest: a box of several rewards"},
                {"BlueBox", 160, 160, BlueBox, "a blue gift box: a small win-streak box"},
                {"GoldChest", 160, 160, GoldChest, "a gold chest: the last win-streak box"},
                {"Right", 96, 96, Right, "a tick on a green disc: a box already opened"},
                {"IcoGet", 96, 96, IcoGet, "a tick on a lime disc: a reward collected"},
                {"IcoLock", 96, 96, IcoLock, "a closed padlock: a reward not reached or not bought"},
                {"PointLock", 72, 72, PointLock, "a grey track point: a level not reached"},
                {"PointUnlock", 72, 72, PointUnlock, "a gold track point: a level reached"},
                {"Arrow", 100, 96, Arrow, "an orange arrow: the rung the streak stands on"},
                {"Oil", 96, 96, Oil, "an oil drop: what a win adds to the road map"},
                {"Flame", 96, 96, Flame, "a flame: the win streak"},
                {"Cloud1", 220, 100, Cloud1, "a wide cloud"},
                {"Cloud2", 160, 100, Cloud2, "a small cloud"},
            }};
}

}  // namespace spritegen
