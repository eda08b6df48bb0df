// tests/game/ui/LayoutAndAdaptersTest.cpp
// Layout switching, the cached sprite lookup, text outline and underlay, and the components
// that fit the UI to the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/CacheManager.h"
#include "game/ui/CanvasAdapter.h"
#include "game/ui/SpriteAtlasExtension.h"
#include "game/ui/TextExtends.h"
#include "game/ui/UIGridDraw.h"
#include "game/ui/UIHeightFix.h"
#include "game/ui/UILayout.h"

namespace game {
namespace {

using engine::Vector2;

// Each test builds a small UI tree in a live runtime, lets the component under test act, and
// compares the resulting geometry, material values, cache entries or log lines. Components that
// act on waking are assembled on inactive objects, while those that work during a frame are
// followed by a step of the runtime. The log sink is declared before the runtime and so outlives
// it, which lets it catch messages from the teardown as well. The screen size is global, so it is
// set before each test and again afterwards.
class LayoutAndAdaptersTest : public ::testing::Test {
protected:
    LayoutAndAdaptersTest() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
    }
    ~LayoutAndAdaptersTest() override {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
    }
    // Without a parent the object becomes a root. A fresh rect is 100 units wide, a value the
    // layout test relies on.
    engine::RectTransform* Rect(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    }
    // Counts the entries that contain the text, so an entry that has it twice still counts once.
    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& e : log.Entries())
            if (e.message.find(part) != std::string::npos) ++n;
        return n;
    }
    engine::CapturingLogSink log;
    engine::Runtime rt;
};

TEST_F(LayoutAndAdaptersTest, SwitchLayoutPlacesShowsAndHidesItsTargets) {
    engine::RectTransform* a = Rect("A");
    engine::RectTransform* b = Rect("B");
    b->gameObject()->SetActive(false);
    auto* layout = engine::GameObject::Create("Layouts")->AddComponent<UILayout>();
    UILayoutParams pa;
    pa.target = a;
    pa.pos = {10, 20};
    pa.localRotation = engine::Quaternion::Euler(0, 0, 30);
    pa.localScale = {2, 2, 1};
    pa.size = {300, 40};
    // This target is both placed and hidden, so the test can see whether its geometry is applied
    // independently of its active state.
    pa.targetActive = false;
    UILayoutParams pb;
    pb.target = b;
    pb.pos = {-5, 0};
    pb.targetActive = true;
    // The second layout has no targets. Switching to it is valid and changes only the Id.
    layout->layoutDatas = {UILayoutData{{pa, pb}}, UILayoutData{}};

    // The order matters: only the position is reset in the loop, not size, scale or rotation. With
    // false first, the width of 300 and scale of 2 would remain and the check for the untouched
    // defaults would fail.
    for (bool onlyActive : {true, false}) {
        SCOPED_TRACE(onlyActive);
        // Both targets start in the state opposite to what the layout asks for, so each pass has
        // to switch both.
        a->gameObject()->SetActive(true);
        b->gameObject()->SetActive(false);
        a->set_anchoredPosition({0, 0});
        layout->OnlyAcitve = onlyActive;
        layout->SwitchLayout(0);
        EXPECT_EQ(layout->Id, 0);
        EXPECT_FALSE(a->gameObject()->activeSelf());
        EXPECT_TRUE(b->gameObject()->activeSelf());
        // With the flag set, the layout changes the active states and leaves the geometry alone: x
        // stays 0, the width 100 and the scale 1.
        EXPECT_EQ(a->anchoredPosition().x, onlyActive ? 0 : 10);
        EXPECT_EQ(a->sizeDelta().x, onlyActive ? 100 : 300);
        EXPECT_FLOAT_EQ(a->localScale().x, onlyActive ? 1 : 2);
    }
    layout->SwitchLayout(1);
    EXPECT_EQ(layout->Id, 1);
    // Layouts 0 and 1 exist, so 2 and -1 are the nearest indices outside at either end. Each logs
    // once and leaves the Id at 1.
    layout->SwitchLayout(2);
    layout->SwitchLayout(-1);
    EXPECT_EQ(layout->Id, 1) << "no such layout: ignored";
    EXPECT_EQ(Logged("no layout"), 2);
}

