// game/ui/GradientColor.h
#pragma once
#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

/// Tints the vertices by a four-corner gradient over their texture coordinates (not their
/// positions), alpha included; the offsets shift it within -1..1.
class GradientColor : public engine::BaseMeshEffect {
    GP_OBJECT(GradientColor, engine::BaseMeshEffect)

public:
    const engine::Color& colorTopLeft() const { return m_colorTopLeft; }
    void set_colorTopLeft(const engine::Color& c);
    const engine::Color& colorTopRight() const { return m_colorTopRight; }
    void set_colorTopRight(const engine::Color& c);
    const engine::Color& colorBottomLeft() const { return m_colorBottomLeft; }
    void set_colorBottomLeft(const engine::Color& c);
    const engine::Color& colorBottomRight() const { return m_colorBottomRight; }
    void set_colorBottomRight(const engine::Color& c);
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    void set_gradientOffsetVertical(float v);
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    void set_gradientOffsetHorizontal(float v);
    /// Kept for the templates; the gradient is the same either way.
    bool splitTextGradient() const { return m_splitTextGradient; }
    void set_splitTextGradient(bool v);

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    engine::Color m_colorTopLeft = engine::Color::White();
    engine::Color m_colorTopRight = engine::Color::White();
    engine::Color m_colorBottomLeft = engine::Color::White();
    engine::Color m_colorBottomRight = engine::Color::White();
    float m_gradientOffsetVertical = 0;
    float m_gradientOffsetHorizontal = 0;
    bool m_splitTextGradient = false;
};

}  // namespace game::UiEffect
