/*
 * Feeds small literal inputs to the sprite atlas, OBJ and PNG readers and checks both what they
 * build and how they refuse. The readers share one pattern: a null or false result together with a
 * message in the caller's error string. No graphics device is set up here, as parsing needs none.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// The file gives y 0 and height 2 from the top of an 8-pixel image, while the sprite's rect counts
// from the bottom: 8 - 0 - 2 = 6.
TEST(SpriteAtlasParseTest, RectanglesCountFromTheTopOfTheImage) {
    std::string error;
    auto atlas =
        SpriteAtlas::Parse(R"({"sprites": [{"name": "Top", "rect": [0, 0, 4, 2], "border": [1, 0, 1, 0]}]})",
                           std::make_shared<Texture>(8, 8), "A.json", error);
    ASSERT_TRUE(atlas) << error;
    auto s = atlas->GetSprite("Top");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect().y, 6.0f);
    EXPECT_EQ(s->border().x, 1.0f);
}

TEST(SpriteAtlasParseTest, BadEntriesNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each input breaks one rule. In the fourth, x 6 plus width 4 reaches 10, past the 8-pixel
    // edge; in the next, a zero width is refused as an invalid rect.
    const Case cases[] = {
        {"[1]", "A.json: not a JSON object"},
        {R"({"sprites": {}})", "A.json: sprites: expected an array"},
        {R"({"sprites": [{"rect": [0, 0, 1, 1]}]})", "A.json: sprites[0].name"},
        {R"({"sprites": [{"name": "X", "rect": [6, 0, 4, 4]}]})",
         "A.json: sprites[0].rect: outside the 8x8 texture"},
        {R"({"sprites": [{"name": "X", "rect": [0, 0, 0, 4]}]})", "A.json: sprites[0].rect: expected"},
        {R"({"sprites": [{"name": "X", "rect": [0, 0, 1, 1]}, {"name": "X", "rect": [1, 1, 1, 1]}]})",
         "A.json: sprites[1].name: \"X\" appears twice"},
        {R"({"pixelsPerUnit": 0, "sprites": []})", "A.json: pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SpriteAtlas::Parse(c.json, std::make_shared<Texture>(8, 8), "A.json", error)) << c.json;
        // A search limited to position 0 is a prefix test, so the wording after the expected part
        // may change freely.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(ObjParseTest, ReadsFacesIntoSubMeshesWithOurWinding) {
    std::string error;
    // OBJ indices start at 1. The four-corner face is split into two triangles, 6 indices, and
    // usemtl starts the second submesh.
    auto mesh = Mesh::ParseObj("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nusemtl B\nf 1 2 3\n",
                               "quad.obj", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    // A counter-clockwise face towards +z in the file faces -z once mirrored into our frame
    // (towards a camera behind it looking along +z).
    EXPECT_NEAR(mesh->normals[0].z, -1.0f, 1e-5);
}

TEST(ObjParseTest, BadIndicesNameTheLine) {
    std::string error;
    EXPECT_FALSE(Mesh::ParseObj("v 0 0 0\nv 1 0 0\nf 1 2 7\n", "bad.obj", error));
    EXPECT_EQ(error, "bad.obj:3: face refers to a missing vertex");
    EXPECT_FALSE(Mesh::ParseObj("v 0 0 0\nf 1 x 1\n", "bad.obj", error));
    EXPECT_EQ(error, "bad.obj:2: bad face index \"x\"");
}

TEST(PngDecodeTest, RejectsBytesThatAreNotAnImage) {
    std::string error;
    // Five bytes are fewer than the PNG signature alone, so decoding has to fail at the start.
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Texture::DecodePng(junk, sizeof junk, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::test
