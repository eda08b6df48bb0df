// tools/spritegen/Palette.h
#pragma once
#include "tools/spritegen/Painter.h"

namespace spritegen {

// The palette of LOOK.md, shared by every sheet: gold for coins and bought things, the
// colour-blind-safe hues for everything else, white, grey and the night blue of outlines.
inline const Rgba kGold = Rgba::Hex(0xFFC83D);
inline const Rgba kGoldDark = Rgba::Hex(0xD9961A);
inline const Rgba kGoldLight = Rgba::Hex(0xFFE38A);
inline const Rgba kOrange = Rgba::Hex(0xE69F00);
inline const Rgba kSky = Rgba::Hex(0x56B4E9);
inline const Rgba kGreen = Rgba::Hex(0x009E73);
inline const Rgba kYellow = Rgba::Hex(0xF0E442);
inline const Rgba kBlue = Rgba::Hex(0x0072B2);
inline const Rgba kRed = Rgba::Hex(0xD55E00);
inline const Rgba kPurple = Rgba::Hex(0xCC79A7);
inline const Rgba kWhite = Rgba::Hex(0xFFFFFF);
inline const Rgba kGrey = Rgba::Hex(0x8A93A8);
inline const Rgba kNight = Rgba::Hex(0x2B2F48);

constexpr float kPi = 3.14159265f;

}  // namespace spritegen
