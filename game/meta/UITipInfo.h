// game/meta/UITipInfo.h
#pragma once
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class UIPropItemInfo;

/// A pop-up tip: scales in over 0.25 s, then hides itself after its time or at the next tap
/// anywhere (taps during the scale-in are ignored), scaling out over 0.25 s.
class UITipInfo : public engine::Component {
    GP_OBJECT(UITipInfo, engine::Component)

public:
    static constexpr float kScaleTime = 0.25f;

    bool isShow = false;
    float AutoHideTime = 0;  ///< Seconds left before it hides itself.
    bool autoHide = true;
    bool isUpdate = true;

    /// Shows it; with t above 0 it hides itself after t seconds, else it stays until a tap.
    virtual void Show(float t);
    virtual void Hide();

    void Start() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    /// The primary mouse button or a finger went down in this frame.
    static bool PointerWentDown();
    engine::Tween scaleTween_;
};

/// The reward tip: one reward slot per item, then shown for 2 seconds.
class UITipInfo_PropItems : public UITipInfo {
    GP_OBJECT(UITipInfo_PropItems, UITipInfo)

public:
    std::vector<engine::Ref<UIPropItemInfo>> ItemInfos;

    /// Fills slot i with (ids[i], counts[i]) and hides the slots left over. Ids beyond the
    /// slots are left out (with a warning); a missing count reads 0.
    void Show(std::span<const int> ids, std::span<const int> counts);
    using UITipInfo::Show;
};

}  // namespace game
