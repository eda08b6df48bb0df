// The sprite generator: draws the game's icon atlases from code (flat shapes, one outline),
// so they can be rebuilt, changed and reviewed like source.
//
//   spritegen CONTENT_DIR           writes every atlas (PNG and atlas file) under CONTENT_DIR
//   spritegen --check CONTENT_DIR   checks that CONTENT_DIR holds every atlas as it is made here
//   spritegen --list                names each sprite and what it shows
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "tools/spritegen/Atlas.h"

namespace {

namespace fs = std::filesystem;
using spritegen::BuiltAtlas;
using spritegen::Sheet;

/// Channel differences allowed between the committed PNG and a fresh drawing (libm).
constexpr int kTolerance = 2;

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "spritegen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

bool Write(const Sheet& sheet, const fs::path& content) {
    const BuiltAtlas atlas = spritegen::Build(sheet);
    const fs::path base = content / sheet.path;
    std::error_code ec;
    fs::create_directories(base.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "spritegen: cannot make %s: %s\n", base.parent_path().string().c_str(),
                     ec.message().c_str());
        return false;
    }
    fs::path png = base;
    png += ".png";
    fs::path json = base;
    json += ".json";
    if (!engine::WritePng(png, atlas.rgba.data(), atlas.width, atlas.height)) return false;
    if (!WriteText(json, atlas.json)) return false;
    std::printf("%-22s %4dx%-4d %2zu sprites  %s\n", sheet.path.c_str(), atlas.width, atlas.height,
                sheet.icons.size(), png.string().c_str());
    return true;
}

/// Whether the committed atlas is what the sheet draws now.
bool Matches(const Sheet& sheet, const fs::path& content) {
    const BuiltAtlas want = spritegen::Build(sheet);
    const fs::path base = content / sheet.path;
    fs::path json = base;
    json += ".json";
    std::ifstream in(json, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in || text != want.json) {
        std::fprintf(stderr, "spritegen: %s is missing or differs from its sheet; run spritegen to rebuild it\n",
                     json.string().c_str());
        return false;
    }
    fs::path png = base;
    png += ".png";
    auto texture = engine::Texture::LoadPng(png);  // logs why when it cannot
    if (!texture || texture->width() != want.width || texture->height() != want.height) {
        std::fprintf(stderr, "spritegen: %s is missing or not %dx%d\n", png.string().c_str(), want.width,
                     want.height);
        return false;
    }
    // The texture keeps its rows bottom-up; the drawing is top-down.
    const std::vector<std::uint8_t>& got = texture->pixels();
    const size_t row = static_cast<size_t>(want.width) * 4;
    for (int y = 0; y < want.height; ++y)
        for (size_t i = 0; i < row; ++i) {
            int a = got[static_cast<size_t>(want.height - 1 - y) * row + i];
            int b = want.rgba[static_cast<size_t>(y) * row + i];
            if (std::abs(a - b) > kTolerance) {
                std::fprintf(stderr, "spritegen: %s differs from its sheet at (%zu, %d); run spritegen to rebuild it\n",
                             png.string().c_str(), i / 4, y);
                return false;
            }
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto& sheets = spritegen::Sheets();
    if (args.size() == 1 && args[0] == "--list") {
        for (const Sheet& sheet : sheets)
            for (const auto& icon : sheet.icons)
                std::printf("%-20s %-22s %s\n", sheet.path.c_str(), icon.name.c_str(), icon.purpose);
        return 0;
    }
    if (args.size() == 2 && args[0] == "--check") {
        int bad = 0;
        for (const Sheet& sheet : sheets) bad += Matches(sheet, args[1]) ? 0 : 1;
        if (bad) return 1;
        std::printf("spritegen: all %zu atlases in %s match\n", sheets.size(), args[1].c_str());
        return 0;
    }
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::fprintf(stderr, "usage: spritegen CONTENT_DIR | --check CONTENT_DIR | --list\n");
        return 2;
    }
    bool ok = true;
    for (const Sheet& sheet : sheets) ok = Write(sheet, args[0]) && ok;
    return ok ? 0 : 1;
}
