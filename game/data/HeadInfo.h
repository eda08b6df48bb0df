// game/data/HeadInfo.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// Profile frames and avatars (one record).
// JSON member names are the field names, character for character.

/// Sprite names of profile frames and avatars.
struct HeadInfo : TableItem {
    GP_RECORD(HeadInfo)
    using Super = TableItem;

    std::vector<std::string> BgImg;  ///< Frame sprites, index = frame id.
    std::vector<std::string> HeadImg;  ///< Avatar sprites, index = avatar id.
};

}  // namespace game::data
