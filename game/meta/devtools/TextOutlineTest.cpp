/*
 * Polls two exposed outline widths on every update and pushes a width out when it differs from the
 * value last applied. Both remembered values start at 0, so a width left at 0 is not written at
 * all.
 */
#include "game/meta/devtools/TextOutlineTest.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace game {

GP_REGISTER(TextOutlineTest, "TextOutlineTest", "TextOutlineTest") {
    t.Field("text", &TextOutlineTest::text)
        .Field("OutWidth_API", &TextOutlineTest::OutWidth_API)
        .Field("OutWidth_Shader", &TextOutlineTest::OutWidth_Shader);
}

void TextOutlineTest::Update() {
    engine::Text* target = text.get();
    // Without a text the remembered values stay untouched, so the pending widths are applied once
    // a text is set.
    if (!target) return;
    if (OutWidth_API != appliedApi_) {
        appliedApi_ = OutWidth_API;
        target->set_outlineWidth(OutWidth_API);
    }
    if (OutWidth_Shader != appliedShader_) {
        appliedShader_ = OutWidth_Shader;
        if (engine::Material* material = target->fontMaterial()) material->SetFloat("_OutlineWidth", OutWidth_Shader);
    }
}

}  // namespace game
