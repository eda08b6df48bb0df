// A coin burst: 50 coins flying across the canvas, each with a line trail that samples and
// rebuilds its ribbon every frame, over 100 still pictures carrying the colour and shape
// effects (rebuilt only once). The frame is the UI update (sampling, rebuilds) on the CPU.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GradientAlpha.h"
#include "game/ui/GradientColor.h"
#include "game/ui/UIRoundedClip.h"
#include "game/ui/UITrail_Line.h"
#include "game/ui/UiEffectListPool.h"

using namespace engine;

namespace {

void CoinBurst(benchmark::State& state) {
    Runtime rt;
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("Pic", root->transform());
        go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {static_cast<float>(i % 10) * 100, static_cast<float>(i / 10) * 100},
                                               {90, 90}, {0, 0});
        go->AddComponent<Image>();
        if (i % 3 == 0) go->AddComponent<game::UiEffect::UIRoundedClip>();
        if (i % 3 == 1) go->AddComponent<game::UiEffect::GradientColor>()->set_colorTopLeft(Color::Red());
        if (i % 3 == 2) go->AddComponent<game::UiEffect::GradientAlpha>()->set_alphaBottom(0);
    }
    std::vector<RectTransform*> coins;
    std::vector<game::UITrail_Line*> trails;
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("Coin", root->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->Set({0, 0}, {0, 0}, {0, 0}, {60, 60}, {0.5f, 0.5f});
        go->AddComponent<Image>();
        trails.push_back(go->AddComponent<game::UITrail_Line>());
        coins.push_back(rect);
    }
    auto place = [&](int frame) {
        for (size_t i = 0; i < coins.size(); ++i) {
            float a = static_cast<float>(i) * 0.4f + static_cast<float>(frame) * 0.05f;
            coins[i]->set_anchoredPosition({540 + std::cos(a) * 400, 960 + std::sin(a) * 600});
        }
    };
    // Warm up: every trail holds its full half second of samples and the pools are filled.
    int frame = 0;
    for (; frame < 60; ++frame) {
        place(frame);
        rt.Step(1.0f / 60, frame / 60.0);
    }
    const int lists = game::UiEffectListPool<UIVertex>::s_ListPool.countAll();
    for (auto _ : state) {
        place(frame);
        rt.Step(1.0f / 60, frame / 60.0);
        ++frame;
    }
    if (game::UiEffectListPool<UIVertex>::s_ListPool.countAll() != lists)
        state.SkipWithError("warm rebuilds borrowed new lists");
    size_t points = 0;
    for (auto* t : trails) points += t->SegmentMidPoint.size();
    state.counters["trail points"] = static_cast<double>(points) / static_cast<double>(trails.size());
}
BENCHMARK(CoinBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
