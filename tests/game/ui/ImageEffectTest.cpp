// Camera image effects and the 3D preview, on the recording backend: which passes run in
// which order, into temporaries of which size, with which values, and that every temporary
// goes back; the preview stage, layers, backdrop and averaged normals.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/data/GameDefine.h"
#include "game/framework/UpdaterManager.h"
#include "game/ui/ImageEffect_EdgeDetection.h"
#include "game/ui/ImageEffect_MutiBlur.h"
#include "game/ui/ImageEffect_RadialBlur.h"
#include "game/ui/ImageEffect_ScreenColor.h"
#include "game/ui/ImageEffect_ThernalImaing.h"
#include "game/ui/OutlineMeshCache.h"
#include "game/ui/PoolNode_UIRender.h"
#include "game/ui/UIObjectRender.h"
#include "game/ui/UIObjectRenderBgSpriteFull.h"

namespace game {
namespace {

using engine::RecordingDevice;
using engine::RenderTexture;
using engine::Shader;
using engine::Vector3;

// The effect tests configure a camera effect, step one frame and read the recorded draws back in
// order, comparing passes, source sizes, targets and material values. The preview tests need no
// recorded draws: they step the runtime or the updater by hand and look at transforms, layers,
// scenes and returned normals. Both fixtures own a Runtime and replace global state around it, so
// the runtime has to be torn down before the globals its objects may reach. Objects that read
// their fields on waking are built inactive, filled in and then activated.
class ImageEffectTest : public ::testing::Test {
protected:
    ImageEffectTest() {
        auto device = std::make_unique<RecordingDevice>();
        // The pointer is taken before the move because Graphics holds the device afterwards. It
        // may be used only until the destructor replaces that device.
        device_ = device.get();
        engine::Graphics::SetDevice(std::move(device));
        runtime_ = std::make_unique<engine::Runtime>();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
    }
    ~ImageEffectTest() override {
        // The objects go first, while a device is still installed. The idle temporaries follow,
        // and the device goes last because textures may still need it until then.
        runtime_.reset();
        engine::RenderTexture::ReleaseUnusedTemporaries();
        engine::Graphics::SetDevice(nullptr);
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        // One test switches this global off, so it is put back here. The destructor also runs when
        // an ASSERT leaves a test early.
        GameDefine::isBlurOn = true;
    }
    /// A camera with the effect, set up by `configure` before the object wakes.
    template <class T, class Configure>
    T* MakeEffect(Configure&& configure) {
        auto* go = engine::GameObject::Create("Camera");
        // On an active object the effect would wake inside AddComponent, before configure has
        // named its shaders, and it would have nothing to make its materials from.
        go->SetActive(false);
        camera = go->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::Black();
        auto* effect = go->AddComponent<T>();
        configure(*effect);
        go->SetActive(true);
        return effect;
    }
    /// Renders one frame and keeps the draws.
    void Render() {
        // Dropping the previous frame's records makes index 0 the first draw of this frame, so the
        // tests can use fixed indices after each Render.
        device_->Reset();
        // The second argument is the running time: 1/60 on the first call, 2/60 on the second. It
        // keeps growing when a test renders more than once.
        runtime_->Step(1.0f / 60, ++frames_ / 60.0);
    }
    // Keeps the draw order, so comparing the result with a list checks the number of passes and
    // their sequence together. A shader that was not drawn gives an empty list.
    std::vector<int> Passes(const char* shader) const {
        std::vector<int> out;
        for (const auto& d : device_->draws)
            if (d.shader == shader) out.push_back(d.pass);
        return out;
    }
    // The source image is read from the draw's property block, whereas the effect's own values are
    // read from the recorded material.
    static engine::Texture* MainTex(const RecordingDevice::DrawRecord& d) {
        return d.block.GetTexture(engine::ShaderProperty::ToId("_MainTex"));
    }
    // The ASSERT returns from this helper only. It prevents the null dereference below, but the
    // calling test carries on.
    static void ExpectSize(const engine::Texture* t, int w, int h, const char* what) {
        ASSERT_TRUE(t) << what;
        EXPECT_EQ(t->width(), w) << what;
        EXPECT_EQ(t->height(), h) << what;
    }
    // Idle temporaries are dropped before counting, so whatever is left is still held by someone.
    // Without the first call, textures that were returned but kept for reuse would be counted too.
    static void ExpectAllTemporariesReleased() {
        RenderTexture::ReleaseUnusedTemporaries();
        EXPECT_EQ(RenderTexture::temporaryCount(), 0) << "every temporary given back";
    }

