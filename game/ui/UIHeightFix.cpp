// game/ui/UIHeightFix.cpp
#include "game/ui/UIHeightFix.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace game {

// Stretches a rectangle once, in Start, to reach the one below it, by comparing world positions
// and converting the gap back to local units.
GP_REGISTER(UIHeightFix, "UIHeightFix", "Game.UI.UIHeightFix") {
    t.Field("offset", &UIHeightFix::offset).Field("bottomPadding", &UIHeightFix::bottomPadding);
}

void UIHeightFix::Start() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* bottom = bottomPadding.get();
    if (!own || !bottom) return;
    // World lengths turned into the rectangle's own units: a canvas scale cancels out.
    const float ownScale = own->lossyScale().y;
    // A zero scale can't be divided by, so the height stays as it is.
    if (ownScale == 0) return;
    const float gap = std::abs(bottom->position().y - own->position().y);
    const float bottomHeight = bottom->rect().height * bottom->lossyScale().y;
    // With a gap of 900, a bottom height of 100 and a scale of 2, h is 400.
    const float h = (gap - bottomHeight) / ownScale;
    if (own->rect().height < h) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

}  // namespace game
