// game/meta/devtools/TextMaterialTest.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

/// The test scene's text material check: every text below it (but the buttons' own labels)
/// shows and logs the name of the material it renders with; a tap on one logs the material's
/// colours and culling and the mesh's UVs, picks it for the wireframe's UV lines and shows
/// its texture.
class TextMaterialTest : public engine::Component {
    GP_OBJECT(TextMaterialTest, engine::Component)

public:
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::RawImage> TexImage;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    void OnClick(engine::Text* text, int index);
    /// Shows Root when hidden, hides it when shown.
    void ChangeUI();
    /// A material's display name: the platform's " (Instance)" suffix dropped, trimmed.
    static std::string DisplayName(std::string name);
};

}  // namespace game
