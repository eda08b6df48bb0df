// A sample panel drawn offscreen: a sliced panel, a button and a text, checked pixel by pixel.
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderSystem.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

const Color32 kEdge{20, 20, 120, 255};
const Color32 kFill{200, 180, 40, 255};
const Color32 kButton{40, 200, 60, 255};
const Color32 kInk{230, 30, 30, 255};

class CanvasScreenshotTest : public OffscreenTest {
protected:
    /// A 6 × 6 panel texture: a 2-pixel edge around a plain middle.
    static std::shared_ptr<Sprite> PanelSprite() {
        auto t = std::make_shared<Texture>(6, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                bool edge = x < 2 || y < 2 || x >= 4 || y >= 4;
                Color32 c = edge ? kEdge : kFill;
                std::uint8_t* p = &t->pixels()[static_cast<size_t>(y * 6 + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        t->filterMode = FilterMode::Point;
        t->Apply();
        return Sprite::Create(t, {0, 0, 6, 6}, {0.5f, 0.5f}, 100.0f, {2, 2, 2, 2});
    }
    RectTransform* Child(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->Set({0, 0}, {0, 0}, pos, size, {0, 0});
        return rt;
    }
    void BuildPanel() {
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        panel = Child("Panel", root->transform(), {5, 5}, {50, 90});
        auto* img = panel->gameObject()->AddComponent<Image>();
        img->set_sprite(PanelSprite());
        img->set_type(Image::Type::Sliced);
        auto* button = Child("Btn_Ok", panel, {5, 5}, {40, 20});
        button->gameObject()->AddComponent<Image>()->set_color(Color(kButton));
        button->gameObject()->AddComponent<Button>()->transition = Selectable::Transition::None;
        auto* label = Child("Label", panel, {3, 45}, {44, 40});
        text = label->gameObject()->AddComponent<Text>();
        text->set_text("Hi!");
        text->set_fontSize(30);
        text->set_color(Color(kInk));
        text->set_alignment(TextAlignment::MiddleCenter);
    }
    RectTransform* panel = nullptr;
    Text* text = nullptr;
};

TEST_F(CanvasScreenshotTest, SamplePanelDrawsOverTheBackground) {
    BuildPanel();
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 0, 255})) << "the background outside the panel";
    EXPECT_TRUE(Near(Pixel(57, 97), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(6, 50), kEdge)) << "the sliced edge keeps its 2 pixels";
    EXPECT_TRUE(Near(Pixel(30, 40), kFill)) << "the stretched middle";
    EXPECT_TRUE(Near(Pixel(30, 20), kButton)) << "the button over the panel";
    // The text's rect is (8, 50)..(52, 90); ink lands inside it and nowhere else.
    int inside = CountNear(kInk, 8, 50, 52, 90, 40);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(CountNear(kInk, 0, 0, kWidth, 50, 40), 0);
    auto* ui = UIRenderSystem::Get();
    EXPECT_EQ(ui->lastFrame().graphics, 3);
    EXPECT_EQ(ui->lastFrame().drawCalls, 3) << "panel texture, white button, font atlas";
}

TEST_F(CanvasScreenshotTest, CanvasGroupAlphaAndMaskClipping) {
    BuildPanel();
    panel->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    RenderFrame();
    // Half a button over half a panel over black: 0.5 × button + 0.25 × panel.
    auto blend = [](std::uint8_t top, std::uint8_t under) {
        return static_cast<std::uint8_t>(top / 2.0f + under / 4.0f + 0.5f);
    };
    Color32 expected{blend(kButton.r, kFill.r), blend(kButton.g, kFill.g), blend(kButton.b, kFill.b), 255};
    EXPECT_TRUE(Near(Pixel(30, 20), expected, 8)) << "alpha multiplies down the group";
    EXPECT_LT(Pixel(30, 40).r, kFill.r * 3 / 4) << "the faded panel";

    panel->gameObject()->GetComponent<CanvasGroup>()->set_alpha(1);
    // A mask over the lower half of the button: its upper half disappears.
    auto* mask = Child("Mask", panel, {0, 0}, {50, 20});
    mask->gameObject()->AddComponent<RectMask2D>();
    panel->Find("Btn_Ok")->SetParent(mask, true);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(30, 15), kButton)) << "inside the mask";
    EXPECT_TRUE(Near(Pixel(30, 28), kFill)) << "cut off above the mask's top at y = 25";
}

