/*
 * Turns a line of text into a Shape that can be filled, grown and outlined like the geometric
 * ones. The glyphs are first measured to place the pen, then their distance fields are merged into
 * one field for the whole line, which the returned function samples. That function shares
 * ownership of the field, so copies of the shape are cheap and sampling needs no font. Each byte
 * of the text is taken as one code point, so multi-byte UTF-8 characters are not decoded.
 */
#include "tools/spritegen/TextShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <stb_truetype.h>  // the implementation is compiled into the engine's font loader

namespace spritegen {

namespace {

/// Pixels of distance the glyph fields carry beyond their outlines.
constexpr int kPad = 10;

// Read once and kept for the whole run, since stbtt_fontinfo points into these bytes. A failed
// read is kept too, as an empty vector.
const std::vector<unsigned char>& FontFile() {
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream in(GRIDPARK_CONTENT_DIR "/Fonts/DejaVuSans.ttf", std::ios::binary);
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (b.empty()) std::fprintf(stderr, "spritegen: cannot read the shipped font\n");
        return b;
    }();
    return bytes;
}

}  // namespace

Shape TextShape(const std::string& text, V2 centre, float pixelHeight) {
    const auto& ttf = FontFile();
    auto info = std::make_shared<stbtt_fontinfo>();
    if (ttf.empty() || !stbtt_InitFont(info.get(), ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return [](V2) { return 1e9f; };
    const float scale = stbtt_ScaleForPixelHeight(info.get(), pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &gap);

    // The pen's advances, with kerning, give the line's width.
    std::vector<float> penX;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Stored before the advance is added, so kerning with the next character moves that
        // character and not this one.
        penX.push_back(width);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info.get(), static_cast<unsigned char>(text[i]), &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < text.size())
            width += static_cast<float>(stbtt_GetCodepointKernAdvance(info.get(), static_cast<unsigned char>(text[i]),
                                                                      static_cast<unsigned char>(text[i + 1]))) *
                     scale;
    }
    // The padding on both sides leaves room for an outline, as growing the shape needs true
    // distances beyond the glyphs.
    const int w = static_cast<int>(std::ceil(width)) + 2 * kPad;
    const int h = static_cast<int>(std::ceil(pixelHeight)) + 2 * kPad;
    auto field = std::make_shared<std::vector<float>>(static_cast<size_t>(w * h), static_cast<float>(kPad));
    const float baseline = kPad + static_cast<float>(ascent) * scale;
    for (size_t i = 0; i < text.size(); ++i) {
        int gw = 0, gh = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(info.get(), scale, static_cast<unsigned char>(text[i]), kPad, 128,
                                                   128.0f / kPad, &gw, &gh, &xoff, &yoff);
        if (!sdf) continue;  // a space
        const int x0 = kPad + static_cast<int>(std::lround(penX[i])) + xoff;
        const int y0 = static_cast<int>(std::lround(baseline)) + yoff;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const int fx = x0 + x, fy = y0 + y;
                if (fx < 0 || fy < 0 || fx >= w || fy >= h) continue;
                // The glyph field holds 128 on the outline and changes by 12.8 per pixel, higher
                // inside: 192 becomes -5 and 0 becomes 10, the value the line's field starts with.
                const float d = (128.0f - static_cast<float>(sdf[y * gw + x])) / (128.0f / kPad);
                float& cell = (*field)[static_cast<size_t>(fy * w + fx)];
                // Padded glyph fields overlap, so the smaller distance wins; overwriting would let
                // one glyph's outside erase its neighbour's edge.
                cell = std::min(cell, d);
            }
        stbtt_FreeSDF(sdf, nullptr);
    }
    const V2 origin{centre.x - static_cast<float>(w) * 0.5f, centre.y - static_cast<float>(h) * 0.5f};
    return [field, w, h, origin](V2 p) {
        // Bilinear between the field's pixel centres; beyond it, the distance to its box grows.
        const float fx = p.x - origin.x - 0.5f, fy = p.y - origin.y - 0.5f;
        const float cx = std::clamp(fx, 0.0f, static_cast<float>(w - 1));
        const float cy = std::clamp(fy, 0.0f, static_cast<float>(h - 1));
        const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
        // Held to the last column and row, so sampling at the border does not read past the field.
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float tx = cx - static_cast<float>(x0), ty = cy - static_cast<float>(y0);
        auto at = [&](int x, int y) { return (*field)[static_cast<size_t>(y * w + x)]; };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
        return top + (bottom - top) * ty + std::hypot(fx - cx, fy - cy);
    };
}

}  // namespace spritegen
