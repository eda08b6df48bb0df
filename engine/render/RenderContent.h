// engine/render/RenderContent.h
#pragma once
#include <memory>
#include <string>

namespace engine {

class Sprite;

/// Teaches Resources the render assets, so they load by content path:
///   Resources::Load<Texture>("Texture/Coin")         Texture/Coin.png
///   Resources::Load<SpriteAtlas>("Texture/PropItem") Texture/PropItem.json, an atlas (see
///       SpriteAtlas) whose "texture" names its PNG in the same folder; without it, the PNG
///       of the same name beside it (Texture/PropItem.png)
///   Resources::Load<Mesh>("Models/Car")              Models/Car.obj
///   Resources::Load<Font>("Fonts/DejaVuSans")        Fonts/DejaVuSans.ttf
///   Resources::Load<Material>("Materials/Ground")    Materials/Ground.json:
///       {"shader": "Lit/Diffuse", "renderQueue": 2000, "floats": {"_Height": 0.5},
///        "ints": {"_Level": 3}, "colors": {"_Color": "#FF8800"},
///        "vectors": {"_Params": {"x": 1, "y": 0, "z": 0, "w": 0}},
///        "textures": {"_MainTex": "Texture/Ground"}}
///       (only "shader" is required; any bad entry fails the load, naming file and JSON path).
class RenderContent {
public:
    /// Registers the loaders; calling it again does no harm.
    static void Install();
    /// The sprite `name` of the atlas at content path `atlas`; null (logged) when either is missing.
    static std::shared_ptr<Sprite> FindSprite(const std::string& atlas, const std::string& name);
};

}  // namespace engine
