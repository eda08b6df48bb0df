// game/ui/UIContentScrollViewItem.cpp
#include "game/ui/UIContentScrollViewItem.h"

#include "engine/ui/RectTransform.h"

namespace game {

// Exposes the three row fields to reflection by name and gives typed access to the view's own
// rectangle.
GP_REGISTER(UIContentScrollViewItem, "UIContentScrollViewItem", "Game.UI.UIContentScrollViewItem") {
    t.Field("ItemIndex", &UIContentScrollViewItem::ItemIndex)
        .Field("ItemSize", &UIContentScrollViewItem::ItemSize)
        .Field("ItemPadding", &UIContentScrollViewItem::ItemPadding);
}

// The cast is checked, so a plain transform gives null and callers must test the result.
engine::RectTransform* UIContentScrollViewItem::rt() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

}  // namespace game
