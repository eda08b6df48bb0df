// game/services/IAPEditorWrap.cpp
#include "game/services/IAPEditorWrap.h"

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/services/IAPTools.h"
#include "sdk/store/SimulatedStore.h"

namespace game {

// Answers store requests out of the shared SimulatedStore and reports the results to the purchase
// manager held in tools_. InitItem comes first: it keeps a pointer to the setting, which must stay
// alive as long as purchases are made, and BuyItem uses it to find a product's place and so its
// price. A confirmed purchase is answered by the call that Outcome selected, a refused one by
// OnCancel. Restores skip the sheet: RestoreItem only records the request, and RestoreAll hands
// over the script's ids at once.
void IAPEditorWrap::InitItem(const IAPSetting& setting, engine::GameObject*) {
    setting_ = &setting;
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    store.Record("Init");
    IAPProductInfoData list;
    for (size_t i = 0; i < setting.infos.size(); ++i) {
        // Prices go by place, so reordering the asset's products changes the price each one gets.
        const std::optional<std::string> price = store.PriceAt(i);
        IAPSkuItem sku;
        sku.productId = setting.infos[i].product();
        sku.price = sdk::SimulatedStore::ParsePrice(price).value_or(0);
        // A product past the price table is listed without a price: the shop shows "---".
        sku.formatPrice = sdk::SimulatedStore::FormatPrice(price);
        list.skuItems.push_back(std::move(sku));
    }
    if (tools_) tools_->OnInit(true, &list);
}

IAPStatus IAPEditorWrap::Outcome() const {
    IAPStatus scripted;
    const std::string& name = sdk::SimulatedStore::Get().script.outcome;
    // An unknown name leaves a warning and falls through to DebugStatus; an empty one does so
    // without a warning.
    if (!name.empty() && ParseIAPStatus(name, scripted)) return scripted;
    if (!name.empty()) engine::Log::Warning("IAPEditorWrap: the store's outcome \"" + name + "\" is unknown");
    return DebugStatus;
}

void IAPEditorWrap::BuyItem(const std::string& item, bool isConsumable) {
    engine::Log::Info(engine::Format("IAPEditorWrap BuyItem {0}  {1}", item, isConsumable ? "True" : "False"));
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    // Without a setting or a match the index is -1; the test below keeps it from being cast to a
    // huge size_t, and the sheet gets an empty price.
    const int index = setting_ ? setting_->IndexOfProduct(item) : -1;
    const std::string price = index < 0 ? std::string() : sdk::SimulatedStore::FormatPrice(store.PriceAt(static_cast<size_t>(index)));
    engine::Ref<IAPTools> tools = tools_;
    // The outcome is fixed before the sheet opens, so a script change made meanwhile counts from
    // the next purchase on.
    const IAPStatus outcome = Outcome();
    store.Purchase({item, price}, [tools, item, outcome](bool confirmed) {
        IAPTools* t = tools.get();
        if (!t) return;
        if (!confirmed) return t->OnCancel(item);
        switch (outcome) {
            case IAPStatus::Success: {
                IAPTransaction transaction;
                transaction.productId = item;
                t->OnSuccess(transaction);
                break;
            }
            case IAPStatus::Fail:
                t->OnFail(item, "Debug");
                break;
            case IAPStatus::Cancel:
                t->OnCancel(item);
                break;
            case IAPStatus::Restore:
                break;  // the simulated store answers nothing
        }
    });
}

void IAPEditorWrap::RestoreItem(const std::string& item) { sdk::SimulatedStore::Get().Record("RestoreItem", item); }

void IAPEditorWrap::RestoreAll() {
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    store.Record("RestoreAll");
    if (tools_) tools_->OnRestore(store.script.restoreIds);
}

}  // namespace game
