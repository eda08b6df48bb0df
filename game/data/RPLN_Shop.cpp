// game/data/RPLN_Shop.cpp
#include "game/data/RPLN_Shop.h"

#include "game/data/DataTables.h"
#include "game/data/GameDataAccess.h"
#include "game/data/RedPointManager.h"

namespace game {

// Prepares the Shop badge node with one condition that stays 0 and a flat copy of the shop table's
// three cosmetic grids. Without a shop table the item list stays empty.
void RPLN_Shop::OnInit() {
    CheckPoint.assign(1, 0);
    pushId = RP_SendId::Shop;
    _shop = data::DataTables::GetInstance()->Get<data::Shop>();
    _PlayerSetting = GameDataAccess::Player();
    // Clearing first keeps a repeated OnInit from adding the rows twice.
    ItemShopItem.clear();
    ItemShopItem.reserve(kItemCapacity);
    if (_shop) {
        for (const auto* grid : {&_shop->Ball, &_shop->Ground, &_shop->Tail})
            ItemShopItem.insert(ItemShopItem.end(), grid->begin(), grid->end());
    }
    RedPointManager::GetInstance()->SetChangeId(RP_ChangeId::Money, this);
}

}  // namespace game
