// tools/spritegen/TextShape.h
#pragma once
#include <string>

#include "tools/spritegen/Painter.h"

namespace spritegen {

/// A line of text in the shipped font as a shape, centred on `centre`, its capitals and
/// descenders `pixelHeight` tall from ascent to descent; so it fills and outlines like
/// any other shape. Distances are exact to a few pixels beyond the glyphs, enough for the
/// common outline. An empty shape (everywhere outside) when the font cannot be read.
Shape TextShape(const std::string& text, V2 centre, float pixelHeight);

}  // namespace spritegen
