// game/meta/devtools/TextOutlineTest.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The test scene's outline check: the outline width set through the text's own property
/// and the one written straight into its material, each applied when it changes.
class TextOutlineTest : public engine::Component {
    GP_OBJECT(TextOutlineTest, engine::Component)

public:
    engine::Ref<engine::Text> text;
    float OutWidth_API = 0;
    float OutWidth_Shader = 0;

    void Update() override;

private:
    float appliedApi_ = 0;
    float appliedShader_ = 0;
};

}  // namespace game
