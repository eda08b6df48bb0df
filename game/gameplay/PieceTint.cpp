#include "game/gameplay/PieceTint.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"

namespace game {

GP_REGISTER(PieceTint, "PieceTint", "PieceTint") {
    t.Field("renderers", &PieceTint::renderers);
}

void PieceTint::SetColor(const engine::Color& color) {
    static const int colorId = engine::ShaderProperty::ToId("_Color");
    for (const auto& ref : renderers) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        block.SetColor(colorId, color);
        r->SetPropertyBlock(block);
    }
}

engine::Color PieceTint::KeyColor(int index) {
    // Far apart in hue and bright on the grey road, in the order keys are introduced.
    static const std::array<engine::Color, 5> palette{
        engine::Color(1.00f, 0.82f, 0.25f, 1),  // gold
        engine::Color(0.20f, 0.85f, 1.00f, 1),  // cyan
        engine::Color(0.95f, 0.35f, 0.95f, 1),  // magenta
        engine::Color(0.55f, 0.95f, 0.25f, 1),  // lime
        engine::Color(1.00f, 0.55f, 0.15f, 1),  // orange
    };
    return palette[static_cast<size_t>(index < 0 ? 0 : index) % palette.size()];
}

}  // namespace game
