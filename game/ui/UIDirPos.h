// game/ui/UIDirPos.h
#pragma once

namespace game {

/// Which end a tile bar fills from: Top from the first tile, Bottom from the last; the
/// others leave the bar inert.
enum class UIDirPos { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace game
