/*
 * Drives a pop-up by scaling its transform between 0 and 1. Show starts the scale-in, whose
 * completion sets isUpdate; from then on Update counts the time down and watches for a press, and
 * either one calls Hide. The reward variant fills its slots first and then goes through the same
 * timed Show.
 */
#include "game/meta/UITipInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UITipInfo, "UITipInfo", "UITipInfo") {
    t.Field("isShow", &UITipInfo::isShow)
        .Field("AutoHideTime", &UITipInfo::AutoHideTime)
        .Field("autoHide", &UITipInfo::autoHide)
        .Field("isUpdate", &UITipInfo::isUpdate);
}

GP_REGISTER(UITipInfo_PropItems, "UITipInfo_PropItems", "UITipInfo_PropItems") {
    t.Field("ItemInfos", &UITipInfo_PropItems::ItemInfos);
}

void UITipInfo::Start() {
    transform()->set_localScale(engine::Vector3::Zero());
}

void UITipInfo::Show(float t) {
    isShow = true;
    AutoHideTime = t;
    autoHide = t > 0;
    // Input waits for the scale-in, also when the tip was still up from an earlier Show.
    isUpdate = false;
    transform()->set_localScale(engine::Vector3::Zero());
    scaleTween_.Kill();
    // The callback holds a Ref and tests it, since the tip may be destroyed before the tween
    // completes.
    engine::Ref<UITipInfo> self(this);
    scaleTween_ = engine::DOScale(transform(), 1.0f, kScaleTime).OnComplete([self] {
        if (self) self->isUpdate = true;
    });
}

void UITipInfo::Hide() {
    isShow = false;
    isUpdate = false;
    // The scale-in is stopped first, so that two tweens never pull the same scale in opposite
    // directions.
    scaleTween_.Kill();
    scaleTween_ = engine::DOScale(transform(), 0.0f, kScaleTime);
}

void UITipInfo::Update() {
    if (!isUpdate) return;
    // The time runs only once isUpdate is set, so Show(2) starts hiding about 2.25 seconds after
    // the call.
    if (autoHide) {
        AutoHideTime -= engine::Time::deltaTime;
        if (AutoHideTime <= 0) {
            Hide();
            // Leaving here keeps a press in the same frame from starting a second Hide.
            return;
        }
    }
    if (PointerWentDown()) Hide();
}

bool UITipInfo::PointerWentDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    // A finger counts as the primary button, as on the phone.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void UITipInfo_PropItems::Show(std::span<const int> ids, std::span<const int> counts) {
    if (ids.size() > ItemInfos.size())
        VxDebug::Warnning("UITipInfo_PropItems: " + std::to_string(ids.size()) + " items for " +
                          std::to_string(ItemInfos.size()) + " slots; the rest are left out");
    for (size_t i = 0; i < ItemInfos.size(); ++i) {
        UIPropItemInfo* slot = ItemInfos[i].get();
        // An empty slot still uses up its index, so the item at that index is not shown.
        if (!slot) continue;
        if (i < ids.size()) {
            BehaviourExtensionMethods::SetActiveSelfEco(slot, true);
            // With ids {5, 7}, counts {3} and three slots, the first shows 5 with 3, the second 7
            // with 0, and the third is hidden.
            slot->SetPropInfo(ids[i], i < counts.size() ? counts[i] : 0);
        } else {
            BehaviourExtensionMethods::SetActiveSelfEco(slot, false);
        }
    }
    Show(2.0f);
}

}  // namespace game
