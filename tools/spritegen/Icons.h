// tools/spritegen/Icons.h
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/spritegen/Painter.h"

namespace spritegen {

/// One sprite: its name in the atlas, its size in pixels and how it is drawn.
struct Icon {
    std::string name;
    int width = 128, height = 128;
    std::function<void(Painter&)> draw;
    const char* purpose = "";
    /// Nine-slice borders in pixels (left, bottom, right, top); all 0: not sliced.
    int border[4] = {0, 0, 0, 0};
};

/// One atlas: the content path it is written to and its sprites in packing order.
struct Sheet {
    std::string path;  ///< "Texture/PropItem": writes PropItem.json and PropItem.png there.
    std::vector<Icon> icons;
};

/// Every atlas this tool makes: the item icons "Texture/PropItem" (each texture of the
/// PropItemIcon table and the coin amounts), the text sprites "Texture/TextSprites" and the
/// plain shapes of panels and buttons "Texture/UICommon" (white, tinted by the images).
const std::vector<Sheet>& Sheets();

/// The level result windows' sprites "Texture/GameResult" (ResultIcons.cpp).
Sheet ResultSheet();
/// The road-map and win-streak sprites "Texture/BoxTexture" (BoxIcons.cpp).
Sheet BoxSheet();

/// The shop and lucky-wheel sprites "Texture/Shop" (ShopIcons.cpp).
Sheet ShopSheet();

/// The avatar atlas "Texture/HeadTexture": the pictures and backgrounds the profile offers.
Sheet HeadSheet();

}  // namespace spritegen
