// game/data/HeadInfo.cpp
#include "game/data/HeadInfo.h"

namespace game::data {

// Registers the frame and avatar sprite lists under their JSON member names.
GP_REGISTER(HeadInfo, "HeadInfo", "ScriptRes.Data.HeadInfo") {
    t.Field("BgImg", &HeadInfo::BgImg);
    t.Field("HeadImg", &HeadInfo::HeadImg);
}

}  // namespace game::data