    RecordingDevice* device_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
    // Points to the camera of the latest MakeEffect call. After that camera is destroyed it must
    // not be used until MakeEffect has set it again.
    engine::Camera* camera = nullptr;
    long frames_ = 0;
};

TEST_F(ImageEffectTest, BlurSwitchedOffWhenCreatedCopiesTheImage) {
    // Must precede MakeEffect, since the effect looks at the switch when it wakes.
    GameDefine::isBlurOn = false;
    auto* blur = MakeEffect<ImageEffect_MutiBlur>([](ImageEffect_MutiBlur& e) {
        e.EffectShader = Shader::Find("ImageEffect/Blur");
        e.AdditveShader = Shader::Find("ImageEffect/BlurAdditive");
    });
    EXPECT_FALSE(blur->isBlurOpen);
    ASSERT_TRUE(blur->EffectMaterial && blur->AdditveMaterial) << "materials made from the shaders";
    GameDefine::isBlurOn = true;  // read once: the camera keeps what it saw
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].shader, "Hidden/BlitCopy");
    ExpectAllTemporariesReleased();
}

// The iteration count and the shift are left at their defaults, which the expected draws show to
// be 3 and 2. Three iterations of passes 0 and 1 give six blur draws, and the mix makes seven.
TEST_F(ImageEffectTest, BlurDownSamplesIteratesAndMixesAroundTheCentre) {
    auto* blur = MakeEffect<ImageEffect_MutiBlur>([](ImageEffect_MutiBlur& e) {
        e.EffectShader = Shader::Find("ImageEffect/Blur");
        e.AdditveShader = Shader::Find("ImageEffect/BlurAdditive");
        e._BlurSize = 1.5f;
        e._CenterRadius = 0.2f;
        e._Control = 1;
        e._ColorMultiplier = 0.9f;
    });
    ASSERT_TRUE(blur->isBlurOpen);
    Render();
    EXPECT_EQ(Passes("ImageEffect/Blur"), (std::vector<int>{0, 1, 0, 1, 0, 1}));
    ASSERT_EQ(device_->draws.size(), 7u);
    ExpectSize(MainTex(device_->draws[0]), 1080, 1920, "the camera's image");
    // Draw 0 reads the full image, so the loop starts at 1. Draws 1 to 5 read the small textures:
    // 1080 >> 2 = 270 and 1920 >> 2 = 480.
    for (size_t i = 1; i < 6; ++i) ExpectSize(MainTex(device_->draws[i]), 270, 480, "shifted right by 2 bits");
    const auto& mix = device_->draws[6];
    EXPECT_EQ(mix.shader, "ImageEffect/BlurAdditive");
    EXPECT_EQ(MainTex(mix), MainTex(device_->draws[0])) << "the sharp image under the blur";
    auto* blurred = mix.material.GetTexture(engine::ShaderProperty::ToId("_BlurTex"));
    // The blurred texture is full size although the passes read quarter-size ones. The sixth pass
    // therefore writes into a full-size target itself, and no separate enlarging copy appears
    // among the seven draws.
    ExpectSize(blurred, 1080, 1920, "_BlurTex");
    // The record keeps the native target of a draw, so the texture is compared through its own
    // native target and not by its address.
    EXPECT_EQ(static_cast<RenderTexture*>(blurred)->NativeTarget(), device_->draws[5].target) << "the last pass's target";
    EXPECT_FLOAT_EQ(mix.material.GetFloat(engine::ShaderProperty::ToId("_CenterRadius")), 0.2f);
    EXPECT_FLOAT_EQ(mix.material.GetFloat(engine::ShaderProperty::ToId("_ColorMultiplier")), 0.9f);
    EXPECT_FLOAT_EQ(device_->draws[0].material.GetFloat(engine::ShaderProperty::ToId("_BlurSize")), 1.5f);
    // Comes after the texture checks, because it lets go of the pooled textures that those checks
    // look into.
    ExpectAllTemporariesReleased();

    // Changed on the live component, which shows that the count is read while rendering and not
    // stored on waking. One iteration leaves a single pair of passes, and the mix still runs once.
    blur->_Iterations = 1;
    Render();
    EXPECT_EQ(Passes("ImageEffect/Blur"), (std::vector<int>{0, 1}));
    EXPECT_EQ(Passes("ImageEffect/BlurAdditive").size(), 1u);
    ExpectAllTemporariesReleased();
}