TEST_F(LayoutAndAdaptersTest, CanvasMatchesHeightOnlyOnRelativelyWiderScreens) {
    struct Case {
        int w, h;
        // The reference shape is 1080 / 1920 = 0.5625. 1536 / 2048 = 0.75 and 1200 / 1920 = 0.625
        // are wider and give 1. 1080 / 2400 = 0.45 is narrower and gives 0, and so does 720 /
        // 1280, which is exactly equal.
        float match;
    } cases[] = {{1080, 1920, 0}, {1080, 2400, 0}, {1536, 2048, 1}, {720, 1280, 0}, {1200, 1920, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        engine::GameObject* root = engine::GameObject::Create("Window");
        // The adapter sits on the root and the scaler on a child, so the root wakes only when the
        // whole tree is there to be searched.
        root->SetActive(false);
        engine::RectTransform* canvasRect = Rect("Canvas", root->transform());
        canvasRect->gameObject()->AddComponent<engine::Canvas>();
        auto* scaler = canvasRect->gameObject()->AddComponent<engine::CanvasScaler>();
        // A different resolution to begin with, so the check below proves that the adapter wrote
        // its own.
        scaler->referenceResolution = {800, 600};
        root->AddComponent<CanvasAdapter>();
        root->SetActive(true);
        EXPECT_EQ(scaler->referenceResolution, Vector2(1080, 1920));
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
    }
}

TEST_F(LayoutAndAdaptersTest, UiCameraSeesOnePixelPerUnit) {
    // The orthographic size is half the height in whole pixels: 1921 / 2 gives 960 and 961 / 2
    // gives 480. A floating-point division would give 960.5 and 480.5.
    for (auto [h, size] : {std::pair{1920, 960.0f}, {1921, 960.0f}, {961, 480.0f}}) {
        engine::Screen::height = h;
        engine::GameObject* go = engine::GameObject::Create("UICamera");
        go->SetActive(false);
        auto* camera = go->AddComponent<engine::Camera>();
        auto* adapter = go->AddComponent<UICameraAdapter>();
        go->SetActive(true);
        // The field was not assigned by the test, so the adapter found the camera on its own
        // object.
        EXPECT_EQ(adapter->uiCamera.get(), camera);
        EXPECT_FLOAT_EQ(camera->orthographicSize, size) << h;
    }
}

TEST_F(LayoutAndAdaptersTest, GridCountsFitTheScreenOnlyWhenAsked) {
    struct Case {
        int w, h;
        bool fit;
        // The column count stays 108 and the rows follow the screen's shape: 108 * 1920 / 1200 =
        // 172.8, rounded to 173. Half the resolution with the same shape gives the same counts.
        int x, y;
    } cases[] = {{1080, 1920, true, 108, 192}, {540, 960, true, 108, 192}, {1200, 1920, true, 108, 173},
                 {1080, 1920, false, 1, 1}};  // left alone: the shader's defaults
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        engine::RectTransform* rect = Rect("Grid");
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        // A new material for each case, so counts written by an earlier case cannot make a later
        // one pass.
        auto material = engine::Material::Create("UI/GridDraw");
        ASSERT_NE(material, nullptr) << "the grid shader is registered";
        image->set_material(material);
        auto* grid = rect->gameObject()->AddComponent<UIGridDraw>();
        grid->image = image;
        grid->isFitScreen = c.fit;
        rt.Step(1.0f / 60, 0);
        // The fallback of -1 is not an expected count, so a missing property fails the check and
        // cannot be mistaken for a default of 1.
        EXPECT_EQ(material->properties.GetInt(engine::ShaderProperty::ToId("_GridParamsX"), -1), c.x);
        EXPECT_EQ(material->properties.GetInt(engine::ShaderProperty::ToId("_GridParamsY"), -1), c.y);
        engine::Destroy(rect->gameObject());
        // The destroyed grid is removed during this step, so it does not run alongside the next
        // case's grid.
        rt.Step(1.0f / 60, 0);
    }
}

