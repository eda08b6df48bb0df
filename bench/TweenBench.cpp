// One frame of a busy screen: 1,000 components with a small Update, 1,000 looping tweens and
// 1,000 waiting tasks; the time per frame and the heap allocations per frame once running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "bench/AllocationCounter.h"
#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

/// A little work per frame, like a board piece that bobs.
class Bobber : public engine::Component {
public:
    float phase = 0;
    float height = 0;
    void Update() override {
        phase += engine::Time::deltaTime * 3.0f;
        height = std::sin(phase) * 0.1f;
    }
};

engine::Task WaitLoop(int& ticks) {
    for (;;) {
        co_await engine::NextFrame();
        co_await engine::Delay(0.0);
        ++ticks;
    }
}

/// Builds the scene: `components` objects with a Bobber, `tweens` looping tweens on them,
/// `tasks` tasks that wait frame after frame.
void BuildScene(int components, int tweens, int tasks, int& ticks) {
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < components; ++i) {
        auto* go = engine::GameObject::Create("piece");
        go->AddComponent<Bobber>();
        transforms.push_back(go->transform());
    }
    for (int i = 0; i < tweens; ++i) {
        engine::Transform* t = transforms[static_cast<size_t>(i) % transforms.size()];
        switch (i % 4) {
            case 0:
                engine::DOLocalMove(t, {1, 2, 0}, 1.3f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::DOScale(t, 1.2f, 0.7f)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetEase(engine::Ease::OutBack);
                break;
            case 2:
                engine::DOLocalRotate(t, {0, 0, 90}, 2.0f).SetLoops(-1, engine::LoopType::Incremental);
                break;
            default:
                engine::DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f).SetLoops(-1);
                break;
        }
    }
    for (int i = 0; i < tasks; ++i) engine::StartTask(WaitLoop(ticks));
}

void RunFrames(benchmark::State& state, int components, int tweens, int tasks) {
    engine::Runtime rt;
    int ticks = 0;
    BuildScene(components, tweens, tasks, ticks);
    double realtime = 0;
    auto step = [&] {
        realtime += 1.0 / 60;
        rt.Step(1.0f / 60, realtime);
    };
    for (int i = 0; i < 120; ++i) step();  // every list at its steady size
    const long long before = bench::AllocationCount();
    for (auto _ : state) step();
    const long long allocations = bench::AllocationCount() - before;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    benchmark::DoNotOptimize(ticks);
}

/// The target: 1,000 components and 1,000 tweens.
void BM_FrameComponentsAndTweens(benchmark::State& state) {
    RunFrames(state, 1000, 1000, 0);
}
/// The same with 1,000 tasks waiting on frames and zero delays.
void BM_FrameComponentsTweensAndTasks(benchmark::State& state) {
    RunFrames(state, 1000, 1000, 1000);
}
/// The frame loop alone with the components, for comparison.
void BM_FrameComponentsOnly(benchmark::State& state) {
    RunFrames(state, 1000, 0, 0);
}

}  // namespace

BENCHMARK(BM_FrameComponentsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponentsAndTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponentsTweensAndTasks)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