// A camera that renders into a texture blurs at the texture's size, not the screen's.
TEST_F(ImageEffectTest, BlurOfATextureCameraUsesItsSize) {
    MakeEffect<ImageEffect_MutiBlur>([](ImageEffect_MutiBlur& e) {
        e.EffectShader = Shader::Find("ImageEffect/Blur");
        e.AdditveShader = Shader::Find("ImageEffect/BlurAdditive");
    });
    // Assigned after the effect has woken, so the size has to be taken from the image being
    // rendered and cannot be fixed at start-up.
    camera->targetTexture = std::make_shared<RenderTexture>(200, 100);
    Render();
    ASSERT_EQ(device_->draws.size(), 7u);
    // Draw 1 is the first to read a reduced texture: 200 >> 2 = 50 and 100 >> 2 = 25. The mix then
    // gets a texture of the full 200 x 100 again.
    ExpectSize(MainTex(device_->draws[1]), 50, 25, "a quarter of the texture");
    ExpectSize(device_->draws[6].material.GetTexture(engine::ShaderProperty::ToId("_BlurTex")), 200, 100, "_BlurTex");
    ExpectAllTemporariesReleased();
}

// The same effect is rendered twice, first with pass 0 and then with pass 1, to show which values
// each mode writes.
TEST_F(ImageEffectTest, EdgeDetectionPicksItsPass) {
    auto* edge = MakeEffect<ImageEffect_EdgeDetection>([](ImageEffect_EdgeDetection& e) {
        e.EffectShader = Shader::Find("ImageEffect/EdgeDetection");
        e._EdgeOnly = 0.5f;
        e._EdgeColor = engine::Color(1, 0, 0, 1);
        e._BackgroundColor = engine::Color(0, 0, 1, 1);
    });
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].pass, 0);
    const auto& m = device_->draws[0].material;
    EXPECT_FLOAT_EQ(m.GetFloat(engine::ShaderProperty::ToId("_EdgeOnly")), 0.5f);
    EXPECT_EQ(m.GetColor(engine::ShaderProperty::ToId("_BackgroundColor")), engine::Color(0, 0, 1, 1));

    edge->IsAddtive = true;
    // The field still says blue while the material now says white. If the additive mode wrote the
    // field, the draw below would show blue again.
    edge->EffectMaterial->SetColor("_BackgroundColor", engine::Color::White());
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].pass, 1);
    EXPECT_EQ(edge->passId, 1);
    EXPECT_EQ(device_->draws[0].material.GetColor(engine::ShaderProperty::ToId("_BackgroundColor")),
              engine::Color::White())
        << "the additive pass leaves the background alone";
    EXPECT_EQ(device_->draws[0].material.GetColor(engine::ShaderProperty::ToId("_EdgeColor")), engine::Color(1, 0, 0, 1));
}

