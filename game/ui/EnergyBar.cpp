/*
 * Shows the energy count and a time text with two sources, chosen by status. At 0 the steps of the
 * "Power" countdown write the time; at 1, unlimited energy, Update writes it each time the
 * remaining seconds change. Format is where status turns to 1, and Update turns it back to 0 when
 * the time runs out.
 */
#include "game/ui/EnergyBar.h"

#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"

namespace game {

GP_REGISTER(EnergyBar, "EnergyBar", "EnergyBar") {
    t.Field("Text_Time", &EnergyBar::Text_Time).Field("Nolimit", &EnergyBar::Nolimit);
}

void EnergyBar::OnInit() {
    _Setting = GameDataAccess::Player();
    if (autoInit && TimerCountdown::I) {
        // IdMap gives an index into NodeList, and a missing id simply leaves the time text as it
        // was.
        auto it = TimerCountdown::I->IdMap.find(key);
        if (it != TimerCountdown::I->IdMap.end()) {
            TimerCountdownNode& node = *TimerCountdown::I->NodeList[it->second];
            if (node.status == TimerCountdownStatus::Loop) SetTime(TimeTools::Time2MS(node.countdown));
        }
    }
    // Set before Format, which compares the number with the cap. Format also follows the countdown
    // text above, so at the cap "Full" replaces that time.
    number = LiveValue();
    destNumber = number;
    Format();
    Subscribe();
    // An id of 0 means no listener, which keeps a second OnInit from adding another and tells
    // OnDestroy whether there is one to remove.
    if (TimerCountdown::I && !stepListener_)
        stepListener_ = TimerCountdown::I->OnStep.Add(
            [this](const std::string& k, TimerCountdownNode& node) { OnCountdownStep(k, node); }, this);
}

void EnergyBar::OnDestroy() {
    if (stepListener_ && TimerCountdown::I) TimerCountdown::I->OnStep.Remove(stepListener_);
    stepListener_ = 0;
    CurrencyBar::OnDestroy();
}

int EnergyBar::LiveValue() const { return GameDefine::PlayerPower; }

void EnergyBar::SetTime(const std::string& text) {
    if (engine::Text* t = Text_Time.get()) t->set_text(text);
}

void EnergyBar::Format() {
    if (!_Setting) _Setting = GameDataAccess::Player();
    const bool unlimited = _Setting && _Setting->isPowerUnlimit();
    if (unlimited) {
        status = 1;
        shownLeft_ = -1;  // the next frame writes the time left
    }
    if (engine::Text* text = money.get())
        text->set_text(unlimited ? std::string(kInfinity)
                                 : GameHelper::NumberFormatByFlag(static_cast<float>(number), "0.##"));
    // This also applies during unlimited energy, where "Full" lasts until the next Update, because
    // shownLeft_ was just reset.
    if (number >= GameDefine::MaxPower()) SetTime("Full");
}

void EnergyBar::OnCountdownStep(const std::string& k, TimerCountdownNode& node) {
    // While status is 1 the time text belongs to Update, so countdown steps are dropped rather
    // than overwriting the unlimited time.
    if (k != key || node.status != TimerCountdownStatus::Loop || status == 1) return;
    SetTime(TimeTools::Time2MS(node.countdown));
}

void EnergyBar::Update() {
    if (status != 1) return;
    // Without a setting the limit is 0, so the time left is negative and the unlimited display
    // ends in this same call.
    const int limit = _Setting ? _Setting->PowerLimitTimeStamp : 0;
    const int64_t left = static_cast<int64_t>(limit) - TimeTools::TimeStampSnd();
    if (left != shownLeft_) {
        shownLeft_ = left;
        // Minutes and seconds below an hour; a full hour and more keeps its hours (the
        // minutes-and-seconds form drops whole hours, so 3600 would read 00:00).
        SetTime(left < 3600 ? TimeTools::Time2MS(left) : TimeTools::Time2HMS(left));
    }
    if (left <= 0) {
        // Cleared before Format, which sets it to 1 again if the setting still reports unlimited
        // energy; otherwise Format replaces the infinity sprite with the number.
        status = 0;
        Format();
    }
}

}  // namespace game
