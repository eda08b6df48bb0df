// A graphic whose every vertex is clear costs no draw under the plain UI material, yet still
// takes taps; it draws again once its colour shows, and always under a material of its own.
#include "UiTestSupport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderSystem.h"

namespace engine::uitest {
namespace {

class SeeThroughGraphicTest : public UiTest {
protected:
    SeeThroughGraphicTest() {
        auto owned = std::make_unique<RecordingDevice>();
        device = owned.get();
        Graphics::SetDevice(std::move(owned));
    }
    ~SeeThroughGraphicTest() override { Graphics::SetDevice(nullptr); }

    /// Builds the canvases and submits them; the draws this frame made.
    long Draw() {
        Settle();
        device->Reset();
        UIRenderSystem::Get()->Draw();
        return device->drawCount;
    }

    RecordingDevice* device = nullptr;
};

TEST_F(SeeThroughGraphicTest, AClearCatcherTakesTapsWithoutADraw) {
    auto* rect = Rect("Catcher", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->set_color({1, 1, 1, 0});
    int taps = 0;
    rect->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++taps; });

    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(UIRenderSystem::Get()->lastFrame().culled, 1);
    ScriptedInput::Get().Tap({540, 960});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(taps, 1) << "a catcher that draws nothing still catches";

    image->set_color({1, 1, 1, 0.5f});
    EXPECT_EQ(Draw(), 1) << "once its colour shows, it draws";
    image->set_color({1, 1, 1, 0});
    EXPECT_EQ(Draw(), 0) << "and stops again when it clears";
}

TEST_F(SeeThroughGraphicTest, AClearGraphicUnderItsOwnMaterialKeepsItsDraw) {
    auto* rect = Rect("Glow", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->set_color({1, 1, 1, 0});
    // A material may draw from more than the vertex colour (an additive glow, a texture's own alpha).
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
    image->set_material(material);
    EXPECT_EQ(Draw(), 1);
}

}  // namespace
}  // namespace engine::uitest
