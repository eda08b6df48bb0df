// A screen of 500 images of which one changes colour each frame: only that graphic's
// mesh is rebuilt. The first benchmark is the UI update alone (scaler, layout checks,
// rebuilds); the second adds drawing: building the batches and submitting them to the
// recording device (the CPU side of a frame, no GPU).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderSystem.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

/// 500 images on a 20 × 25 grid; every fifth uses a second texture, as icons over panels would.
std::vector<Image*> BuildScreen() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    static auto panel = std::make_shared<Texture>(64, 64), icons = std::make_shared<Texture>(64, 64);
    auto panelSprite = Sprite::Create(panel, {0, 0, 64, 64}), iconSprite = Sprite::Create(icons, {0, 0, 64, 64});
    std::vector<Image*> images;
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("Img", root->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->Set({0, 0}, {0, 0}, {static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 70}, {48, 68},
               {0, 0});
        auto* img = go->AddComponent<Image>();
        img->set_sprite(i % 5 == 4 ? iconSprite : panelSprite);
        images.push_back(img);
    }
    return images;
}

void RunFrames(benchmark::State& state, std::vector<Image*>& images, Runtime& rt) {
    rt.Step(1.0f / 60, 0);
    int frame = 0;
    for (auto _ : state) {
        Image* img = images[static_cast<size_t>(frame % 500)];
        img->set_color((frame / 500) % 2 ? Color::White() : Color::Red());
        rt.Step(1.0f / 60, 0);
        ++frame;
    }
    long total = 0;
    for (Image* img : images) total += img->rebuildCount();
    if (total != 500 + frame) state.SkipWithError("graphics other than the changed one were rebuilt");
    state.counters["rebuilds/frame"] = frame ? static_cast<double>(total - 500) / frame : 0;
}

}  // namespace

static void BM_UiFrameOneChangedOf500(benchmark::State& state) {
    Runtime rt;
    auto images = BuildScreen();
    RunFrames(state, images, rt);
}
BENCHMARK(BM_UiFrameOneChangedOf500);

static void BM_UiFrameOneChangedOf500Drawn(benchmark::State& state) {
    auto owned = std::make_unique<RecordingDevice>();
    owned->keepRecords = false;
    Graphics::SetDevice(std::move(owned));
    {
        Runtime rt;
        auto images = BuildScreen();
        RunFrames(state, images, rt);
        const auto& drawn = UIRenderSystem::Get()->lastFrame();
        state.counters["drawCalls"] = drawn.drawCalls;
        state.counters["graphics"] = drawn.graphics;
    }
    Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_UiFrameOneChangedOf500Drawn);

BENCHMARK_MAIN();
