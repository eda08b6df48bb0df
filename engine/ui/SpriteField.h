// engine/ui/SpriteField.h
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How content names a sprite: {"atlas": "Texture/PropItem", "sprite": "Coin"}, or null.
/// The content layer sets `resolver` to find the sprite; sprites read this way remember
/// their atlas path, so writing them back gives the same reference.
struct SpriteField {
    static inline std::function<std::shared_ptr<Sprite>(const std::string& atlas, const std::string& name)>
        resolver;
    /// The atlas path a sprite was read from; empty when it was not read through a field.
    static std::string AtlasOf(const Sprite* sprite);
    static void Remember(const std::shared_ptr<Sprite>& sprite, const std::string& atlas);
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out, FieldWriteContext& ctx);
};

}  // namespace engine
