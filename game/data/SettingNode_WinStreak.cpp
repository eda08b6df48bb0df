// game/data/SettingNode_WinStreak.cpp
#include "game/data/SettingNode_WinStreak.h"

#include <algorithm>
#include <any>

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_Shop.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// Counts consecutive wins along a ladder of table rows and opens a reward box when the streak
// reaches a row with items. OnGameCmd moves the streak and calls CheckBox, which marks the box,
// grants its items through the shop node and sets isShow; ShowWinStreak later consumes that flag
// to open the window. CheckTime restarts the streak and closes the boxes once the period is over.
GP_REGISTER(SettingNode_WinStreak, "SettingNode_WinStreak", "SettingNode_WinStreak") {
    t.Field("SpinTimeStamp", &SettingNode_WinStreak::SpinTimeStamp)
        .Field("StreakNumber", &SettingNode_WinStreak::StreakNumber);
}

SettingNode_WinStreak::~SettingNode_WinStreak() {
    if (listening_) NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &SettingNode_WinStreak::OnGameCmd});
}

void SettingNode_WinStreak::Read() {
    Datas.clear();
    for (const data::WinStreak& row : data::DataTables::GetInstance()->GetArray<data::WinStreak>()) Datas.push_back(row);
    if (const data::GameConfig* config = GameDataAccess::Config("SettingNode_WinStreak.Read")) _gameConfig = *config;
    // The stored key is spelled "SpinTimestamp", unlike the field. Save uses the same spelling;
    // changing only one of them would lose the stored time and restart the period on every load.
    SpinTimeStamp = Load("SpinTimestamp", 0);
    StreakNumber = Load("StreakNumber", StreakNumber);
    BoxStatus = Load("BoxStatus", std::map<int, int>{});
    if (BoxStatus.empty()) {
        CloseEveryBox();
    } else {
        // A step the ladder gained after the save has no entry yet: it starts closed.
        for (size_t i = 0; i < Datas.size(); ++i)
            if (HasItems(Datas[i])) BoxStatus.emplace(static_cast<int>(i), 0);
    }
    CheckTime();
    if (Datas.empty()) {
        VxDebug::Error("SettingNode_WinStreak: the WinStreak table has no rows; the win streak counts no wins");
        return;
    }
    if (!listening_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &SettingNode_WinStreak::OnGameCmd});
        listening_ = true;
    }
}

void SettingNode_WinStreak::Save() {
    GlobalSettingNode::Save();
    Store("SpinTimestamp", SpinTimeStamp);
    Store("StreakNumber", StreakNumber);
    Store("BoxStatus", BoxStatus);
}

void SettingNode_WinStreak::CloseEveryBox() {
    for (size_t i = 0; i < Datas.size(); ++i)
        if (HasItems(Datas[i])) BoxStatus[static_cast<int>(i)] = 0;
}

void SettingNode_WinStreak::CheckTime() {
    // A stamp of 0 means no period has begun. With a stamp of 1000, second 87400 is 86400 later
    // and keeps the streak, while second 87401 resets it.
    if (SpinTimeStamp != 0 && TimeTools::TimeStampSnd() - SpinTimeStamp < TimeTools::SecondInDay + 1) return;
    SpinTimeStamp = static_cast<int>(TimeTools::TimeStampSndByDay());
    StreakNumber = 0;
    CloseEveryBox();
    Save();
}

bool SettingNode_WinStreak::isActive() const {
    return LevelSetting::GetInstance()->GetLevelLastId(LevelType::Normal) >= _gameConfig.unlock_winStreak_level;
}

bool SettingNode_WinStreak::IsRunning() {
    const auto* node = GlobalSetting::I ? static_cast<const SettingNode_WinStreak*>(GlobalSetting::I->Find("SettingNode_WinStreak"))
                                        : nullptr;
    return node && node->CanShowOnUI();
}

int SettingNode_WinStreak::SafeStreakNumber() const {
    // A stored streak can exceed a table that has since become shorter: 12 with 10 rows reads as
    // 10.
    return std::clamp(StreakNumber, 0, static_cast<int>(Datas.size()));
}

bool SettingNode_WinStreak::IsBoxOpen(int step) const {
    // A step without an entry counts as closed; find also avoids adding one, as operator[] would.
    auto it = BoxStatus.find(step);
    return it != BoxStatus.end() && it->second != 0;
}

bool SettingNode_WinStreak::ShowWinStreak() {
    if (!isShow) return false;
    // Cleared before the window opens, so each opened box is announced at most once.
    isShow = false;
    // The std::any holds a SettingNode_WinStreak*, so the receiver must cast to exactly that
    // pointer type.
    if (UIManager::instance) UIManager::instance->OpenUI("UIWinStreak", std::any(this), true);
    return true;
}

void SettingNode_WinStreak::OnGameCmd(NotifyEvent& e) {
    if (!isActive()) return;
    if (e.Cmd == "GameWin") {
        // Wins past the last row keep the streak at the table size; CheckBox then looks at the
        // last step again and finds its box already open.
        StreakNumber = std::clamp(StreakNumber + 1, 0, static_cast<int>(Datas.size()));
        Save();
        CheckBox();
    } else if (e.Cmd == "WinStreak_Over" || e.Cmd == "GameCmd_GameBack") {
        // The boxes stay as they are, so rebuilding a lost streak does not pay the same step twice
        // before CheckTime closes them.
        StreakNumber = 0;
        Save();
    }
}

void SettingNode_WinStreak::CheckBox() {
    isShow = false;
    // A streak of 1 refers to row 0.
    const int step = StreakNumber - 1;
    if (step < 0 || step >= static_cast<int>(Datas.size())) return;
    const data::WinStreak& row = Datas[static_cast<size_t>(step)];
    if (!HasItems(row) || IsBoxOpen(step)) return;
    isShow = true;
    // The box is marked and saved before the items are granted, so another win at this step cannot
    // grant them again.
    BoxStatus[step] = 1;
    Save();
    auto* shop = GlobalSetting::I ? static_cast<SettingNode_Shop*>(GlobalSetting::I->Find("SettingNode_Shop")) : nullptr;
    if (!shop) {
        VxDebug::Error("SettingNode_WinStreak: the shop node is not registered; the box's items are not granted");
        return;
    }
    for (size_t i = 0; i < row.prop_id.size(); ++i) {
        if (i >= row.prop_count.size()) {
            VxDebug::Error(engine::Format("SettingNode_WinStreak: step {0} item {1} has no count; skipped", step, i));
            continue;
        }
        // prop_id holds item types rather than shop rows, hence ApplyItemFromType and not
        // ApplyItem.
        shop->ApplyItemFromType(row.prop_id[i], row.prop_count[i]);
    }
    // One flush after the loop covers all the items, since the grants themselves change only
    // memory.
    shop->DumpAll();
}

}  // namespace game
