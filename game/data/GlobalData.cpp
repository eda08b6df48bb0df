// game/data/GlobalData.cpp
#include "game/data/GlobalData.h"

namespace game::data {

// Registers the record's two string fields under their own member names.
GP_REGISTER(GlobalData, "GlobalData", "ScriptRes.Data.GlobalData") {
    t.Field("Data", &GlobalData::Data);
    t.Field("Type", &GlobalData::Type);
}

}  // namespace game::data
