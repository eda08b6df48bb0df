// game/data/SettingNode_RoadMap.cpp
#include "game/data/SettingNode_RoadMap.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GameDataAccess.h"
#include "game/foundation/StringExtents.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// Tracks the weekly season in minutes and turns each "GameWin" command into oil and finished
// levels. Read copies the table, loads the stored progress, lets CheckTime replace an expired
// season and only then starts listening. Level is both the number of finished levels and the index
// of the row in progress, which ties OnGameCmd, the claim counts and the claim arrays together.
GP_REGISTER(SettingNode_RoadMap, "SettingNode_RoadMap", "SettingNode_RoadMap") {
    t.Field("StartTimeStamp", &SettingNode_RoadMap::StartTimeStamp)
        .Field("Level", &SettingNode_RoadMap::Level)
        .Field("GoldLevel", &SettingNode_RoadMap::GoldLevel)
        .Field("GetStatus_Golden", &SettingNode_RoadMap::GetStatus_Golden)
        .Field("GetStatus_Free", &SettingNode_RoadMap::GetStatus_Free)
        .Field("LevelOil", &SettingNode_RoadMap::LevelOil)
        .Field("isGoldenActive", &SettingNode_RoadMap::isGoldenActive)
        .Field("OilAddAmount", &SettingNode_RoadMap::OilAddAmount);
}

namespace {
int At(const std::vector<int>& values, int i) {
    // An index outside the array reads as 0, which the callers treat as unclaimed, so a claim
    // array shorter than the table needs no special case.
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}
}  // namespace

SettingNode_RoadMap::~SettingNode_RoadMap() {
    if (listening_) NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &SettingNode_RoadMap::OnGameCmd});
}

// The rows are copied first because their number sizes the default claim arrays, and the arrays
// are loaded before CheckTime because it may clear them. A first run has a start of 0, so
// CheckTime opens a season at once.
void SettingNode_RoadMap::Read() {
    Datas.clear();
    for (const data::RoadMap& row : data::DataTables::GetInstance()->GetArray<data::RoadMap>()) Datas.push_back(row);
    if (const data::GameConfig* config = GameDataAccess::Config("SettingNode_RoadMap.Read")) _gameConfig = *config;
    StartTimeStamp = Load("StartTimeStamp", 0);
    Level = Load("Level", Level);
    GoldLevel = Load("GoldLevel", GoldLevel);
    LevelOil = Load("LevelOil", LevelOil);
    // A stored array keeps its length; only a missing one gets one entry per row.
    const std::vector<int> zeros(Datas.size(), 0);
    GetStatus_Golden = Load("GetStatus_Golden", zeros);
    GetStatus_Free = Load("GetStatus_Free", zeros);
    isGoldenActive = Load("isGoldenActive", isGoldenActive);
    CheckTime();
    if (Datas.empty()) {
        VxDebug::Error("SettingNode_RoadMap: the RoadMap table has no rows; the season counts no wins");
        return;
    }
    // The flag keeps a repeated Read from adding a second observer, which would count each win
    // twice.
    if (!listening_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &SettingNode_RoadMap::OnGameCmd});
        listening_ = true;
    }
}

void SettingNode_RoadMap::Save() {
    GlobalSettingNode::Save();
    Store("StartTimeStamp", StartTimeStamp);
    Store("Level", Level);
    Store("GoldLevel", GoldLevel);
    Store("LevelOil", LevelOil);
    Store("GetStatus_Golden", GetStatus_Golden);
    Store("GetStatus_Free", GetStatus_Free);
    Store("isGoldenActive", isGoldenActive);
}

void SettingNode_RoadMap::CheckTime() {
    const auto dayStart = static_cast<int>(FormatMinByDay(static_cast<int>(TimeTools::TimeStampMin())));
    if (dayStart - StartTimeStamp < kSeasonMinutes) return;
    // The Monday of the local week: Sunday (0) counts as its week's seventh day.
    const int weekday = TimeTools::DayInWeek();
    // Days since Monday: Wednesday (3) gives (3 + 6) % 7 = 2 days back, Monday (1) gives 0, Sunday
    // (0) gives 6. A season opened midweek therefore still ends on the weekly boundary.
    StartTimeStamp = dayStart - (weekday + 6) % 7 * TimeTools::MinuteInDay;
    std::fill(GetStatus_Golden.begin(), GetStatus_Golden.end(), 0);
    std::fill(GetStatus_Free.begin(), GetStatus_Free.end(), 0);
    LevelOil = 0;
    Level = 0;
}

bool SettingNode_RoadMap::hasFreeCollect() const {
    // A negative level would skip the loop and then differ from the sum of 0, reporting a reward
    // that does not exist.
    if (Level <= 0) return false;
    int claimed = 0;
    for (int i = 0; i < Level; ++i) claimed += At(GetStatus_Free, i);
    // Relies on claim flags being 0 or 1: three levels with flags 1, 0, 1 sum to 2, which differs
    // from 3, so one reward is open.
    return claimed != Level;
}

int SettingNode_RoadMap::FreeCollectCount() const {
    int count = 0;
    for (int i = 0; i < Level; ++i)
        if (At(GetStatus_Free, i) == 0) ++count;
    return count;
}

int SettingNode_RoadMap::LeftTime() const {
    const int64_t left = static_cast<int64_t>(StartTimeStamp) + kSeasonMinutes - TimeTools::TimeStampMin();
    // The clamp covers a clock set back before the start (10080) and a season that has run out but
    // not yet been replaced (0).
    return static_cast<int>(std::clamp<int64_t>(left, 0, kSeasonMinutes));
}

std::string SettingNode_RoadMap::FormatLeftTimes() const {
    const int left = LeftTime();
    // 4620 minutes are 3 days and 300 minutes, shown as "3d 05h"; leftover minutes are dropped.
    return engine::Format("{0}d {1}h", left / TimeTools::MinuteInDay,
                          StringExtents::ToD(left % TimeTools::MinuteInDay / 60, 2));
}

int SettingNode_RoadMap::FreeStatus(int level) const { return At(GetStatus_Free, level); }
int SettingNode_RoadMap::GoldenStatus(int level) const { return At(GetStatus_Golden, level); }

// The pointer refers into Datas and becomes invalid when Read rebuilds the list.
const data::RoadMap* SettingNode_RoadMap::Row(int level) const {
    return level >= 0 && level < Max() ? &Datas[static_cast<size_t>(level)] : nullptr;
}

void SettingNode_RoadMap::OnGameCmd(NotifyEvent& e) {
    // Once every row is finished, wins add no oil, which also keeps the index below within the
    // table.
    if (e.Cmd != "GameWin" || Level >= Max()) return;
    OilAddAmount = 1;
    LevelOil += 1;
    // With a count of 3, the third win brings the oil to 3, resets it to 0 and finishes the level.
    if (LevelOil >= Datas[static_cast<size_t>(Level)].count) {
        LevelOil = 0;
        Level += 1;
    }
    Save();
}

}  // namespace game
