/*
 * Writes small asset files into a temporary content tree, loads them by path and checks the
 * values, the sharing of loaded objects and the error messages. Paths carry no file extension; the
 * requested type decides what is loaded, so one path can give both a texture and a sprite atlas.
 * The last test also takes references through the field codecs, from JSON to object and back.
 * Errors are read from a log sink, which has to exist before the load that should fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "tests/render/TempContent.h"

namespace engine::test {
namespace {

TEST(RenderContentTest, AssetsLoadByContentPath) {
    TempContent content;
    content.WritePng("Texture/Pair.png", 8, 4, 0xFF0000FF, 0x0000FFFF);
    // The sprite's rect covers the right half of the 8 x 4 image. The file shares its name with
    // the PNG and names no texture itself.
    content.Write("Texture/Pair.json",
                  R"({"pixelsPerUnit": 4, "sprites": [{"name": "Right", "rect": [4, 0, 4, 4]}]})");
    content.Write("Models/Tri.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    content.Write("Materials/Red.json", R"({"shader": "Unlit/Texture", "renderQueue": 2100,
        "floats": {"_Height": 0.25}, "ints": {"_Level": 3}, "colors": {"_Color": "#FF0000"},
        "vectors": {"_Params": {"x": 1, "y": 2, "z": 3, "w": 4}}, "textures": {"_MainTex": "Texture/Pair"}})");
    // copy_file does not create missing directories, so the target folder has to be made first.
    std::filesystem::create_directories(content.root() / "Fonts");
    std::filesystem::copy_file(std::filesystem::path(GRIDPARK_CONTENT_DIR) / "Fonts/DejaVuSans.ttf",
                               content.root() / "Fonts/Sans.ttf");

    auto texture = Resources::Load<Texture>("Texture/Pair");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    // Column 6 lies in the right half, which has the second colour: 0x0000FFFF read as red, green,
    // blue, alpha is (0, 0, 255, 255).
    EXPECT_EQ(texture->GetPixel(6, 0), (Color32{0, 0, 255, 255}));

    auto atlas = Resources::Load<SpriteAtlas>("Texture/Pair");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture(), texture);  // the PNG beside it, shared with the texture load
    auto right = RenderContent::FindSprite("Texture/Pair", "Right");
    // Assertions guard each pointer because the lines after them dereference it; a plain
    // expectation would go on and crash.
    ASSERT_TRUE(right);
    EXPECT_EQ(right->atlasPath, "Texture/Pair");
    EXPECT_EQ(right->rect().x, 4.0f);

    auto mesh = Resources::Load<Mesh>("Models/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), 3u);

    auto font = Resources::Load<Font>("Fonts/Sans");
    ASSERT_TRUE(font);
    EXPECT_GT(font->lineHeight(), 0.0f);

    auto material = Resources::Load<Material>("Materials/Red");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name(), "Unlit/Texture");
    EXPECT_EQ(material->renderQueue(), 2100);
    EXPECT_FLOAT_EQ(material->GetFloat("_Height"), 0.25f);
    EXPECT_EQ(material->GetInt("_Level"), 3);
    // "#FF0000" has no green, so 0 here shows that the colour was parsed, where an untouched white
    // would give 1.
    EXPECT_EQ(material->GetColor("_Color").g, 0.0f);
    EXPECT_EQ(material->GetVector("_Params").w, 4.0f);
    // Compares addresses: the material must hold the very texture loaded above, not a second copy
    // of the image.
    EXPECT_EQ(material->mainTexture(), texture.get());
    EXPECT_EQ(Resources::Load<Material>("Materials/Red"), material);  // cached
}

TEST(RenderContentTest, BrokenAssetsFailNamingFileAndEntry) {
    // `kind` is the type name given to LoadKind, `path` the content path without extension, and
    // `expected` the text to look for in the logged error.
    struct Case {
        const char* file;
        const char* text;
        const char* kind;
        const char* path;
        const char* expected;
    };
    // Errors inside a JSON file give the place of the entry, with $ for the root: a bad _Height
    // under floats is $.floats._Height. The other cases cover an atlas without an image, a path
    // that climbs out of the content tree, bytes that are no PNG, and a face that uses vertices 2
    // and 9 when only one is defined.
    const Case cases[] = {
        {"Materials/NoShader.json", R"({"shader": "Nope/Missing"})", "Material", "Materials/NoShader",
         "Materials/NoShader.json: $.shader: no shader named \"Nope/Missing\""},
        {"Materials/BadFloat.json", R"({"shader": "Unlit/Color", "floats": {"_Height": "high"}})", "Material",
         "Materials/BadFloat", "Materials/BadFloat.json: $.floats._Height: expected a number"},
        {"Materials/NoTex.json", R"({"shader": "Unlit/Texture", "textures": {"_MainTex": "Texture/Gone"}})",
         "Material", "Materials/NoTex", "$.textures._MainTex: no texture at 'Texture/Gone'"},
        {"Texture/Lone.json", R"({"sprites": []})", "SpriteAtlas", "Texture/Lone",
         "no texture at 'Texture/Lone'"},
        {"Texture/Escape.json", R"({"texture": "../../etc/x.png", "sprites": []})", "SpriteAtlas",
         "Texture/Escape", "refused the path"},
        {"Texture/Fake.png", "not a png", "Texture", "Texture/Fake", "Texture: Texture/Fake.png:"},
        {"Models/Bad.obj", "v 0 0 0\nf 1 2 9\n", "Mesh", "Models/Bad", "Models/Bad.obj"},
    };
    // One tree serves all cases. Their file names differ, so no case replaces the file of another.
    TempContent content;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        content.Write(c.file, c.text);
        // A new sink for each case keeps an earlier error from satisfying this one's check.
        CapturingLogSink log;
        EXPECT_FALSE(Resources::LoadKind(c.kind, c.path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
    }
}

// A camera and the picture showing its image name one render texture by path; shaders
// go by name; a bad size or name fails naming the file.
TEST(RenderContentTest, RenderTexturesAndShadersByName) {
    TempContent content;
    content.Write("Texture/Preview.json", R"({"width": 256, "height": 128, "depth": false})");
    content.Write("Texture/Huge.json", R"({"width": 100000, "height": 128})");
    // Leaves out the height, which the error below has to mention.
    content.Write("Texture/Flat.json", R"({"width": 64})");
    auto target = Resources::Load<RenderTexture>("Texture/Preview");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->width(), 256);
    EXPECT_EQ(target->height(), 128);
    EXPECT_FALSE(target->hasDepth());
    {
        // The block ends this sink's life before the scene is built.
        CapturingLogSink log;
        EXPECT_FALSE(Resources::Load<RenderTexture>("Texture/Huge"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture/Huge.json"));
        EXPECT_FALSE(Resources::Load<RenderTexture>("Texture/Flat"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "height"));
    }

    // Needed from here on for the game object; the asset loads above ran without a runtime.
    Runtime runtime;
    auto j = nlohmann::json::parse(R"({"name": "Cam", "components": [
        {"$type": "Camera", "targetTexture": "Texture/Preview"}]})");
    FieldReadContext ctx("Scenes/Preview.json");
    GameObject* cam = ObjectTree::Build(j, nullptr, ctx);
    // The error list is indexed only when the context has failed, since it may be empty if Build
    // returned null for another reason.
    ASSERT_TRUE(cam && ctx.Ok()) << (ctx.Ok() ? "" : ctx.Errors()[0]);
    EXPECT_EQ(cam->GetComponent<Camera>()->targetTexture, target) << "the same texture as every other user";

    std::shared_ptr<Texture> shown;
    FieldReadContext texCtx("UI/Preview.json");
    // A texture field names a render texture through an object with the key renderTexture, and the
    // pointer read is the one that Resources::Load returned.
    ASSERT_TRUE(FieldCodec<std::shared_ptr<Texture>>::Read(shown, nlohmann::json{{"renderTexture", "Texture/Preview"}}, texCtx));
    EXPECT_EQ(shown, target);
    nlohmann::json written;
    FieldWriteContext wctx;
    FieldCodec<std::shared_ptr<Texture>>::Write(shown, written, wctx);
    // The doubled braces matter: nlohmann/json turns a list of string and value pairs into an
    // object, so this compares with {"renderTexture": "Texture/Preview"} and not with an array.
    EXPECT_EQ(written, (nlohmann::json{{"renderTexture", "Texture/Preview"}}));

    Shader* shader = nullptr;
    FieldReadContext shaderCtx("Scenes/Fx.json");
    EXPECT_TRUE(FieldCodec<Shader*>::Read(shader, "ImageEffect/Blur", shaderCtx));
    EXPECT_EQ(shader, Shader::Find("ImageEffect/Blur"));
    // A shader is written as its bare name, the same form that Read accepted above.
    FieldCodec<Shader*>::Write(shader, written, wctx);
    EXPECT_EQ(written, "ImageEffect/Blur");
    CapturingLogSink log;
    // Two kinds of bad input: a string that names no shader, and a value of the wrong type.
    EXPECT_FALSE(FieldCodec<Shader*>::Read(shader, "No/Such", shaderCtx));
    EXPECT_FALSE(FieldCodec<Shader*>::Read(shader, 3, shaderCtx));
    EXPECT_EQ(shader, Shader::Find("ImageEffect/Blur")) << "a failed read leaves the value";
    // JSON null is a valid value that clears the pointer, unlike a failed read. It succeeds
    // although the same context has already seen two failures, so the result speaks for this read
    // alone.
    EXPECT_TRUE(FieldCodec<Shader*>::Read(shader, nullptr, shaderCtx));
    EXPECT_EQ(shader, nullptr);
}

}  // namespace
}  // namespace engine::test
