// game/ui/UITextureRepeatUv.cpp
#include "game/ui/UITextureRepeatUv.h"

#include "game/ui/UiEffectListPool.h"

namespace game {

GP_REGISTER(UITextureRepeatUv, "UITextureRepeatUv", "Game.UI.UITextureRepeatUv") {
    t.Field("uvScale", &UITextureRepeatUv::uvScale);
}

void UITextureRepeatUv::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    RewriteTriangleStream(vh, [this](std::vector<engine::UIVertex>& stream) {
        const float sx = uvScale.x, sy = uvScale.y;
        // With uvScale (2, 3), entry 1 gets (2, 0), entries 2 and 3 get (2, 3) and entry 4 gets
        // (0, 3). Entries 2 and 3 are the same corner in both triangles, so they must match.
        const engine::Vector2 uv[4] = {{sx, 0}, {sx, sy}, {sx, sy}, {0, sy}};
        // Entries 1 to 4 of the first quad; 0 and 5 keep (0, 0).
        for (size_t i = 1; i <= 4 && i < stream.size(); ++i) {
            stream[i].uv0.x = uv[i - 1].x;
            stream[i].uv0.y = uv[i - 1].y;
        }
    });
}

}  // namespace game