// A bar turned a quarter that starts above its mask and runs down into it (the road map's
// track runs down the list this way) is drawn where it lies: bounds taken from two of its
// corners put its top below its bottom, and the mask culled it.
TEST_F(CanvasScreenshotTest, ATurnedGraphicRunningIntoAMaskIsDrawn) {
    BuildPanel();
    auto* mask = Child("Mask", panel, {0, 0}, {50, 90});  // on screen 5..55 x 5..95
    mask->gameObject()->AddComponent<RectMask2D>();
    auto* bar = Child("Bar", mask, {25, 100}, {80, 6});  // its pivot above the mask, turned to run down
    bar->set_pivot({0, 0.5f});
    bar->set_localRotation(Quaternion::Euler(0, 0, -90));
    const Color32 kBar{200, 40, 200, 255};
    bar->gameObject()->AddComponent<Image>()->set_color(Color(kBar));
    RenderFrame();
    EXPECT_GT(CountNear(kBar, 26, 30, 35, 94, 8), 200) << "the part inside the mask";
    EXPECT_EQ(CountNear(kBar, 0, 96, kWidth, kHeight, 8), 0) << "nothing above the mask";
    EXPECT_EQ(CountNear(kBar, 40, 0, kWidth, kHeight, 8), 0) << "not lying on its side";
}

// A UI text draws its inline sprites from its sprite asset as a second mesh, beside the
// glyphs: a number, and a sign in place of a number (the energy bar's infinity).
TEST_F(CanvasScreenshotTest, TextDrawsItsInlineSprites) {
    const Color32 kSign{40, 220, 90, 255};
    auto texture = std::make_shared<Texture>(4, 4);
    for (size_t i = 0; i < 16; ++i) {
        std::uint8_t* p = &texture->pixels()[i * 4];
        p[0] = kSign.r, p[1] = kSign.g, p[2] = kSign.b, p[3] = 255;
    }
    texture->Apply();
    std::string error;
    auto atlas = SpriteAtlas::Parse(R"({"sprites": [{"name": "sign", "rect": [0, 0, 4, 4]}]})", texture, "Signs.json",
                                    error);
    ASSERT_TRUE(atlas) << error;
    BuildPanel();
    text->set_spriteAsset(atlas);
    text->set_text("7<sprite name=\"sign\">");
    RenderFrame();
    EXPECT_GT(CountNear(kInk, 8, 50, 52, 90, 40), 10) << "the digit";
    const int sign = CountNear(kSign, 8, 50, 52, 90, 8);
    EXPECT_GT(sign, 40) << "the sprite beside it";
    EXPECT_EQ(CountNear(kSign, 0, 0, kWidth, 50, 8), 0) << "nowhere outside the text";
    EXPECT_EQ(UIRenderSystem::Get()->lastFrame().drawCalls, 4) << "the sprite's atlas is one more draw";

    text->set_text("<sprite name=\"sign\">");  // no glyph at all: the sprite alone still draws
    RenderFrame();
    EXPECT_GT(CountNear(kSign, 8, 50, 52, 90, 8), 40);
    EXPECT_EQ(CountNear(kInk, 8, 50, 52, 90, 40), 0);

    text->set_spriteAsset(nullptr);  // without the asset the tag is plain text
    RenderFrame();
    EXPECT_EQ(CountNear(kSign, 0, 0, kWidth, kHeight, 8), 0);
}

}  // namespace
}  // namespace engine::test
