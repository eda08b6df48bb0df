// game/data/RPLN_Shop.h
#pragma once
#include <vector>

#include "game/data/RedPointLogicNode.h"
#include "game/data/Shop.h"

namespace game {

class SettingNode_PlayerSetting;

/// The Shop badge: gathers the cosmetic grids of the shop table; no condition lights it.
class RPLN_Shop : public RedPointLogicNode {
public:
    static constexpr size_t kItemCapacity = 30;

    void OnInit() override;

    std::vector<data::Shop_ShopGridItem> ItemShopItem;  ///< Ball, Ground, Tail rows in order

private:
    SettingNode_PlayerSetting* _PlayerSetting = nullptr;
    const data::Shop* _shop = nullptr;
};

}  // namespace game
