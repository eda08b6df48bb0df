// game/meta/UIShop_GiftView.h
#pragma once
#include "game/data/Shop.h"
#include "game/ui/UIContentRecycleScrollViewList.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

/// The shop's list of gift rows, in the table's ShopGiftOrder; each row takes the template
/// named by its gift's `prefab_type`, sized by that template's view.
class UIShop_GiftView : public UIContentRecycleScrollViewList {
    GP_OBJECT(UIShop_GiftView, UIContentRecycleScrollViewList)

public:
    const data::Shop* shop = nullptr;
    const engine::SpriteAtlas* ShopAtlas = nullptr;  ///< "Texture/PropItem", as the texture cache keeps it.

    /// Takes the atlas and the table (kept: the tables live as long as the game) and sets
    /// up one row per entry of ShopGiftOrder.
    void Init(const engine::SpriteAtlas* atlas, const data::Shop* table);

protected:
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList* list, int row, VirtualListItem* item) override;
    void _OnItemChange(UIContentScrollViewItem* view, int row) override;
};

}  // namespace game
