// game/ui/EnergyBar.h
#pragma once
#include <string>

#include "game/data/CurrencyBarSenders.h"
#include "game/ui/CurrencyBar.h"

namespace game {

class SettingNode_PlayerSetting;
class TimerCountdownNode;

/// The energy counter: the energy count (or the infinity sprite while energy is unlimited)
/// and, in `Text_Time`, the time to the next point, "Full" at the cap, or the time left of
/// unlimited energy. Driven on Msg_OnEnergyUICmd; follows the "Power" countdown's steps.
///
/// The unlimited time is written from the bar's own per-frame update, so it runs on any
/// screen that holds the bar (the lobby is a panel, not a window that ticks its widgets).
class EnergyBar : public CurrencyBar, public EnergyBarSender {
    GP_OBJECT(EnergyBar, CurrencyBar)

public:
    static constexpr const char* kInfinity = "<sprite name=\"infinitySymbol\">";

    engine::Ref<engine::Text> Text_Time;
    engine::Ref<engine::Image> Nolimit;

    void OnInit() override;
    void Format() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void OnDestroy() override;

    /// 1 while unlimited energy is shown, else 0.
    int unlimitedStatus() const { return status; }

protected:
    int LiveValue() const override;
    NotifyType Channel() const override { return NotifyType::Msg_OnEnergyUICmd; }

private:
    void OnCountdownStep(const std::string& key, TimerCountdownNode& node);
    void SetTime(const std::string& text);

    std::string key = "Power";
    SettingNode_PlayerSetting* _Setting = nullptr;
    engine::Ref<engine::GameObject> btnAdd;  ///< nothing reads it
    int status = 0;
    int stepListener_ = 0;
    int64_t shownLeft_ = -1;  ///< The unlimited seconds last written, so a frame writes only on a change.
};

}  // namespace game