// Two blur draws come first and the look is drawn third, from the blur's result.
TEST_F(ImageEffectTest, ThermalLookDrawsTheBlurredImage) {
    MakeEffect<ImageEffect_ThernalImaing>([](ImageEffect_ThernalImaing& e) {
        e.EffectShader = Shader::Find("ImageEffect/ThermalImaging");
        e.BlurShader = Shader::Find("ImageEffect/Blur");
        e._blurSize = 2;
        e._Emission = 0.25f;
    });
    Render();
    EXPECT_EQ(Passes("ImageEffect/Blur"), (std::vector<int>{0, 1}));
    // 1080 >> 3 = 135 and 1920 >> 3 = 240. Only draw 1 is checked, since draw 0 reads the camera's
    // full-size image.
    ExpectSize(MainTex(device_->draws[1]), 135, 240, "shifted right by 3 bits");
    ASSERT_EQ(device_->draws.size(), 3u);
    const auto& look = device_->draws[2];
    EXPECT_EQ(look.shader, "ImageEffect/ThermalImaging");
    EXPECT_NE(MainTex(look), MainTex(device_->draws[0])) << "not the camera's own image";
    // The look reads exactly what the second blur pass wrote, which ties the two steps together
    // and not just their order.
    EXPECT_EQ(static_cast<RenderTexture*>(MainTex(look))->NativeTarget(), device_->draws[1].target);
    EXPECT_FLOAT_EQ(look.material.GetFloat(engine::ShaderProperty::ToId("_Emission")), 0.25f);
    EXPECT_FLOAT_EQ(device_->draws[0].material.GetFloat(engine::ShaderProperty::ToId("_BlurSize")), 2);
    ExpectAllTemporariesReleased();
}

// Three cameras are used one after another, each with a single effect that makes a single draw.
TEST_F(ImageEffectTest, SimpleEffectsSetTheirValuesAndWithoutAMaterialCopy) {
    MakeEffect<ImageEffect_RadialBlur>([](ImageEffect_RadialBlur& e) {
        e.EffectShader = Shader::Find("ImageEffect/RadialBlur");
        e.Level = 6;
        e.BufferRadius = 0.3f;
    });
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].shader, "ImageEffect/RadialBlur");
    EXPECT_EQ(device_->draws[0].material.GetInt(engine::ShaderProperty::ToId("_Level")), 6);
    // The field is called BufferRadius but the shader property it feeds is _Radius, so a rename on
    // one side has to keep this pairing.
    EXPECT_FLOAT_EQ(device_->draws[0].material.GetFloat(engine::ShaderProperty::ToId("_Radius")), 0.3f);
    // Destroyed at once, so that the next frame has one camera. Otherwise the old camera would add
    // its own draw and the count of 1 would fail.
    runtime_->DestroyImmediate(camera->gameObject());

    MakeEffect<ImageEffect_ScreenColor>([](ImageEffect_ScreenColor& e) {
        e.EffectShader = Shader::Find("ImageEffect/ScreenColor");
        e._Color = engine::Color(1, 0.5f, 0, 1);
        e._ColorMultiplier = 2;
    });
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].material.GetColor(engine::ShaderProperty::ToId("_Color")), engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(device_->draws[0].material.GetFloat(engine::ShaderProperty::ToId("_ColorMultiplier")), 2);
    runtime_->DestroyImmediate(camera->gameObject());

    // The empty configure leaves the shader null, so the effect wakes without a material and has
    // to pass the image on unchanged.
    MakeEffect<ImageEffect_ScreenColor>([](ImageEffect_ScreenColor&) {});
    Render();
    ASSERT_EQ(device_->draws.size(), 1u);
    EXPECT_EQ(device_->draws[0].shader, "Hidden/BlitCopy") << "no shader, no material: a copy";
    ExpectAllTemporariesReleased();
}

