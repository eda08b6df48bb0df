// game/ui/UIOutlineDraw.h
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

/// An outline around a UI graphic drawn by the shader "UI/UIOutlineEx": every triangle
/// grows `OutlineWidth` units outward (its uv stretched to match), and carries its first
/// uv bounds in the second and third texture coordinates; the shader draws the picture
/// inside the bounds and "_OutlineColor" in the margin.
class UIOutlineDraw : public engine::BaseMeshEffect {
    GP_OBJECT(UIOutlineDraw, engine::BaseMeshEffect)

public:
    engine::Color OutlineColor = engine::Color::White();
    int OutlineWidth = 0;
    /// Shared by every outline: rebuilds run one at a time on the main thread.
    static inline std::vector<engine::UIVertex> m_VetexList;

    /// Gives the graphic its own outline material and asks the canvas for the two extra
    /// texture coordinates.
    void Start() override;
    /// The colour and width into the material, then a rebuild.
    void _Refresh();
    void ModifyMesh(engine::VertexHelper& vh) override;

    static float _Min(float a, float b, float c);
    static float _Max(float a, float b, float c);
    static engine::Vector2 _Min(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
    static engine::Vector2 _Max(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);

private:
    void GrowTriangle(engine::UIVertex* v) const;
};

}  // namespace game
