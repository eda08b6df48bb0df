// game/ui/RawFillImage.h
#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace game {

/// A raw-texture quad cropped by a fill amount from one edge. Unlike an image's fill the
/// amount is not clamped: above 1 the quad (and its u or v) runs past the rect.
class RawFillImage : public engine::Graphic {
    GP_OBJECT(RawFillImage, engine::Graphic)

public:
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    FillMethod fillMethod = FillMethod::Horizontal;

    const std::shared_ptr<engine::Texture>& texture() const { return m_Texture; }
    void set_texture(std::shared_ptr<engine::Texture> t);
    /// Reset to 0..1 by every mesh build, so a value set here does not last.
    const engine::Rect& uvRect() const { return m_UVRect; }
    void set_uvRect(const engine::Rect& r);
    float fillAmount() const { return _fillAmount; }
    void set_fillAmount(float v);
    OriginHorizontal fillOriginHorizontal() const { return m_FillOriginHorizontal; }
    void set_fillOriginHorizontal(OriginHorizontal o);
    OriginVertical fillOriginVertical() const { return m_FillOriginVertical; }
    void set_fillOriginVertical(OriginVertical o);
    bool IsHorizontal() const { return fillMethod == FillMethod::Horizontal; }

    /// `m_Texture`; else the material's main texture; else the white default.
    std::shared_ptr<engine::Texture> mainTexture() const override;
    /// Collapses the anchors and sizes the rect to the uv rect's share of the texture.
    void SetNativeSize();

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    std::shared_ptr<engine::Texture> m_Texture;
    engine::Rect m_UVRect{0, 0, 1, 1};
    float _fillAmount = 1;
    OriginHorizontal m_FillOriginHorizontal = OriginHorizontal::Left;
    OriginVertical m_FillOriginVertical = OriginVertical::Bottom;
};

}  // namespace game