TEST_F(ImageEffectTest, TemplatesNameShadersAndTheirValues) {
    auto j = nlohmann::json::parse(R"({"name": "Camera", "components": [
        {"$type": "Camera"},
        {"$type": "ImageEffect_MutiBlur", "EffectShader": "ImageEffect/Blur", "AdditveShader": "ImageEffect/BlurAdditive",
         "_Iterations": 2, "_DownSample": 1, "_CenterRadius": 0.3},
        {"$type": "ImageEffect_ThernalImaing", "$enabled": false, "EffectShader": "ImageEffect/ThermalImaging",
         "BlurShader": "ImageEffect/Blur", "_downSample": 2, "_filterCount": 2}]})");
    // The path given to the context serves as the label in its error messages, as the second half
    // of the test checks.
    engine::FieldReadContext ctx("Scenes/Sample.json");
    engine::GameObject* root = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(root);
    // The message is evaluated only if the check fails, so Errors()[0] is not read from an empty
    // list.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    auto* blur = root->GetComponent<ImageEffect_MutiBlur>();
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->EffectShader, Shader::Find("ImageEffect/Blur"));
    EXPECT_EQ(blur->AdditveShader, Shader::Find("ImageEffect/BlurAdditive"));
    // The shader names were resolved before the components woke, otherwise no materials could
    // exist at this point.
    EXPECT_TRUE(blur->EffectMaterial && blur->AdditveMaterial);
    EXPECT_EQ(blur->_Iterations, 2);
    auto* thermal = root->GetComponent<ImageEffect_ThernalImaing>();
    ASSERT_TRUE(thermal);
    EXPECT_EQ(thermal->_filterCount, 2);
    // The template disables this component, yet its material is there: waking happens for a
    // disabled component on an active object, and the materials are made then.
    EXPECT_TRUE(thermal->BlurMaterial);

    engine::CapturingLogSink log;
    auto bad = nlohmann::json::parse(R"({"name": "Camera", "components": [
        {"$type": "ImageEffect_ScreenColor", "EffectShader": "ImageEffect/Missing"}]})");
    engine::FieldReadContext badCtx("Scenes/Bad.json");
    engine::ObjectTree::Build(bad, nullptr, badCtx);
    // An ASSERT, because the lines below index the error list. An unknown shader name must be
    // reported with both the name and the template's path, so that the faulty template can be
    // found.
    ASSERT_FALSE(badCtx.Ok());
    EXPECT_NE(badCtx.Errors()[0].find("ImageEffect/Missing"), std::string::npos);
    EXPECT_NE(badCtx.Errors()[0].find("Scenes/Bad.json"), std::string::npos);
}

// No graphics device is installed and the screen size is not set. The runtime comes from its
// member initializer and so exists before the constructor body creates the updater.
class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() { UpdaterManager::I = std::make_unique<UpdaterManager>(); }
    ~PreviewTest() override {
        runtime_.reset();
        UpdaterManager::I.reset();
    }
    UIObjectRender* MakeRender() {
        auto* go = engine::GameObject::Create("UIObjectRender");
        go->SetActive(false);
        auto* render = go->AddComponent<UIObjectRender>();
        // The stage is a child of the render object and is assigned while that object is inactive,
        // so it is in place when the component wakes.
        render->RenderSpace = engine::GameObject::Create("Stage", go->transform())->transform();
        go->SetActive(true);
        return render;
    }
    /// A pooled model whose `n` parts sit on layers 1..n.
    PoolNode_UIRender* MakeModel(int n) {
        auto* go = engine::GameObject::Create("Model");
        // Stays inactive until the parts exist, because the node collects its renderers without
        // being told to. If it woke now it would find none.
        go->SetActive(false);
        auto* node = go->AddComponent<PoolNode_UIRender>();
        for (int i = 0; i < n; ++i) {
            auto* part = engine::GameObject::Create("Part", go->transform());
            // Each part gets a different layer, so a layer given back to the wrong renderer shows
            // up in the comparison.
            part->set_layer(i + 1);
            part->AddComponent<engine::MeshRenderer>();
        }
        go->SetActive(true);
        return node;
    }
    // Follows the order of the node's renderer list. The tests rely on that being the order in
    // which MakeModel created the parts.
    std::vector<int> Layers(const PoolNode_UIRender* node) const {
        std::vector<int> out;
        for (const auto& r : node->renderers) out.push_back(r->gameObject()->layer());
        return out;
    }
    void Frame() { runtime_->Step(1.0f / 60, ++frames_ / 60.0); }
    std::unique_ptr<engine::Runtime> runtime_ = std::make_unique<engine::Runtime>();
    long frames_ = 0;
};

