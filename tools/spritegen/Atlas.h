// tools/spritegen/Atlas.h
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/spritegen/Icons.h"

namespace spritegen {

/// A sheet drawn and packed: the PNG's pixels and the atlas file's text.
struct BuiltAtlas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< Rows top-down.
    std::string json;                ///< The engine's atlas format, naming "<stem>.png".
};

/// Draws every icon of the sheet and packs them in rows (in order, `kPadding` clear pixels
/// around each) into one image as wide as `kSheetWidth` allows.
BuiltAtlas Build(const Sheet& sheet);

constexpr int kPadding = 2;
constexpr int kSheetWidth = 1024;

}  // namespace spritegen
