/*
 * Checks that objects described in JSON load, draw and clone as their fields say. The fixture
 * writes a texture with its atlas, a mesh and a material into a temporary content root; the tests
 * instantiate templates or build objects in code, then look at pixels, asset pointers or the log.
 * Asset pointers are compared for identity, since a clone is to share its assets rather than copy
 * them. The last test feeds in broken references and expects an object all the same, with an error
 * for each bad field.
 */
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextMesh.h"
#include "engine/resources/Template.h"
#include "tests/render/OffscreenFixture.h"
#include "tests/render/TempContent.h"

namespace engine::test {
namespace {

// A file that cannot be opened yields an empty vector, which shows up only when a font is made
// from it.
std::vector<std::uint8_t> ReadFont() {
    std::ifstream in(std::filesystem::path(GRIDPARK_CONTENT_DIR) / "Fonts/DejaVuSans.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TemplatePixelTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        content.WritePng("Texture/Pair.png", 8, 4, 0xFF0000FF, 0x0000FFFF);
        // "Right" takes columns 5 and 6 and rows 1 and 2, wholly inside the blue half; 2 px at 2
        // px a unit make 1 unit, 10 px on screen.
        content.Write("Texture/Pair.json",
                      R"({"pixelsPerUnit": 2, "sprites": [{"name": "Right", "rect": [5, 1, 2, 2]}]})");
        // Counter-clockwise from +z in the file: a quad facing the camera once loaded.
        content.Write("Models/Quad.obj",
                      "v -0.5 -0.5 0\nv 0.5 -0.5 0\nv 0.5 0.5 0\nv -0.5 0.5 0\nf 1 2 3 4\n");
        content.Write("Materials/Green.json",
                      R"({"shader": "Unlit/Color", "colors": {"_Color": "#00FF00"}})");
    }
    // Constructed with the fixture, so the content root is in place before SetUp writes to it.
    TempContent content;
};

// 10 px a unit, origin at pixel (30, 50): the quad covers x 5..25, y 60..80 and the
// sprite x 40..50, y 25..35.
constexpr const char* kScene = R"({"name": "Scene", "children": [
  {"name": "Camera", "components": [
    {"$type": "Transform", "localPosition": {"x": 0, "y": 0, "z": -10}},
    {"$type": "Camera", "orthographic": true, "orthographicSize": 5, "backgroundColor": "#000000"}]},
  {"name": "Quad", "components": [
    {"$type": "Transform", "localPosition": {"x": -1.5, "y": 2, "z": 0}, "localScale": {"x": 2, "y": 2, "z": 1}},
    {"$type": "MeshFilter", "sharedMesh": "Models/Quad"},
    {"$type": "MeshRenderer", "sharedMaterials": ["Materials/Green"]}]},
  {"name": "Sprite", "components": [
    {"$type": "Transform", "localPosition": {"x": 1.5, "y": -2, "z": 0}},
    {"$type": "SpriteRenderer", "sprite": {"atlas": "Texture/Pair", "sprite": "Right"}, "sortingOrder": 2}]}]})";

TEST_F(TemplatePixelTest, CameraMeshAndSpriteFromJsonDrawWhereTheirTransformsSay) {
    content.Write("Scenes/Board.json", kScene);
    auto tpl = Resources::Load<Template>("Scenes/Board");
    ASSERT_TRUE(tpl);
    GameObject* root = tpl->Instantiate();
    ASSERT_TRUE(root);
    RenderFrame();
    // The quad of side 1 scaled by 2 is 20 px wide around (30 - 15, 50 + 20) = (15, 70), the
    // sprite 10 px wide around (45, 30). The counts without a rectangle rule out stray pixels.
    EXPECT_EQ(CountNear({0, 255, 0, 255}, 5, 60, 25, 80), 400);
    EXPECT_EQ(CountNear({0, 255, 0, 255}), 400);
    EXPECT_EQ(CountNear({0, 0, 255, 255}, 40, 25, 50, 35), 100);
    EXPECT_EQ(CountNear({0, 0, 255, 255}), 100);

    // A clone goes through the same fields: references by content path come back the same.
    GameObject* copy = Instantiate(root, nullptr, false);
    ASSERT_TRUE(copy);
    auto* sprite = copy->transform()->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
    auto* original = root->transform()->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, original->sprite);
    EXPECT_EQ(sprite->sortingOrder, 2);
    auto* quad = copy->transform()->Find("Quad")->gameObject();
    // Loading the path again has to give the very object the clone holds, so this relies on
    // Resources handing out one shared mesh for the path.
    EXPECT_EQ(quad->GetComponent<MeshFilter>()->sharedMesh, Resources::Load<Mesh>("Models/Quad"));
    EXPECT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial(),
              Resources::Load<Material>("Materials/Green"));
}

// These assets were not loaded from a content path, so the clone has to receive the pointers
// themselves.
TEST_F(TemplatePixelTest, AssetsMadeInCodeSurviveAClone) {
    std::string error;
    auto* go = GameObject::Create("Made");
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->set_sharedMaterial(Material::Create("Unlit/Color"));
    auto* text = go->AddComponent<TextMesh>();
    text->font = Font::FromMemory(ReadFont(), 16.0f, error);
    // Without this check two null fonts would compare equal at the end.
    ASSERT_TRUE(text->font) << error;
    GameObject* copy = Instantiate(go, nullptr, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, go->GetComponent<MeshFilter>()->sharedMesh);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copy->GetComponent<TextMesh>()->font, text->font);
}

TEST_F(TemplatePixelTest, MissingAssetsNameTheTemplateAndField) {
    content.Write("Scenes/Broken.json", R"({"name": "Broken", "components": [
        {"$type": "MeshFilter", "sharedMesh": "Models/Gone"},
        {"$type": "MeshRenderer", "sharedMaterials": ["Materials/Green", "Materials/Gone"]},
        {"$type": "SpriteRenderer", "sprite": {"atlas": "Texture/Pair", "sprite": "Left"}},
        {"$type": "TextMesh", "font": 3}]})");
    // In place before the load, so that messages from loading and from instantiating are both
    // caught.
    CapturingLogSink log;
    auto tpl = Resources::Load<Template>("Scenes/Broken");
    ASSERT_TRUE(tpl);
    ASSERT_TRUE(tpl->Instantiate());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Scenes/Broken.json: $.components[0].sharedMesh: no Mesh at 'Models/Gone'"));
    // Indices count from 0, so [1] is the second material; the first one exists.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Scenes/Broken.json: $.components[1].sharedMaterials[1]: no Material at 'Materials/Gone'"));
    // The atlas itself loads but holds only "Right", so the message has to name both the sprite
    // and the atlas.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Scenes/Broken.json: $.components[2].sprite: no sprite 'Left' in the atlas 'Texture/Pair'"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Scenes/Broken.json: $.components[3].font: expected a content path"));
}

}  // namespace
}  // namespace engine::test
