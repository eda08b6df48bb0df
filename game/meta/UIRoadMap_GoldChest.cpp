// game/meta/UIRoadMap_GoldChest.cpp
#include "game/meta/UIRoadMap_GoldChest.h"

#include <algorithm>

#include "engine/render/SpriteAtlas.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

// Pays coins for the levels between the node's claim mark, GoldLevel, and its current Level. Init
// keeps the node and sets the lock, the button and the label by the pass. Amount works the sum out
// afresh on each call, and OnGet pays it and moves the mark, so the next sum is 0 until Level
// rises.
GP_REGISTER(UIRoadMap_GoldChest, "UIRoadMap_GoldChest", "UIRoadMap_GoldChest") {
    t.Field("IcoLock", &UIRoadMap_GoldChest::IcoLock);
    t.Field("Get", &UIRoadMap_GoldChest::Get);
    t.Field("MoneyText", &UIRoadMap_GoldChest::MoneyText);
    t.Field("BoxImg", &UIRoadMap_GoldChest::BoxImg);
    t.Method("OnGet", &UIRoadMap_GoldChest::OnGet);
}

void UIRoadMap_GoldChest::Init(SettingNode_RoadMap* node) {
    node_ = node;
    if (BoxImg)
        if (const engine::SpriteAtlas* atlas = GameHelper::GetCachedAtlas(GameHelper::kAtlasBox))
            UICommpentExtensionMethodes::SetSpriteFit(BoxImg.get(), atlas->GetSprite("PinkChest"));
    // A null node counts as no pass: the button is disabled and the lock is opaque.
    const bool pass = node && node->isGoldenActive;
    if (Get) Get->set_interactable(pass);
    if (IcoLock) UICommpentExtensionMethodes::SetAlpha(IcoLock.get(), pass ? 0.0f : 1.0f);
    if (MoneyText) MoneyText->set_number(Amount());
}

// At 50 coins a level, Level 7 and GoldLevel 4 give 150. Level 2 with GoldLevel 12 would give -500
// and is raised to 0.
int UIRoadMap_GoldChest::Amount() const {
    const data::GameConfig* config = data::DataTables::GetInstance()->Get<data::GameConfig>();
    const int each = config ? config->roadMap_coin_each_level : 0;
    return node_ ? std::max(each * (node_->Level - node_->GoldLevel), 0) : 0;
}

void UIRoadMap_GoldChest::OnGet() {
    // The amount comes from the node, not the label: a tap while it counts down pays nothing.
    const int amount = Amount();
    if (amount <= 0 || !node_) return;
    // The claim mark and the coins reach the disk together, so a kill cannot pay twice.
    node_->GoldLevel = node_->Level;
    // The amount was read before the mark moved; from here on Amount returns 0.
    node_->Save();
    GameHelper::AddMoney(amount, true);
    if (auto* shop = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_Shop>() : nullptr) shop->DumpAll();
    // Comes after AddMoney, so the bar refreshes with the new balance in place.
    MoneyBarSender::Refresh(true);
    if (MoneyText) MoneyText->AnimationTo(0, kCountDownSeconds);
}

}  // namespace game
