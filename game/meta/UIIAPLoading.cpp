// game/meta/UIIAPLoading.cpp
#include "game/meta/UIIAPLoading.h"

#include <algorithm>
#include <any>

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/Shop.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/VxDebug.h"
#include "game/services/IAPInfo.h"
#include "game/services/IAPTools.h"

namespace game {

GP_REGISTER(UIIAPLoading, "UIIAPLoading", "UIIAPLoading") {
    t.Field("items", &UIIAPLoading::items)
        .Field("content", &UIIAPLoading::content)
        .Field("ItemAnimationCurve", &UIIAPLoading::ItemAnimationCurve)
        .Field("waitTime", &UIIAPLoading::waitTime);
}

// The pointer form of any_cast gives null instead of throwing when the data is empty or of another
// type. The stored type must be exactly const IAPInfo*; anything else, like a null product, counts
// as a restore.
void UIIAPLoading::OnOpen(const std::any& _data) {
    const IAPInfo* const* product = std::any_cast<const IAPInfo*>(&_data);
    info = product ? *product : nullptr;
    shown_.clear();
    // Widgets from an earlier purchase are hidden before the base class opens the window.
    for (auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    UIAnimationRoot::OnOpen(_data);
}

void UIIAPLoading::OnOpenAnimationEnd() {
    UIAnimationRoot::OnOpenAnimationEnd();
    Run(StartStore());
}

engine::Task UIIAPLoading::StartStore() {
    co_await engine::NextFrame();
    IAPTools* tools = IAPTools::I.get();
    if (!tools) {
        VxDebug::Error("UIIAPLoading: there is no purchase manager");
        co_return;
    }
    if (info)
        tools->CallWrapBuy(info);
    else
        tools->CallWrapRestore(nullptr);
}

// Stopping the routine first keeps a pending wait from calling Close on a window that has already
// closed.
void UIIAPLoading::OnCloseAnimationEnd() {
    routine_.Stop();
    PellNotifyMsgHelper::Send_GameCmd("GameResumeTimes");
    UIAnimationRoot::OnCloseAnimationEnd();
}

void UIIAPLoading::OnUICmd(NotifyEvent& event) {
    auto say = [this](const std::string& text) {
        if (content) content->set_text(text);
    };
    if (event.Cmd == "UICmd_IAP_Success") {
        say("Purchase Success");
        // FillItems runs to its end before the task is created, so the coroutine takes just a
        // count and never holds the event.
        Run(ShowItems(FillItems(event)));
    } else if (event.Cmd == "UICmd_IAP_Resetore") {
        say("Restore Success");
        Run(Dismiss());
    } else if (event.Cmd == "UICmd_IAP_Fail") {
        say("Purchase Fail\r\n" + event.ParamsString);
        Run(Dismiss());
    } else if (event.Cmd == "UICmd_IAP_Cancel") {
        say("Purchase Cancel");
        Run(Dismiss());
    }
}

// At most one routine is kept: starting a new one stops the one before, so a store answer replaces
// whatever wait was pending.
void UIIAPLoading::Run(engine::Task task) {
    routine_.Stop();
    routine_ = engine::StartTask(this, std::move(task));
}

// A layouts entry is the number of items in one group, and the groups lie one after another in
// item_id. A negative ParamsInt shows the whole pack, otherwise it selects a group. With layouts
// {2, 3} and group 1, start is 2 and n is 3, so widgets 0 to 2 show items 2 to 4.
size_t UIIAPLoading::FillItems(const NotifyEvent& event) {
    shown_.clear();
    const data::Shop_ShopGift* pack = event.Sender.AsRecord<data::Shop_ShopGift>();
    const SettingNode_Shop* shop =
        GlobalSetting::I ? static_cast<const SettingNode_Shop*>(GlobalSetting::I->Find("SettingNode_Shop")) : nullptr;
    if (!pack || !shop) return 0;
    // Turns a position in the pack into an item type through the shop's list; -1 marks a position
    // or id out of range, which show then skips.
    auto typeOf = [&](size_t at) {
        const int id = at < pack->item_id.size() ? pack->item_id[at] : -1;
        return id >= 0 && id < static_cast<int>(shop->ItemList.size()) ? shop->ItemList[static_cast<size_t>(id)].type
                                                                       : -1;
    };
    auto show = [&](size_t widget, size_t at) {
        const int type = typeOf(at);
        if (widget >= items.size() || !items[widget] || type < 0 || at >= pack->item_counts.size()) return;
        // Skipped widgets before this one are filled with {-1, 0}, so the index in shown_ stays
        // the widget index.
        if (shown_.size() <= widget) shown_.resize(widget + 1, {-1, 0});
        shown_[widget] = {type, pack->item_counts[at]};
        items[widget]->SetPropInfo(static_cast<PropItemID>(type), pack->item_counts[at]);
        items[widget]->gameObject()->SetActive(true);
    };
    const int r_id = event.ParamsInt;
    if (r_id < 0) {
        for (size_t i = 0; i < pack->item_id.size(); ++i)
            if (i >= pack->layouts.size() || pack->layouts[i] >= 0) show(i, i);
        // The cap keeps ShowItems within the items vector; skipped entries still count.
        return std::min(pack->item_id.size(), items.size());
    }
    const auto r = static_cast<size_t>(r_id);
    if (r >= pack->layouts.size() || pack->layouts[r] <= 0) return 0;
    size_t start = 0;
    // Negative entries add nothing to the offset.
    for (size_t i = 0; i < r; ++i) start += static_cast<size_t>(std::max(0, pack->layouts[i]));
    const auto n = static_cast<size_t>(pack->layouts[r]);
    for (size_t c = 0; c < n; ++c) show(c, start + c);
    return std::min(n, items.size());
}

engine::Task UIIAPLoading::ShowItems(size_t widgets) {
    engine::Tween last;
    for (size_t i = 0; i < widgets; ++i) {
        if (!items[i]) continue;
        engine::Transform* t = items[i]->transform();
        // Scaled to zero at once, so a widget is not seen at full size during its delay.
        t->set_localScale({0, 0, 0});
        last = engine::DOScale(t, 1.0f, kPopSeconds).SetEase(ItemAnimationCurve).SetDelay(kPopStagger * static_cast<float>(i));
    }
    // The last tween has the longest delay and so ends last. With four widgets it ends after 0.15
    // + 0.3 = 0.45 seconds; with none, only waitTime is waited.
    if (last) co_await last;
    co_await engine::Delay(waitTime);
    Close();
}

engine::Task UIIAPLoading::Dismiss() {
    co_await engine::Delay(kDismissSeconds);
    Close();
}

}  // namespace game
