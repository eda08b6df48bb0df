// game/data/SkinAsset.cpp
#include "game/data/SkinAsset.h"

namespace game::data {

GP_REGISTER(SkinAsset, "SkinAsset", "ScriptRes.Data.SkinAsset") {
    t.Field("root", &SkinAsset::root);
    // Skins are chosen by row index, so editing this value selects nothing different.
    t.Field("id", &SkinAsset::id);
}

}  // namespace game::data