TEST_F(LayoutAndAdaptersTest, AtlasSpritesAreAskedOnceAndMissingOnesEveryTime) {
    auto* manager = engine::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
    // The lookup reaches the cache through this global, so it must be set before the first sprite
    // is asked for.
    CacheManager::instance = manager;
    manager->Create();
    auto texture = std::make_shared<engine::Texture>(64, 64);
    std::string error;
    // Two atlases under one name: the second tells what a lookup asked of the atlas.
    auto first = engine::SpriteAtlas::Parse(R"({"sprites": [{"name": "Coin", "rect": [0, 0, 16, 16]}]})", texture,
                                            "Texture/PropItem.json", error);
    auto second = engine::SpriteAtlas::Parse(
        R"({"sprites": [{"name": "Coin", "rect": [16, 0, 16, 16]}, {"name": "Gem", "rect": [0, 16, 16, 16]}]})",
        texture, "Texture/PropItem.json", error);
    ASSERT_TRUE(first && second) << error;
    // The atlas name is part of the cache key, as in Texture/PropItem/Coin. Equal names make both
    // atlases share their entries.
    first->name = second->name = "PropItem";

    auto coin = SpriteAtlasExtension::GetSpriteWithCache(*first, "Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(SpriteAtlasExtension::GetSpriteWithCache(*second, "Coin"), coin) << "cached: the atlas is not asked";
    EXPECT_EQ(CacheManager::Texture()->GetShared<engine::Sprite>("Texture/PropItem/Coin"), coin);

    EXPECT_EQ(SpriteAtlasExtension::GetSpriteWithCache(*first, "Gem"), nullptr);
    EXPECT_TRUE(CacheManager::Texture()->HasObject("Texture/PropItem/Gem")) << "a miss is stored too";
    // The stored miss must not count as an answer: the second atlas does have a Gem, and the
    // lookup has to return it although the key already exists.
    EXPECT_EQ(SpriteAtlasExtension::GetSpriteWithCache(*second, "Gem"), second->GetSprite("Gem"))
        << "a missing sprite is asked for again";
    // The global would otherwise go on referring to a manager that belongs to this test's runtime.
    CacheManager::instance.reset();
}

TEST_F(LayoutAndAdaptersTest, HeightFixGrowsDownToItsPaddingAtEveryCanvasScale) {
    for (float scale : {1.0f, 0.5f}) {
        for (float startHeight : {100.0f, 1500.0f}) {
            SCOPED_TRACE(std::to_string(scale) + " " + std::to_string(startHeight));
            engine::RectTransform* canvas = Rect("Canvas");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
            scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
            scaler->scaleFactor = scale;
            // The canvas takes on its scale during this step, so the rects below are placed under
            // the final scale.
            rt.Step(1.0f / 60, 0);
            // A panel from y 1700 (canvas units) down, and a bar of 200 whose centre is at y 300.
            engine::RectTransform* panel = Rect("Panel", canvas);
            // Anchored to the bottom edge with the pivot at the top, so y = 1700 is the panel's
            // upper edge and extra height extends downwards.
            panel->Set({0.5f, 0}, {0.5f, 0}, {540, 1700}, {800, startHeight}, {0.5f, 1});
            engine::RectTransform* bar = Rect("Bar", canvas);
            bar->Set({0.5f, 0}, {0.5f, 0}, {540, 300}, {800, 200}, {0.5f, 0.5f});
            auto* fix = panel->gameObject()->AddComponent<UIHeightFix>();
            fix->bottomPadding = bar;
            // With scale 0.5 the gap on screen is 700 pixels and has to be divided by the scale to
            // give 1400 units again. A panel of 100 then grows to 1200, while one of 1500 is
            // already taller and keeps its height.
            rt.Step(1.0f / 60, 0);
            // 1700 - 300 = 1400 between the two, less the bar's 200.
            EXPECT_NEAR(panel->rect().height, std::max(startHeight, 1200.0f), 1e-2f);
            // Destroying the canvas takes the panel and the bar with it, so each combination
            // starts from a new tree.
            engine::Destroy(canvas->gameObject());
            rt.Step(1.0f / 60, 0);
        }
    }
}

TEST_F(LayoutAndAdaptersTest, OutlineAndUnderlayGoOntoTheTextsOwnFontMaterial) {
    engine::RectTransform* rect = Rect("Label");
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_text("Play");
    engine::Font* font = engine::Font::Default().get();
    ASSERT_NE(font, nullptr);
    TextExtends::Outline(*text, 0.2f, {1, 0.5f, 0.25f, 1}, 0.05f);
    // The text's own material is fetched after Outline has run, and the values are read from it to
    // show that Outline wrote to this very object.
    engine::Material* own = text->fontMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, font->material().get()) << "a copy: other texts keep theirs";
    EXPECT_EQ(text->materialForRendering(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineWidth"), 0.2f);
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineSoftness"), 0.05f);
    const engine::Color c = own->GetColor("_OutlineColor");
    // The colour is rounded to steps of 1/255: 0.5 * 255 = 127.5 becomes 128, and 0.25 * 255 =
    // 63.75 becomes 64.
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f) << "8-bit channels";
    EXPECT_FLOAT_EQ(c.b, 64 / 255.0f);
    // The font's shared material must not have gained the property, or every text using it would
    // be affected.
    EXPECT_FALSE(font->material()->HasProperty("_OutlineSoftness"));

    TextExtends::Underlay(*text, {1.5f, -2}, {0, 0, 0, 0.5f}, 0.3f);
    // If a new copy were made here, the outline set before would be lost on the material that the
    // text draws with.
    EXPECT_EQ(text->fontMaterial(), own) << "the same copy again";
    EXPECT_FLOAT_EQ(own->GetFloat("_UnderlayOffsetX"), 1.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_UnderlayOffsetY"), -2);
    // The underlay colour is not rounded to 8 bits as the outline colour is: 128 / 255 is about
    // 0.502 and would fail this check.
    EXPECT_FLOAT_EQ(own->GetColor("_UnderlayColor").a, 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_UnderlaySoftness"), 0.3f);
}

}  // namespace
}  // namespace game
