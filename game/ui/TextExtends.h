// game/ui/TextExtends.h
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Text;
}

namespace game {

/// Outline and underlay of a UI text, set on its own copy of the font material.
class TextExtends {
public:
    /// Outline width and colour (in 8-bit channels) of the text, and the softness of its edge.
    static void Outline(engine::Text& text, float width, const engine::Color& color, float softness);
    /// A shadow-like copy under the glyphs: its offset, colour and softness.
    static void Underlay(engine::Text& text, const engine::Vector2& offset, const engine::Color& color, float softness);
};

}  // namespace game
