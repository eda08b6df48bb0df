// game/ui/BlendColor.h
#pragma once
#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

// For a vertex channel of 0.8 and a colour channel of 0.5, Multiply gives 0.4, Additive 1.3,
// Subtractive 0.3 and Override 0.5, before the conversion to bytes.
enum class BlendMode { Multiply = 0, Additive = 1, Subtractive = 2, Override = 3 };

/// Blends a colour into every vertex colour (alpha kept).
class BlendColor : public engine::BaseMeshEffect {
    GP_OBJECT(BlendColor, engine::BaseMeshEffect)

public:
    BlendMode blendMode() const { return m_blendMode; }
    void set_blendMode(BlendMode mode);
    const engine::Color& color() const { return m_color; }
    void set_color(const engine::Color& c);

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    // Together with the white below this is the neutral setting: multiplying by 1 changes no
    // channel.
    BlendMode m_blendMode = BlendMode::Multiply;
    engine::Color m_color = engine::Color::White();
};

}  // namespace game::UiEffect
