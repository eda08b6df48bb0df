// game/gameplay/PieceTint.h
#pragma once
#include <vector>

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextMesh.h"

namespace game {

/// Colours the listed parts of a piece without touching their shared material, so that each
/// car of a board, and each key with the gates it opens, can have a colour of its own.
class PieceTint : public engine::Component {
    GP_OBJECT(PieceTint, engine::Component)

public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::TextMesh>> marks;  ///< Texts that show the piece's symbol.

    bool WantsUpdate() const override { return false; }
    void SetColor(const engine::Color& color);
    /// Writes `symbol` into every mark, so that pieces that belong together share a shape
    /// as well as a colour (colour is never the only clue).
    void SetMark(const std::string& symbol);
    /// The colour of the key with this index in its level (the first is the template's gold).
    static engine::Color KeyColor(int index);
    /// The symbol of the key with this index, shown on the key and on each of its gates.
    static const std::string& KeySymbol(int index);
    /// The colour of the car with this index in its level: the colour-blind safe hues
    /// (Okabe-Ito), then white and dark grey, again from the first after the ninth.
    static engine::Color CarColor(int index);
    /// Dark ink or white, whichever has the higher contrast ratio on `back`.
    static engine::Color InkOn(const engine::Color& back);
    /// The contrast ratio of two opaque colours (1 to 21), as the accessibility rule counts it.
    static float Contrast(const engine::Color& a, const engine::Color& b);
};

}  // namespace game
