// A screen of 500 images of which one changes colour each frame: only that graphic's
// mesh is rebuilt; the frame cost is the UI update (scaler, layout checks, rebuilds).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace engine;

static void BM_UiFrameOneChangedOf500(benchmark::State& state) {
    Runtime rt;
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    std::vector<Image*> images;
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("Img", root->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->Set({0, 0}, {0, 0}, {static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 70}, {48, 68},
               {0, 0});
        images.push_back(go->AddComponent<Image>());
    }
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
BENCHMARK(BM_UiFrameOneChangedOf500);
BENCHMARK_MAIN();
