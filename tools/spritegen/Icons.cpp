/*
 * Draws the item, coin, text and panel icons and lists them with the sheets built elsewhere. The
 * icon functions paint back to front, since later shapes cover earlier ones, so the order of calls
 * within them matters. Shared helpers for coins, sacks, balls, bolts and padlocks take a position
 * and mostly a size, and the icons combine them. Sheets() ties each drawing function to a sprite
 * name, canvas size and description.
 */
#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Palette.h"

#include <cmath>
#include <utility>

namespace spritegen {

namespace {


// --- Coins ---

/// A coin seen from the front.
void FlatCoin(Painter& p, V2 c, float r) {
    // All measures are fractions of `r`, so the coin looks the same at any size. The gradient ends
    // 0.3 r below the centre, not at the lower rim.
    p.Outlined(Circle(c, r), VerticalGradient(kGoldLight, kGold, c.y - r, c.y + r * 0.3f));
    p.Fill(Subtract(Circle(c, r * 0.74f), Circle(c, r * 0.62f)), kGoldDark);
    // The mark in the middle: a tall rounded bar.
    p.Fill(Box(c, {r * 0.12f, r * 0.36f}, r * 0.12f), kGoldDark);
}

/// A coin lying flat, seen from the side: its rim `t` pixels thick under the top face.
void LyingCoin(Painter& p, V2 top, float rx, float ry, float t) {
    // The side is the lower ellipse plus a box joining it to the top face's widest line. The top
    // face is drawn afterwards and hides the box's straight upper edge.
    Shape side = Union(Ellipse({top.x, top.y + t}, rx, ry), Box({top.x, top.y + t * 0.5f}, {rx, t * 0.5f}));
    p.Outlined(side, kGoldDark);
    p.Fill(Ellipse(top, rx, ry), kGold);
    p.Fill(Subtract(Ellipse(top, rx * 0.72f, ry * 0.72f), Ellipse(top, rx * 0.58f, ry * 0.58f)), kGoldDark);
}

/// A stack of `n` coins whose lowest top face is at `base`.
void CoinStack(Painter& p, V2 base, int n, float rx = 26, float ry = 10, float t = 9) {
    // Goes from the bottom up, so higher coins cover lower ones. Coins are t + 1 apart: three from
    // y 92 with the default t of 9 have their faces at 92, 82 and 72.
    for (int i = 0; i < n; ++i) LyingCoin(p, {base.x, base.y - static_cast<float>(i) * (t + 1)}, rx, ry, t);
}

/// A sack of coins with a coin on its front.
void Sack(Painter& p, V2 c, float s) {
    // The offsets are multiplied by `s`, which keeps the proportions. At scale 1 the body reaches
    // from 26 above `c` to 38 below it, the same span as the gradient.
    Shape body = Union(Circle({c.x, c.y + 8 * s}, 30 * s),
                       Polygon({{c.x - 13 * s, c.y - 26 * s}, {c.x + 13 * s, c.y - 26 * s},
                                {c.x + 22 * s, c.y - 4 * s}, {c.x - 22 * s, c.y - 4 * s}}));
    p.Outlined(body, VerticalGradient(Rgba::Hex(0xC98B52), Rgba::Hex(0x9C6434), c.y - 26 * s, c.y + 38 * s));
    p.Outlined(Box({c.x, c.y - 22 * s}, {15 * s, 4 * s}, 4 * s), kRed);  // the tie
    p.Fill(Ellipse({c.x - 5 * s, c.y - 32 * s}, 9 * s, 5 * s), Rgba::Hex(0xC98B52));
    FlatCoin(p, {c.x, c.y + 12 * s}, 14 * s);
}

// --- Shapes that recur ---

Shape Bolt(V2 c, float s) {
    // At scale 1 the bolt is 52 wide and 88 tall. Power uses 1.2 around y 64, which spans 11.2 to
    // 116.8 and stays inside its 128 canvas.
    return Polygon({{c.x + 8 * s, c.y - 44 * s},
                    {c.x - 26 * s, c.y + 6 * s},
                    {c.x - 2 * s, c.y + 6 * s},
                    {c.x - 10 * s, c.y + 44 * s},
                    {c.x + 26 * s, c.y - 8 * s},
                    {c.x + 2 * s, c.y - 8 * s}});
}

void DrawBolt(Painter& p, V2 c, float s) {
    p.Outlined(Bolt(c, s), VerticalGradient(kYellow, kOrange, c.y - 44 * s, c.y + 44 * s));
}

/// The lying figure eight, as a line through `n` points of a lemniscate.
std::vector<V2> InfinityLine(V2 c, float halfWidth) {
    std::vector<V2> points;
    const int n = 96;
    // The bound is inclusive: point 96 falls on point 0 again and closes the curve, giving 97
    // points.
    for (int i = 0; i <= n; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / n;
        float d = 1 + std::sin(t) * std::sin(t);
        // The curve reaches `halfWidth` to either side. The factor 1.1 makes it a tenth taller
        // than the plain lemniscate, about 0.39 of `halfWidth` above and below the centre, or 15
        // pixels for 38.
        points.push_back({c.x + halfWidth * std::cos(t) / d, c.y + halfWidth * 1.1f * std::sin(t) * std::cos(t) / d});
    }
    return points;
}

void DrawInfinity(Painter& p, V2 c, float halfWidth, float width, Rgba colour) {
    p.Outlined(Stroke(InfinityLine(c, halfWidth), width), colour);
}

void Ball(Painter& p, V2 c, float r, Rgba colour) {
    p.Outlined(Circle(c, r), VerticalGradient(colour.Shade(0.25f), colour.Shade(-0.2f), c.y - r, c.y + r));
    // A translucent highlight up and to the left, sized and placed by `r` so that it stays inside
    // a ball of any size.
    p.Fill(Ellipse({c.x - r * 0.35f, c.y - r * 0.4f}, r * 0.28f, r * 0.18f), kWhite.WithAlpha(0.8f));
}

Shape PlayTriangle(V2 c, float s) {
    // The triangle's centre of gravity is 2 * s left of `c`, so callers that want it to look
    // centred on x 64 pass 66.
    return Polygon({{c.x - 10 * s, c.y - 14 * s}, {c.x + 14 * s, c.y}, {c.x - 10 * s, c.y + 14 * s}});
}

void Padlock(Painter& p, V2 c, bool open) {
    // The shackle: a thick arch, lifted and turned aside when open.
    Shape arch = Intersect(Subtract(Circle({c.x, c.y - 14}, 24), Circle({c.x, c.y - 14}, 14)),
                           Box({c.x, c.y - 26}, {30, 14}));
    // The legs are 10 wide and centred 19 from the middle, which continues the arch's ring of
    // radius 14 to 24 without a step.
    Shape legs = Union(Box({c.x - 19, c.y - 8}, {5, 10}), Box({c.x + 19, c.y - 8}, {5, 10}));
    Shape shackle = Union(arch, legs);
    // Open: lifted out of the body and swung aside about its right leg.
    if (open) shackle = Rotate(Translate(std::move(shackle), {0, -16}), {c.x + 19, c.y - 16}, -30);
    // The shackle goes before the body, which hides the closed legs' ends: they reach c.y + 2
    // while the body starts at c.y - 6. Opening lifts them by 16 to c.y - 14, clear of the body.
    p.Outlined(shackle, kGrey.Shade(0.3f));
    p.Outlined(Box({c.x, c.y + 20}, {32, 26}, 8), VerticalGradient(kGold, kGoldDark, c.y - 6, c.y + 46));
    p.Fill(Union(Circle({c.x, c.y + 14}, 7), Box({c.x, c.y + 26}, {3, 9}, 3)), kNight);
}

Shape Star(V2 c, float outer, float inner) {
    std::vector<V2> v;
    // Ten corners 36 degrees apart, even ones on `outer` and odd ones on `inner`, make five
    // points. Starting at -90 degrees puts the first point at the top, as y grows downwards.
    for (int i = 0; i < 10; ++i) {
        float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        float r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Polygon(v);
}

// --- The item icons ---

void RemoveAds(Painter& p) {
    p.Outlined(Box({64, 64}, {44, 34}, 12), VerticalGradient(kSky, kBlue, 30, 98));
    p.Fill(PlayTriangle({66, 64}, 1.3f), kWhite);
    Shape ring = Subtract(Circle({64, 64}, 54), Circle({64, 64}, 42));
    // The bar is clipped at radius 48, inside the ring's band of 42 to 54, so its ends do not
    // stick out. The union then gives ring and bar a single outline.
    Shape slash = Intersect(Rotate(Box({64, 64}, {6, 48}), {64, 64}, -45), Circle({64, 64}, 48));
    p.Outlined(Union(ring, slash), kRed);
}

void GoldenPass(Painter& p) {
    Shape crown = Polygon({{18, 96}, {14, 40}, {40, 64}, {64, 30}, {88, 64}, {114, 40}, {110, 96}});
    p.Outlined(crown, VerticalGradient(kGoldLight, kGoldDark, 30, 96));
    p.Outlined(Box({64, 102}, {48, 9}, 4), kGold);
    // The balls come after the crown, as they sit on its three tips and cover them.
    for (V2 tip : {V2{14, 38}, V2{64, 26}, V2{114, 38}}) p.Outlined(Circle(tip, 7), kGold);
    p.Fill(Circle({64, 74}, 8), kRed);
    p.Fill(Circle({38, 80}, 6), kSky);
    p.Fill(Circle({90, 80}, 6), kGreen);
}

void BallIcon(Painter& p) { Ball(p, {64, 64}, 44, kSky); }

void Skin(Painter& p) {
    // A car from above: the body, its windows and four wheels.
    for (V2 w : {V2{32, 38}, V2{96, 38}, V2{32, 92}, V2{96, 92}}) p.Outlined(Box(w, {8, 13}, 4), kNight);
    // The body spans x 30 to 98 and covers most of the wheels drawn before it, leaving about 6
    // pixels of each showing at the sides.
    p.Outlined(Box({64, 64}, {34, 52}, 18), VerticalGradient(kOrange.Shade(0.2f), kOrange.Shade(-0.1f), 12, 116));
    p.Fill(Box({64, 44}, {24, 10}, 6), kNight.Shade(0.3f));
    p.Fill(Box({64, 90}, {22, 7}, 5), kNight.Shade(0.3f));
    p.Fill(Box({64, 66}, {26, 12}, 6), kOrange.Shade(0.35f));
}

void Tail(Painter& p) {
    // Three streaks at y 48, 64 and 80, with opacity rising from 0.45 to 0.65 and 0.85. The ball
    // is drawn last and hides their right ends.
    for (int i = 0; i < 3; ++i) {
        float y = 48 + static_cast<float>(i) * 16;
        p.Fill(Segment({14, y}, {62, y}, 10), kPurple.WithAlpha(0.45f + 0.2f * static_cast<float>(i)));
    }
    Ball(p, {82, 64}, 32, kPurple);
}

void Power(Painter& p) { DrawBolt(p, {64, 64}, 1.2f); }

void Coin1(Painter& p) {
    CoinStack(p, {50, 92}, 3);
    FlatCoin(p, {88, 72}, 26);
}

void Coin2(Painter& p) {
    CoinStack(p, {42, 100}, 4);
    CoinStack(p, {86, 100}, 6);
}

// The stacks are 44 wide but only 34 apart, so each one to the right overlaps its neighbour by 10
// pixels and stands in front.
void Coin3(Painter& p) {
    CoinStack(p, {30, 104}, 3, 22, 9, 8);
    CoinStack(p, {64, 104}, 7, 22, 9, 8);
    CoinStack(p, {98, 104}, 5, 22, 9, 8);
}

/// A heap of lying coins, widest at the bottom.
void CoinHeap(Painter& p, V2 base, int rows, float rx) {
    // Rows are drawn bottom first, each with one coin fewer and centred on base.x, so a coin rests
    // over the gap between two below. For 4 rows and rx 15 the bottom centres are 23.5, 50.5, 77.5
    // and 104.5, and the next row starts at 37.
    for (int row = 0; row < rows; ++row) {
        int n = rows - row;
        float y = base.y - static_cast<float>(row) * 13;
        float start = base.x - static_cast<float>(n - 1) * rx * 0.9f;
        for (int i = 0; i < n; ++i) LyingCoin(p, {start + static_cast<float>(i) * rx * 1.8f, y}, rx, rx * 0.4f, 7);
    }
}

void Coin4(Painter& p) {
    CoinHeap(p, {64, 104}, 4, 15);
    FlatCoin(p, {96, 44}, 20);
}

void Coin5(Painter& p) {
    // Five rows need the smaller coins: with rx 12.5 the bottom row covers x 6.5 to 121.5, just
    // inside the canvas.
    CoinHeap(p, {64, 108}, 5, 12.5f);
    FlatCoin(p, {28, 40}, 18);
    FlatCoin(p, {100, 36}, 20);
}

void Coin6(Painter& p) {
    // An open chest brimming with coins.
    p.Outlined(Box({64, 40}, {46, 16}, 10), Rgba::Hex(0x9C6434));  // the lid, open behind
    // The heap goes between lid and front: the front's top edge at y 58 hides the lower part of
    // the bottom row, so the coins seem to lie inside the chest.
    CoinHeap(p, {64, 64}, 3, 16);
    p.Outlined(Box({64, 86}, {50, 28}, 8), VerticalGradient(Rgba::Hex(0xC98B52), Rgba::Hex(0x8A5328), 58, 114));
    p.Fill(Box({64, 70}, {50, 4}), kGoldDark);
    p.Outlined(Box({64, 84}, {9, 11}, 3), kGold);
}

void Bundle0(Painter& p) { Sack(p, {64, 66}, 1.3f); }

void Bundle1(Painter& p) {
    Sack(p, {56, 58}, 1.15f);
    CoinStack(p, {98, 104}, 4, 20, 8, 8);
}

void Bundle2(Painter& p) {
    Sack(p, {42, 54}, 0.95f);
    Sack(p, {86, 66}, 1.1f);
}

void IcoMoney(Painter& p) { FlatCoin(p, {64, 64}, 54); }

void VideoTicket(Painter& p) {
    // The circles are centred on the ticket's left and right edges, x 12 and 116, so only their
    // inner halves bite into it.
    Shape ticket = Subtract(Box({64, 64}, {52, 34}, 10), Union(Circle({12, 64}, 11), Circle({116, 64}, 11)));
    ticket = Rotate(ticket, {64, 64}, -12);
    p.Outlined(ticket, VerticalGradient(kPurple.Shade(0.2f), kPurple.Shade(-0.15f), 26, 102));
    // Turned by the same angle about the same point as the ticket, which keeps the sign aligned
    // with it.
    p.Fill(Rotate(PlayTriangle({66, 64}, 1.15f), {64, 64}, -12), kWhite);
}

void UnlockChallenge(Painter& p) { Padlock(p, {64, 60}, true); }

void UnlockExChallenge(Painter& p) {
    Padlock(p, {56, 60}, true);
    p.Outlined(Star({98, 34}, 24, 11), kYellow);
}

void BallAll(Painter& p) {
    Ball(p, {40, 80}, 28, kSky);
    Ball(p, {88, 80}, 28, kGreen);
    // The last ball overlaps both lower ones and so appears in front of them.
    Ball(p, {64, 42}, 28, kPurple);
}

void PropUav(Painter& p) {
    for (V2 r : {V2{30, 30}, V2{98, 30}, V2{30, 98}, V2{98, 98}}) {
        p.Outlined(Segment({64, 64}, r, 10), kNight.Shade(0.35f));
    }
    // A second loop over the same corners, so the rotors lie over the outer ends of the arms. The
    // body comes after both and covers the place where the arms meet.
    for (V2 r : {V2{30, 30}, V2{98, 30}, V2{30, 98}, V2{98, 98}}) {
        p.Outlined(Circle(r, 20), kSky.Shade(0.55f).WithAlpha(0.95f));
        p.Fill(Segment({r.x - 16, r.y}, {r.x + 16, r.y}, 5), kNight.Shade(0.2f));
        p.Fill(Circle(r, 5), kNight);
    }
    p.Outlined(Box({64, 64}, {22, 22}, 9), VerticalGradient(kSky, kBlue, 42, 86));
    p.Fill(Circle({64, 64}, 7), kWhite);
}

void Clock(Painter& p, V2 c, float r) {
    p.Outlined(Circle(c, r), kSky);
    p.Fill(Circle(c, r * 0.8f), kWhite);
    // Steps of three hours give four marks, at 12, 3, 6 and 9. The direction (sin, -cos) turns
    // clockwise from the top: i = 3 gives (1, 0), to the right.
    for (int i = 0; i < 12; i += 3) {
        float a = static_cast<float>(i) * kPi / 6;
        V2 d{std::sin(a), -std::cos(a)};
        p.Fill(Segment(c + d * (r * 0.62f), c + d * (r * 0.72f), 5), kNight);
    }
    p.Fill(Segment(c, {c.x, c.y - r * 0.55f}, 6), kNight);
    p.Fill(Segment(c, {c.x + r * 0.4f, c.y + r * 0.1f}, 6), kNight);
    // The pin is drawn last to cover the joint of the two hands.
    p.Fill(Circle(c, 5), kRed);
}

void PropRandom(Painter& p) {
    Clock(p, {60, 66}, 46);
    // A plus badge: this prop adds seconds.
    p.Outlined(Circle({102, 28}, 18), kGreen);
    p.Fill(Union(Box({102, 28}, {10, 3}, 1.5f), Box({102, 28}, {3, 10}, 1.5f)), kWhite);
}

void PowerInfinity(Painter& p) {
    DrawBolt(p, {52, 58}, 1.05f);
    p.Outlined(Box({86, 98}, {36, 20}, 18), kBlue);
    // Filled without the outline that DrawInfinity would add. The line spans x 59 to 113 with its
    // stroke, inside the plate's 50 to 122.
    p.Fill(Stroke(InfinityLine({86, 98}, 24), 6), kWhite);
}

void JumpLevel(Painter& p) {
    auto chevron = [](float x) {
        return Polygon({{x, 26}, {x + 26, 26}, {x + 58, 64}, {x + 26, 102}, {x, 102}, {x + 32, 64}});
    };
    // `x` is the left edge of a chevron 58 wide. The two start 42 apart and their arms are 26
    // thick, which leaves a 16-pixel gap at any height; together they fill x 12 to 112.
    p.Outlined(chevron(12), kGreen.Shade(0.15f));
    p.Outlined(chevron(54), kGreen);
}

// --- Text sprites ---

void InfinitySymbol(Painter& p) {
    // Half the width plus half the stroke is 42.5 of the canvas's 48, which leaves 5.5 pixels at
    // the sides for the outline.
    DrawInfinity(p, {48, 32}, 38, 9, kWhite);
}

// --- Panel shapes (white: images tint them) ---

void RoundPanel(Painter& p) { p.Fill(Box({48, 48}, {48, 48}, 40), kWhite); }

void Disc(Painter& p) { p.Fill(Circle({48, 48}, 48), kWhite); }

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. In round_panel the borders of 44 exceed the corner radius of 40, so the curved
// corners lie wholly within the corner slices.
const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = {
        {"Texture/PropItem",
         {
             {"RemoveAds", 128, 128, RemoveAds, "a screen with a play sign, struck through"},
             {"GoldenPass", 128, 128, GoldenPass, "a golden crown"},
             {"Ball", 128, 128, BallIcon, "a ball"},
             {"Skin", 128, 128, Skin, "a car seen from above"},
             {"Tail", 128, 128, Tail, "a ball with its trail"},
             {"Power", 128, 128, Power, "an energy bolt"},
             {"VideoTicket", 128, 128, VideoTicket, "a ticket with a play sign"},
             {"Unlock_Chanlange", 128, 128, UnlockChallenge, "an open padlock"},
             {"Unlock_ExChanlange", 128, 128, UnlockExChallenge, "an open padlock and a star"},
             {"Ball_All", 128, 128, BallAll, "three balls"},
             {"Prop_UAV", 128, 128, PropUav, "a drone"},
             {"Prop_Random", 128, 128, PropRandom, "a clock with a plus: more time"},
             {"Power_InfinityInTime", 128, 128, PowerInfinity, "a bolt with the infinity sign"},
             {"RoadMap_JumpLevel", 128, 128, JumpLevel, "two chevrons: skip ahead"},
             {"ico_money", 128, 128, IcoMoney, "one coin: below 100 coins, and the coin bar"},
             {"Coin1", 128, 128, Coin1, "up to 250 coins"},
             {"Coin2", 128, 128, Coin2, "up to 750 coins"},
             {"Coin3", 128, 128, Coin3, "up to 1600 coins"},
             {"Coin4", 128, 128, Coin4, "up to 5000 coins"},
             {"Coin5", 128, 128, Coin5, "up to 12500 coins"},
             {"Coin6", 128, 128, Coin6, "a chest: more than 12500 coins"},
             {"bundle_money_0", 128, 128, Bundle0, "a coin sack: up to 1500 coins"},
             {"bundle_money_1", 128, 128, Bundle1, "a sack and a stack: up to 2500 coins"},
             {"bundle_money_2", 128, 128, Bundle2, "two sacks: up to 4000 coins"},
         }},
        {"Texture/TextSprites", {{"infinitySymbol", 96, 64, InfinitySymbol, "the infinity sign inside texts"}}},
        {"Texture/UICommon",
         {
             {"round_panel", 96, 96, RoundPanel, "a rounded panel, nine-sliced (corner radius 40)", {44, 44, 44, 44}},
             {"disc", 96, 96, Disc, "a filled circle"},
         }},
        ResultSheet(),
        ShopSheet(),
        BoxSheet(),
        HeadSheet(),
    };
    return sheets;
}

}  // namespace spritegen
