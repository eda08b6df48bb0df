// game/data/SettingNode_Building.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/BuildingInfo.h"
#include "game/data/GlobalSettingNode.h"

namespace game {

/// City-building progress in "GlobalSetting.es": the city and building in progress, the
/// hammers put into it and the hammers owned. Every city or building index read from the
/// save is clamped into the table before use, so a stored id past the table cannot break
/// a lookup; an empty city table gives empty results with an error.
class SettingNode_Building : public GlobalSettingNode {
    GP_RECORD(SettingNode_Building)

public:
    void Save() override;

    std::string CityName() const;
    int BuildCost() const;
    int LeftAmount() const { return BuildCost() - UsingNumber; }
    float Percent() const;
    bool isAllComplete() const { return CityId >= static_cast<int>(Data.size()); }
    int BuildIdMax() const;
    /// The city row, id clamped; null (logged) for an empty table.
    const data::BuildingInfo* GetData(int id) const;
    /// The building is done: the next one, or the next city (true) after the last one.
    bool BuildComplete();

    int CityId = 0;
    int BuildId = 0;
    int UsingNumber = 0;
    int BuildHammer = 0;
    std::vector<data::BuildingInfo> Data;

protected:
    void Read() override;

private:
    const data::BuildingInfo* CurrentCity() const { return GetData(CityId); }
    int BuildingCount(int cityId) const;
};

}  // namespace game
