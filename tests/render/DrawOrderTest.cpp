/*
 * Checks which draws the render system issues, in what order and with what data, without producing
 * pixels. Each test builds a scene, runs a frame through the fixture and reads the draws and
 * clears that the recording device noted. Together they cover sorting, camera masks, culling,
 * property blocks, blend shapes, sprite batching and indirect instancing. The device has to be set
 * before the runtime is created and outlive it. The last test does without the fixture and runs
 * with no device.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

/// A runtime drawing into the recording device, with helpers that tag each renderer's
/// material with a name so the draws can be told apart.
class DrawOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<RecordingDevice>();
        // The raw pointer is taken before ownership moves to Graphics, because the unique_ptr is
        // empty afterwards.
        device_ = device.get();
        Graphics::SetDevice(std::move(device));
        runtime_ = std::make_unique<Runtime>();
    }
    void TearDown() override {
        // The runtime goes first, so its objects are torn down while the device is still there.
        // After the second line device_ no longer points at a live device.
        runtime_.reset();
        Graphics::SetDevice(nullptr);
    }
    // The default mask of -1 has all bits set, so every layer is drawn. The camera stands at z -10
    // and sees towards +z, so in these tests a larger z is farther away.
    Camera* AddCamera(float depth, int mask = -1) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->depth = depth;
        cam->cullingMask = mask;
        cam->transform()->set_position({0, 0, -10});
        return cam;
    }
    MeshRenderer* AddMesh(const char* tag, const char* shader, const Vector3& at) {
        auto* go = GameObject::Create(tag);
        go->transform()->set_position(at);
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad();
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = Material::Create(shader);
        // The tag is stored as its index in tags_, a number the material can carry. Each mesh gets
        // its own material, which lets a test change one queue without affecting the others.
        m->SetFloat("_Tag", static_cast<float>(tags_.size()));
        tags_.push_back(tag);
        r->set_sharedMaterial(m);
        return r;
    }
    SpriteRenderer* AddSprite(const std::shared_ptr<Sprite>& sprite, const Vector3& at,
                              const std::shared_ptr<Material>& material) {
        auto* go = GameObject::Create("Sprite");
        go->transform()->set_position(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->set_sharedMaterial(material);
        return r;
    }
    // Reads the index back from the recorded material. A draw without a tag gives the default -1
    // and is named by its shader instead, which is how the line renderer shows up as
    // Lines/Default.
    std::string TagOf(const RecordingDevice::DrawRecord& d) const {
        int i = d.material.GetInt(ShaderProperty::ToId("_Tag"), -1);
        return i >= 0 && i < static_cast<int>(tags_.size()) ? tags_[static_cast<size_t>(i)] : d.shader;
    }
    std::vector<std::string> DrawnTags() const {
        std::vector<std::string> out;
        for (const auto& d : device_->draws) out.push_back(TagOf(d));
        return out;
    }
    void Frame() {
        // Clears the records first, so the checks after a call see that one frame only, however
        // many ran before.
        device_->Reset();
        runtime_->Step(1.0f / 60, ++frames_ / 60.0);
    }

    // Not owned: Graphics holds the device, and this pointer is good from SetUp until TearDown.
    RecordingDevice* device_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::string> tags_;
    long frames_ = 0;
};

TEST_F(DrawOrderTest, QueuesThenTransparentBackToFront) {
    // The queue decides first and distance only within it. The background is farther than the wall
    // yet comes first, and the overlay at z 9 would lead the transparent ones by distance but is
    // last by its queue. Between the two glasses, z 5 is drawn before z 1.
    AddCamera(0);
    AddMesh("glassNear", "Unlit/Transparent", {0, 0, 1});
    AddMesh("glassFar", "Unlit/Transparent", {0, 0, 5});
    AddMesh("wall", "Unlit/Color", {0, 0, 3});
    auto* bg = AddMesh("background", "Unlit/Color", {0, 0, 8});
    bg->sharedMaterial()->set_renderQueue(RenderQueue::Background);
    AddMesh("overlay", "Unlit/Transparent", {0, 0, 9})
        ->sharedMaterial()
        ->set_renderQueue(RenderQueue::Overlay);
    Frame();
    EXPECT_EQ(DrawnTags(),
              (std::vector<std::string>{"background", "wall", "glassFar", "glassNear", "overlay"}));
}

TEST_F(DrawOrderTest, OpaqueFrontToBackAndSortingOrderBeforeDistance) {
    AddCamera(0);
    // One material for both meshes, so only distance can decide their order. It carries no tag, so
    // the draws are told apart by position instead.
    auto shared = Material::Create("Unlit/Color");
    auto* far = AddMesh("far", "Unlit/Color", {0, 0, 6});
    auto* near = AddMesh("near", "Unlit/Color", {0, 0, 2});
    far->set_sharedMaterial(shared);
    near->set_sharedMaterial(shared);
    Frame();
    ASSERT_EQ(device_->draws.size(), 2u);
    // Element 14 of the column-major matrix is the z of the translation: 2 for the near mesh,
    // drawn first, and 6 for the far one.
    EXPECT_LT(device_->draws[0].objectToWorld.m[14], device_->draws[1].objectToWorld.m[14]);

    device_->Reset();
    auto* a = AddMesh("frontButLow", "Unlit/Transparent", {0, 0, 1});
    auto* b = AddMesh("backButHigh", "Unlit/Transparent", {0, 0, 7});
    a->sortingOrder = 0;
    // By distance alone the mesh at z 7 would be drawn before the one at z 1. The higher sorting
    // order puts it after. The two opaque meshes are still in the scene and take places 0 and 1.
    b->sortingOrder = 1;
    Frame();
    auto tags = DrawnTags();
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[2], "frontButLow");
    EXPECT_EQ(tags[3], "backButHigh");
}

TEST_F(DrawOrderTest, CamerasRenderByDepthWithTheirMaskAndClear) {
    // The camera added first has the higher depth, so the order of creation cannot pass for the
    // order of rendering.
    Camera* top = AddCamera(5, 1 << 3);
    top->clearFlags = CameraClearFlags::Depth;
    Camera* bottom = AddCamera(-1, 1 << 0);
    bottom->backgroundColor = Color::Green();
    AddMesh("ui", "Unlit/Color", {0, 0, 1})->gameObject()->set_layer(3);
    AddMesh("world", "Unlit/Color", {0, 0, 1});
    Frame();
    EXPECT_EQ(DrawnTags(), (std::vector<std::string>{"world", "ui"}));
    ASSERT_EQ(device_->clears.size(), 2u);
    EXPECT_EQ(device_->clears[0].flags, ClearColor | ClearDepth);
    EXPECT_EQ(device_->clears[0].color, Color::Green());
    // The second camera clears depth but not colour, so the world stays visible behind the ui
    // layer.
    EXPECT_EQ(device_->clears[1].flags, static_cast<unsigned>(ClearDepth));
}

TEST_F(DrawOrderTest, OutOfViewAndDisabledRenderersAreNotDrawn) {
    AddCamera(0);
    // With the camera at z -10, z -20 lies behind it, and x 500 is far outside its view. The next
    // two stand in view at the same spot as the drawn mesh and are left out only by their disabled
    // component or inactive object.
    AddMesh("behind", "Unlit/Color", {0, 0, -20});
    AddMesh("aside", "Unlit/Color", {500, 0, 5});
    AddMesh("off", "Unlit/Color", {0, 0, 5})->set_enabled(false);
    AddMesh("hidden", "Unlit/Color", {0, 0, 5})->gameObject()->SetActive(false);
    AddMesh("seen", "Unlit/Color", {0, 0, 5});
    Frame();
    EXPECT_EQ(DrawnTags(), (std::vector<std::string>{"seen"}));
}

TEST_F(DrawOrderTest, LinesDrawAfterTransparentGeometry) {
    AddCamera(0);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The line is at z 9, behind the glass at z 1. Sorted by distance it would be drawn first, so
    // its place after the glass comes from another rule.
    line->SetPositions({{-1, 0, 9}, {1, 0, 9}});
    AddMesh("glass", "Unlit/Transparent", {0, 0, 1});
    Frame();
    auto tags = DrawnTags();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0], "glass");
    EXPECT_EQ(tags[1], "Lines/Default");
}

TEST_F(DrawOrderTest, PropertyBlockOverridesWithoutTouchingTheSharedMaterial) {
    AddCamera(0);
    auto* r = AddMesh("tinted", "Unlit/Color", {0, 0, 2});
    MaterialPropertyBlock block;
    block.SetColor(Material::ColorId(), Color::Red());
    r->SetPropertyBlock(block);
    Frame();
    ASSERT_EQ(device_->draws.size(), 1u);
    // The draw record keeps the block and the material apart. Red appears only in the block, while
    // the material still has its white.
    EXPECT_EQ(device_->draws[0].block.GetColor(Material::ColorId()), Color::Red());
    EXPECT_EQ(device_->draws[0].material.GetColor(Material::ColorId()), Color::White());
}

TEST_F(DrawOrderTest, SlotBlockStandsInForTheRendererBlockOnItsSubMeshOnly) {
    AddCamera(0);
    auto* r = AddMesh("two", "Unlit/Color", {0, 0, 2});
    auto mesh = Mesh::Quad();
    // Splits the quad's two triangles into submeshes 0 and 1. The second entry in sharedMaterials
    // gives submesh 1 its own slot.
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    r->GetComponent<MeshFilter>()->sharedMesh = mesh;
    r->sharedMaterials.push_back(r->sharedMaterials[0]);
    MaterialPropertyBlock wide, slot;
    wide.SetColor(Material::ColorId(), Color::Red());
    slot.SetColor(Material::ColorId(), Color::Green());
    r->SetPropertyBlock(wide);
    EXPECT_TRUE(r->SetPropertyBlock(slot, 1));
    // Slots are counted from 0, so with two materials index 2 is out of range and the call reports
    // it by returning false.
    EXPECT_FALSE(r->SetPropertyBlock(slot, 2)) << "no third slot";
    Frame();
    ASSERT_EQ(device_->draws.size(), 2u);
    std::vector<Color> colors;
    for (const auto& d : device_->draws) colors.push_back(d.block.GetColor(Material::ColorId()));
    // The order of the two draws is left open. One must be red from the renderer's block and the
    // other green from the slot's block.
    EXPECT_NE(std::find(colors.begin(), colors.end(), Color::Red()), colors.end());
    EXPECT_NE(std::find(colors.begin(), colors.end(), Color::Green()), colors.end());
}

TEST_F(DrawOrderTest, SkinnedMeshDrawsItsBlendShapesWeightedOnTheCpu) {
    AddCamera(0);
    auto* go = GameObject::Create("Face");
    go->transform()->set_position({0, 0, 2});
    auto* skin = go->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Mesh::Quad();
    // A shape needs one offset per vertex, four for the quad. A name already used and a list of
    // three are both refused, so only Up at index 0 exists.
    ASSERT_TRUE(mesh->AddBlendShapeFrame("Up", std::vector<Vector3>(4, Vector3(0, 2, 0))));
    EXPECT_FALSE(mesh->AddBlendShapeFrame("Up", std::vector<Vector3>(4, Vector3())));
    EXPECT_FALSE(mesh->AddBlendShapeFrame("Short", std::vector<Vector3>(3, Vector3())));
    EXPECT_EQ(mesh->GetBlendShapeIndex("Up"), 0);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Down"), -1);
    skin->sharedMesh = mesh;
    Frame();
    EXPECT_EQ(skin->renderMesh(), mesh.get()) << "no weight: the shared mesh itself";
    // Weights are percentages: 25 applies a quarter of the offset, 2 * 0.25 = 0.5. Index 1 does
    // not exist, so setting it fails and reading it gives 0.
    ASSERT_TRUE(skin->SetBlendShapeWeight(0, 25));
    EXPECT_FALSE(skin->SetBlendShapeWeight(1, 25));
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 0);
    Frame();
    ASSERT_EQ(device_->draws.size(), 1u);
    Mesh* drawn = skin->renderMesh();
    // With a weight set, the renderer draws a mesh of its own, so other users of the shared mesh
    // keep the original shape.
    ASSERT_NE(drawn, mesh.get());
    EXPECT_FLOAT_EQ(drawn->vertices[0].y, -0.5f + 0.5f) << "a quarter of the 2-unit offset";
    EXPECT_FLOAT_EQ(mesh->vertices[0].y, -0.5f) << "the shared mesh is not touched";
    // The quad reaches from -0.5 to 0.5 around its origin, and moving all four vertices up by 0.5
    // moves the centre to 0.5.
    EXPECT_NEAR(skin->bounds().center.y, 0.5f, 1e-5f) << "bounds of the drawn shape";
}

TEST_F(DrawOrderTest, SpritesOfOneAtlasBatchUntilAnotherTextureComesBetween) {
    AddCamera(0);
    auto atlas = std::make_shared<Texture>(4, 4);
    auto other = std::make_shared<Texture>(4, 4);
    // The two sprites cut different rectangles from the same texture, so they can share a batch.
    // The loop below alternates them at depths 5.00 to 5.09.
    auto a = Sprite::Create(atlas, Rect(0, 0, 2, 2));
    auto b = Sprite::Create(atlas, Rect(2, 2, 2, 2));
    auto c = Sprite::Create(other, Rect(0, 0, 4, 4));
    auto material = Material::Create("Sprites/Default");
    for (int i = 0; i < 10; ++i)
        AddSprite(i % 2 ? a : b, {0, 0, 5.0f + static_cast<float>(i) * 0.01f}, material);
    Frame();
    ASSERT_EQ(device_->draws.size(), 1u);
    // Ten sprites of two triangles each: 60 indices in a single draw.
    EXPECT_EQ(device_->draws[0].indexCount, 10u * 6);
    EXPECT_EQ(runtime_->System<RenderSystem>().lastFrame().batchedRenderers, 10);

    // A sprite of another texture between them in depth splits the batch in two.
    AddSprite(c, {0, 0, 5.045f}, material);
    Frame();
    ASSERT_EQ(device_->draws.size(), 3u);
    EXPECT_EQ(device_->draws[0].indexCount, 5u * 6);
    EXPECT_EQ(device_->draws[1].indexCount, 6u);
    EXPECT_EQ(device_->draws[2].indexCount, 5u * 6);

    // A sprite with its own property block is drawn alone.
    MaterialPropertyBlock block;
    block.SetColor(Material::ColorId(), Color::Red());
    // At z 4 this sprite is nearest and drawn last, so it splits no batch and adds one draw to the
    // three.
    AddSprite(a, {0, 0, 4}, material)->SetPropertyBlock(block);
    Frame();
    EXPECT_EQ(device_->draws.size(), 4u);
}

TEST_F(DrawOrderTest, IndirectInstancedDrawReadsTheMaterialBuffers) {
    AddCamera(0);
    auto mesh = Mesh::Cube();
    auto material = Material::Create("Instanced/Default");
    // 1000 elements of 12 bytes, room for three floats per instance. The material hands the buffer
    // to the shader under this name.
    auto positions = std::make_shared<GraphicsBuffer>(1000, 12);
    material->SetBuffer("positionBuffer", positions);
    GraphicsBuffer args(1, 20);
    // The first two numbers are the indices per instance, 36 for the cube's 12 triangles, and the
    // instance count. The five 32-bit values fill the 20-byte element.
    const std::uint32_t a[5] = {36, 1000, 0, 0, 0};
    args.SetData(a, 1);
    auto& system = runtime_->System<RenderSystem>();
    // Only queues the request; the draw happens in the next Frame. The mesh, the material and the
    // arguments are passed as plain pointers, so they are kept alive until then.
    system.DrawMeshInstancedIndirect(mesh.get(), 0, material.get(), Bounds({0, 0, 5}, {10, 10, 10}), &args);
    Frame();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_TRUE(device_->draws[0].indirect);
    // Both buffers are uploaded: 12000 bytes of positions and 20 of arguments.
    EXPECT_EQ(device_->uploadedBufferBytes, 1000u * 12 + 20);
    // The request lasts one frame.
    Frame();
    EXPECT_TRUE(device_->draws.empty());
}

TEST(NoDeviceTest, RenderComponentsDoNothingWithoutADevice) {
    // Clears the device explicitly, so the result does not depend on which test ran before.
    Graphics::SetDevice(nullptr);
    Runtime rt;
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* go = GameObject::Create("Mesh");
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
    go->AddComponent<MeshRenderer>();
    rt.Step(1.0f / 60, 1.0 / 60);
    EXPECT_EQ(rt.System<RenderSystem>().lastFrame().drawCalls, 0);
    // Conversions still work: the game reads them in headless tests.
    cam->transform()->set_position({0, 0, -10});
    // The origin lies straight ahead of the camera, so it maps to the middle of the viewport, 0.5.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, 0}).x, 0.5f, 1e-5);
}

}  // namespace
}  // namespace engine::test
