// game/meta/UIRoadMap.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/meta/UIRoadMap_GiftView.h"
#include "game/meta/UIRoadMap_GoldChest.h"
#include "game/meta/UIRoadMap_ListView.h"
#include "game/ui/UILayout.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class SettingNode_RoadMap;

/// The road-map season window: the reward ladder, the oil of the level in progress,
/// collect-all, the golden coin chest and the golden-pass offer.
class UIRoadMap : public UIAnimationRoot {
    GP_OBJECT(UIRoadMap, UIAnimationRoot)

public:
    /// The bottom bar: free rewards to collect, nothing to collect, the golden pass active.
    enum BottomLayout { kCollect = 0, kNothing = 1, kGolden = 2 };
    static constexpr const char* kLoadingWindow = "UIIAPLoading";

    engine::Ref<UIRoadMap_ListView> View;
    engine::Ref<engine::Image> OilFill;
    engine::Ref<engine::Text> OilDesc;
    engine::Ref<VxTextNumber> Level;
    engine::Ref<UIRoadMap_GoldChest> GoldChest;
    engine::Ref<UILayout> BottomBtnLayout;
    engine::Ref<UIRoadMap_GiftView> GiftView;

    void OnOpen(const std::any& _data) override;
    void OnOpenAnimation() override;
    void OnCloseAnimationEnd() override;
    void RefreshBottomLayout();
    /// A purchase wait screen that closes on a success refreshes the pass's look.
    void IAPLoadingEvent(const std::string& type, UIRoot* window);

    void OnButtonClose() { Close(); }
    void OnButtonInfo() {}
    void OnButtonActive();
    /// Grants every reached, unclaimed free reward, and the golden ones with the pass.
    void OnButtonCollectAll();

private:
    void RefreshHeader();
    SettingNode_RoadMap* node_ = nullptr;
    bool listening_ = false;
};

}  // namespace game
