// game/ui/GradientAlpha.h
#pragma once
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

/// Fades the vertices' alpha by a vertical and a horizontal gradient over the mesh's
/// bounds, or over each text character's six vertices with `splitTextGradient`.
class GradientAlpha : public engine::BaseMeshEffect {
    GP_OBJECT(GradientAlpha, engine::BaseMeshEffect)

public:
    /// The vertices of one text character.
    static constexpr int ONE_TEXT_VERTEX = 6;

    float alphaTop() const { return m_alphaTop; }
    void set_alphaTop(float v);
    float alphaBottom() const { return m_alphaBottom; }
    void set_alphaBottom(float v);
    float alphaLeft() const { return m_alphaLeft; }
    void set_alphaLeft(float v);
    float alphaRight() const { return m_alphaRight; }
    void set_alphaRight(float v);
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    void set_gradientOffsetVertical(float v);
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    void set_gradientOffsetHorizontal(float v);
    bool splitTextGradient() const { return m_splitTextGradient; }
    void set_splitTextGradient(bool v);

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    float m_alphaTop = 1;
    float m_alphaBottom = 1;
    float m_alphaLeft = 1;
    float m_alphaRight = 1;
    float m_gradientOffsetVertical = 0;
    float m_gradientOffsetHorizontal = 0;
    bool m_splitTextGradient = false;
};

}  // namespace game::UiEffect