TEST_F(PreviewTest, OneStageAcrossScenes) {
    UIObjectRender* first = MakeRender();
    EXPECT_EQ(UIObjectRender::I.get(), first);
    EXPECT_EQ(first->gameObject()->scene(), engine::SceneManager::Get().dontDestroyOnLoadScene());
    // Held by a Ref, which turns null when the object is destroyed. A plain pointer would dangle
    // and could not be checked after the frame.
    engine::Ref<UIObjectRender> second = MakeRender();
    // The extra stage is gone only after a frame has run, so its absence is checked after this
    // step.
    Frame();
    EXPECT_FALSE(second) << "the later one destroyed itself";
    EXPECT_EQ(UIObjectRender::I.get(), first);
    int stages = 0;
    // Each comparison adds 0 or 1, so the sum is the number of objects with that name.
    for (auto* o : runtime_->AllObjects()) stages += o->name() == "UIObjectRender";
    EXPECT_EQ(stages, 1);
}

TEST_F(PreviewTest, TargetGoesOnTheStageAndTurns) {
    UIObjectRender* render = MakeRender();
    PoolNode_UIRender* model = MakeModel(2);
    // Position and scale start away from their defaults, so the reset to zero and one on the stage
    // is visible.
    model->transform()->set_localPosition({5, 5, 5});
    model->transform()->set_localScale({3, 3, 3});
    render->RenderTarget(model);
    EXPECT_EQ(model->transform()->parent(), render->RenderSpace.get());
    EXPECT_EQ(model->transform()->localPosition(), Vector3::Zero());
    EXPECT_EQ(model->transform()->localScale(), Vector3::One());
    EXPECT_EQ(Layers(model), (std::vector<int>{27, 27}));
    Vector3 angles = render->RenderSpace->localEulerAngles();
    // Angles are read back in the range 0 to 360: -210 + 360 = 150.
    EXPECT_NEAR(angles.y, 150, 1e-3) << "-210 degrees";

    render->PlayAnimation();
    render->PlayAnimation();  // once is enough
    // One second at 30 degrees a second takes 150 to 180. If the second PlayAnimation had
    // registered another callback, the stage would have reached 210.
    UpdaterManager::I->Update(1);
    EXPECT_NEAR(render->RenderSpace->localEulerAngles().y, 180, 1e-2) << "30 degrees a second";
    render->StopAnimation();
    UpdaterManager::I->Update(1);  // the removal takes effect at the end of this pass
    // Measured after the pass that may still turn the stage, so the next pass has to leave the
    // angle as it is.
    const float stopped = render->RenderSpace->localEulerAngles().y;
    UpdaterManager::I->Update(1);
    EXPECT_NEAR(render->RenderSpace->localEulerAngles().y, stopped, 1e-2);

    render->RemoveTarget(model);
    EXPECT_FALSE(model->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(model->transform()->parent(), render->RenderSpace.get()) << "without re-parenting";
    // Removal puts the parts on layer 0 and not on their own layers 1 and 2. Those stay remembered
    // in the node, as the next test shows.
    EXPECT_EQ(Layers(model), (std::vector<int>{0, 0}));
}

// More than eight renderers keep their own layers through the preview and the pool.
TEST_F(PreviewTest, EveryRendererGetsItsLayerBack) {
    PoolNode_UIRender* model = MakeModel(10);
    ASSERT_EQ(model->renderers.size(), 10u);
    const std::vector<int> own{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    model->SetRenderLayer(27);
    EXPECT_EQ(Layers(model), std::vector<int>(10, 27));
    model->Recycle(true);
    EXPECT_EQ(Layers(model), std::vector<int>(10, 0));
    // At this moment the parts are on layer 0. If the node took the current layers as originals
    // again, the restore below would yield zeros in place of 1 to 10.
    model->SetRenderLayer(27);
    model->RestoreRenderLayer();
    EXPECT_EQ(Layers(model), own) << "the originals, not the preview layer";
    // A second restore in a row must change nothing, so the remembered layers survive being used.
    model->RestoreRenderLayer();
    EXPECT_EQ(Layers(model), own);
}

TEST_F(PreviewTest, SmoothNormalsAverageSharedPositions) {
    using ModelOutline::OutlineMeshCache;
    // The test creates no such object, so the first call makes it and the later call returns the
    // same one.
    OutlineMeshCache* cache = OutlineMeshCache::I();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->gameObject()->name(), "OutlineMeshCache");
    EXPECT_EQ(OutlineMeshCache::I(), cache);
    EXPECT_EQ(cache->gameObject()->scene(), engine::SceneManager::Get().dontDestroyOnLoadScene());
    engine::Mesh mesh;
    // Vertices 0, 1 and 5 share the origin, 3 and 4 share x = 2, and 2 stands alone. Vertex 5 uses
    // -0.0, which equals 0 but has other bits, so grouping by raw bits would split it off.
    mesh.vertices = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {-0.0f, 0, 0}};
    mesh.normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 0}};
    std::vector<Vector3> n = cache->SmoothNormals(mesh);
    ASSERT_EQ(n.size(), 6u);
    // The normals at the origin add up to (1, 1, 0), with nothing from vertex 5. Normalized, that
    // is (0.7071, 0.7071, 0), the same for all three vertices.
    const float h = std::sqrt(0.5f);
    for (size_t i : {0u, 1u, 5u}) {
        EXPECT_NEAR(n[i].x, h, 1e-4) << i;
        EXPECT_NEAR(n[i].y, h, 1e-4) << i;
    }
    EXPECT_EQ(n[2], Vector3(0, 0, 1)) << "alone: its own";
    // The sum is zero and has no direction. The result must stay zero, since dividing by its
    // length would give NaN.
    EXPECT_EQ(n[3], Vector3::Zero()) << "opposite normals cancel";
    // Now vertices 2 to 5 have no normal at their index. Only the size of the result is checked
    // here, not its values.
    mesh.normals.resize(2);
    EXPECT_EQ(cache->SmoothNormals(mesh).size(), 6u) << "one per vertex even when normals are missing";
}

