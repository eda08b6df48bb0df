// game/data/SettingNode_Building.cpp
#include "game/data/SettingNode_Building.h"

#include <algorithm>

#include "game/data/DataTables.h"
#include "game/framework/VxDebug.h"

namespace game {

// Keeps the city-building progress: Read copies the city table and loads four counters, the
// getters look up the current city through a clamped index, and BuildComplete advances and saves.
// CityId itself may run past the last city, which is how isAllComplete recognises the end; GetData
// then still yields the last city.
GP_REGISTER(SettingNode_Building, "SettingNode_Building", "SettingNode_Building") {
    t.Field("CityId", &SettingNode_Building::CityId)
        .Field("BuildId", &SettingNode_Building::BuildId)
        .Field("UsingNumber", &SettingNode_Building::UsingNumber)
        .Field("BuildHammer", &SettingNode_Building::BuildHammer);
}

void SettingNode_Building::Read() {
    // Without this a repeated Read would append the cities again.
    Data.clear();
    for (const data::BuildingInfo& city : data::DataTables::GetInstance()->GetArray<data::BuildingInfo>())
        Data.push_back(city);
    CityId = Load("CityId", 0);
    BuildId = Load("BuildId", 0);
    UsingNumber = Load("UsingNumber", 0);
    BuildHammer = Load("BuildHammer", 0);
}

void SettingNode_Building::Save() {
    GlobalSettingNode::Save();
    Store("CityId", CityId);
    Store("BuildId", BuildId);
    Store("UsingNumber", UsingNumber);
    Store("BuildHammer", BuildHammer);
}

// With three cities, id 5 gives index 2 and id -1 gives index 0. The pointer leads into Data, so
// the next Read invalidates it.
const data::BuildingInfo* SettingNode_Building::GetData(int id) const {
    if (Data.empty()) {
        VxDebug::Error("SettingNode_Building: the BuildingInfo table has no city");
        return nullptr;
    }
    return &Data[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(Data.size()) - 1))];
}

int SettingNode_Building::BuildingCount(int cityId) const {
    const data::BuildingInfo* city = GetData(cityId);
    return city ? static_cast<int>(city->build_count.size()) : 0;
}

std::string SettingNode_Building::CityName() const {
    const data::BuildingInfo* city = CurrentCity();
    return city ? city->name : std::string();
}

// Reads the current city's build_count at the clamped BuildId: with four buildings, a BuildId of 9
// reads entry 3. A missing city or an empty list gives 0.
int SettingNode_Building::BuildCost() const {
    const data::BuildingInfo* city = CurrentCity();
    if (!city || city->build_count.empty()) {
        if (city) VxDebug::Error("SettingNode_Building: city \"" + city->name + "\" has no building");
        return 0;
    }
    int last = static_cast<int>(city->build_count.size()) - 1;
    return city->build_count[static_cast<size_t>(std::clamp(BuildId, 0, last))];
}

// A cost of 0 gives 0 instead of a division by zero. The result is not capped: 15 hammers for a
// cost of 10 give 1.5.
float SettingNode_Building::Percent() const {
    int cost = BuildCost();
    return cost > 0 ? static_cast<float>(UsingNumber) / static_cast<float>(cost) : 0.0f;
}

int SettingNode_Building::BuildIdMax() const {
    if (Data.empty()) return -1;
    return static_cast<int>(Data.back().build_count.size()) - 1;
}

bool SettingNode_Building::BuildComplete() {
    ++BuildId;
    // Must be checked before CityId moves on, as it needs the size of the city just worked on.
    // With four buildings, finishing index 3 makes BuildId 4, so the city is done.
    bool cityDone = BuildId >= BuildingCount(CityId);
    // Hammers beyond the cost are not carried over to the next building.
    UsingNumber = 0;
    if (cityDone) {
        BuildId = 0;
        ++CityId;
    }
    Save();
    return cityDone;
}

}  // namespace game
