// game/data/HumanAsset.cpp
#include "game/data/HumanAsset.h"

namespace game::data {

// Registers the character template's two fields under their exact JSON member names.
GP_REGISTER(HumanAsset, "HumanAsset", "ScriptRes.Data.HumanAsset") {
    t.Field("path", &HumanAsset::path);
    t.Field("id", &HumanAsset::id);
}

}  // namespace game::data
