/*
 * Turns a JSON description into named sprites that share one texture. Load reads the file, loads
 * the texture it names and hands the same text to Parse, which checks each entry and builds the
 * sprites. One bad entry rejects the whole atlas, so a caller gets a complete atlas or null.
 * Sprites stay in file order in a vector, and the name map holds indices into it, so the two must
 * grow together.
 */
#include "engine/render/SpriteAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Succeeds only for an array of exactly `n` numbers. A bad element stops the loop after earlier
// ones were written, so `out` may be half filled on failure and callers must drop it.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, std::shared_ptr<Texture> texture,
                                                const std::string& fileName, std::string& error) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = fileName + ": not a JSON object";
        return nullptr;
    }
    if (!texture) {
        error = fileName + ": no texture";
        return nullptr;
    }
    float ppu = 100.0f;
    if (j.contains("pixelsPerUnit")) {
        if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0) {
            error = fileName + ": pixelsPerUnit: expected a positive number";
            return nullptr;
        }
        ppu = j["pixelsPerUnit"].get<float>();
    }
    if (!j.contains("sprites") || !j["sprites"].is_array()) {
        error = fileName + ": sprites: expected an array";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture_ = texture;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const auto& list = j["sprites"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string where = fileName + ": sprites[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            error = where + ".name: expected a string";
            return nullptr;
        }
        std::string spriteName = e["name"].get<std::string>();
        float r[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        // `r` has no values until ReadFloats succeeds; the order of the tests keeps the size
        // checks from reading it earlier.
        if (!e.contains("rect") || !ReadFloats(e["rect"], r, 4) || r[2] <= 0 || r[3] <= 0) {
            error = where + ".rect: expected [x, y, width, height] with a positive size";
            return nullptr;
        }
        if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > tw || r[1] + r[3] > th) {
            error = where + ".rect: outside the " + std::to_string(texture->width()) + "x" +
                    std::to_string(texture->height()) + " texture";
            return nullptr;
        }
        if (e.contains("pivot") && !ReadFloats(e["pivot"], pivot, 2)) {
            error = where + ".pivot: expected [x, y]";
            return nullptr;
        }
        if (e.contains("border") && !ReadFloats(e["border"], border, 4)) {
            error = where + ".border: expected [left, bottom, right, top]";
            return nullptr;
        }
        // Tested before anything is stored, because emplace would keep the first index and leave
        // the second sprite unreachable by name.
        if (atlas->byName_.count(spriteName)) {
            error = where + ".name: \"" + spriteName + "\" appears twice";
            return nullptr;
        }
        // The file counts rows from the top; textures from the bottom.
        Rect rect(r[0], th - r[1] - r[3], r[2], r[3]);
        // In a texture 64 pixels high, a file rectangle [0, 0, 16, 16] gets y = 64 - 0 - 16 = 48,
        // the top of the image.
        auto sprite = Sprite::Create(texture, rect, {pivot[0], pivot[1]}, ppu,
                                     {border[0], border[1], border[2], border[3]});
        sprite->name = spriteName;
        // The size before push_back is the index the new sprite is about to take.
        atlas->byName_.emplace(spriteName, atlas->sprites_.size());
        atlas->sprites_.push_back(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("SpriteAtlas: cannot open " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsed here only to find the texture's name; Parse reads the text again and checks the rest.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_string()) {
        Log::Error("SpriteAtlas: " + path.string() + ": texture: expected a file name");
        return nullptr;
    }
    auto texture = Texture::LoadPng(path.parent_path() / j["texture"].get<std::string>());
    // LoadPng has already logged the reason.
    if (!texture) return nullptr;
    std::string error;
    auto atlas = Parse(text.str(), texture, path.string(), error);
    if (!atlas) {
        Log::Error("SpriteAtlas: " + error);
        return nullptr;
    }
    atlas->name = path.stem().string();
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // The map is keyed by std::string, so the view is copied for the lookup.
    auto it = byName_.find(std::string(spriteName));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace engine