TEST_F(PreviewTest, BackdropFillsTheCameraView) {
    auto* camGo = engine::GameObject::Create("PreviewCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    camGo->transform()->set_position({10, 20, -5});
    auto* parent = engine::GameObject::Create("Offset");
    // The parent is moved and scaled so that local and world values differ. A backdrop that wrote
    // world values into its local transform would miss the expected position and size.
    parent->transform()->set_position({100, 0, 0});
    parent->transform()->set_localScale({2, 2, 2});
    auto* go = engine::GameObject::Create("Bg", parent->transform());
    go->SetActive(false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(200, 100), {0, 0, 200, 100});  // 2 x 1
    auto* bg = go->AddComponent<UIObjectRenderBgSpriteFull>();
    bg->camera = cam;
    bg->distance = 4;
    go->SetActive(true);

    cam->orthographic = true;
    // The orthographic size is half the view height, so the view is 6 units high.
    cam->orthographicSize = 3;
    Frame();
    EXPECT_EQ(sprite->material()->renderQueue(), 2980);
    const Vector3 at = go->transform()->position();
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, 20, 1e-4);
    // The camera stands at z = -5 and looks along +z, so 4 units ahead is -1.
    EXPECT_NEAR(at.z, -1, 1e-4) << "distance in front of the camera";
    // The width follows the screen's 540 : 960 shape: 6 / 960 * 540 = 3.375. The sprite is 2 units
    // wide, so its world scale in x is 1.6875, and in y it is 6.
    const float h = 6, w = h / 960.0f * 540.0f;
    Vector3 world = go->transform()->lossyScale();
    EXPECT_NEAR(world.x, w / 2, 1e-3);
    EXPECT_NEAR(world.y, h / 1, 1e-3);
    EXPECT_NEAR(world.z, 1, 1e-4) << "never flattened to 0";

    // The same backdrop is fitted again after the camera changes, so the fit has to be renewed
    // while running and not only on waking.
    cam->orthographic = false;
    cam->fieldOfView = 90;
    Frame();
    world = go->transform()->lossyScale();
    // Half of 90 degrees is 45, whose tangent is 1, so the view is 8 units high at distance 4.
    EXPECT_NEAR(world.y, 2 * 4 * 1.0f, 1e-3) << "2 x distance x tan(45)";
    EXPECT_NEAR(world.x, 8 * cam->aspect() / 2, 1e-3);
}

}  // namespace
}  // namespace game
