// game/ui/UITrail.cpp
#include "game/ui/UITrail.h"

namespace game {

GP_REGISTER(UITrail, "UITrail", "Game.UI.UITrail") { t.Field("Positions", &UITrail::Positions); }

void UITrail::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    // The graphic's own quad goes first, so a trail with nothing to build draws nothing.
    vh.Clear();
    BuildTrail(vh);
}

}  // namespace game
