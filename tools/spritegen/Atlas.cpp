/*
 * Turns a sheet of icons into one RGBA image and the JSON that locates the sprites in it. A first
 * pass plans the places and so fixes the image size; a second draws the icons and copies them in,
 * matching places by index.
 */
#include "tools/spritegen/Atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace spritegen {

namespace {
// Keeps what follows the last slash: "Texture/PropItem" gives "PropItem".
std::string Stem(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

BuiltAtlas Build(const Sheet& sheet) {
    struct Placed {
        int x, y;
    };
    // Shelf packing: left to right, a new row when the next icon does not fit.
    std::vector<Placed> places;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const Icon& icon : sheet.icons) {
        const int w = icon.width + 2 * kPadding, h = icon.height + 2 * kPadding;
        // A 128-pixel icon takes 132 with padding, so seven fill 924 and an eighth would reach
        // 1056 and wraps. The x > 0 test stops an over-wide icon from wrapping on an empty row;
        // the image then grows past kSheetWidth.
        if (x > 0 && x + w > kSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x + kPadding, y + kPadding});
        x += w;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    BuiltAtlas out;
    out.width = width;
    out.height = y + rowHeight;
    // Zero alpha everywhere keeps the padding transparent, as only icon pixels are copied in.
    out.rgba.assign(static_cast<size_t>(out.width * out.height * 4), 0);

    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sheet.icons.size(); ++i) {
        const Icon& icon = sheet.icons[i];
        Painter painter(icon.width, icon.height);
        icon.draw(painter);
        const std::vector<std::uint8_t> pixels = painter.Pixels();
        for (int row = 0; row < icon.height; ++row)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * icon.width * 4), icon.width * 4,
                        out.rgba.begin() +
                            static_cast<std::ptrdiff_t>(((places[i].y + row) * out.width + places[i].x) * 4));
        nlohmann::ordered_json entry = {{"name", icon.name},
                                        {"rect", {places[i].x, places[i].y, icon.width, icon.height}}};
        // The key is left out when all four borders are zero.
        if (icon.border[0] || icon.border[1] || icon.border[2] || icon.border[3])
            entry["border"] = {icon.border[0], icon.border[1], icon.border[2], icon.border[3]};
        sprites.push_back(std::move(entry));
    }
    nlohmann::ordered_json j;
    j["texture"] = Stem(sheet.path) + ".png";
    j["pixelsPerUnit"] = 100;
    j["sprites"] = std::move(sprites);
    out.json = j.dump(2) + "\n";
    return out;
}

}  // namespace spritegen
