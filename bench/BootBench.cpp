// The boot from the launch scene to the first frame of the "Game" scene, headless, as the
// executable runs it (the A/B wait included: 4.5 s of fixed-step frames).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppBoot.h"
#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"

namespace {

bool InGame() {
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    return scene && scene->name() == "Game";
}

void BM_BootToFirstGameFrame(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("gp-bootbench-" + std::to_string(::getpid()));
    engine::CapturingLogSink quiet;  // the boot's log lines are not what is measured
    long frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        auto runtime = std::make_unique<engine::Runtime>();
        gridpark::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        if (!gridpark::PrepareApplication(options)) {
            state.SkipWithError("the application could not be prepared");
            return;
        }
        auto platform = gridpark::MakePlatform(options);
        engine::PlatformConfig config;
        config.headless = true;
        if (!platform->Init(config) || !gridpark::LoadLaunchScene()) {
            state.SkipWithError("the launch scene did not load");
            return;
        }
        frames = 0;
        bool arrived = false;
        while (frames < 2000) {
            platform->PumpEvents(*runtime);
            runtime->Step(platform->NextDelta(), platform->Realtime());
            ++frames;
            if (arrived) break;  // the first whole frame of the game scene has run
            arrived = InGame();
        }
        if (!arrived) {
            state.SkipWithError("the boot did not reach the Game scene");
            return;
        }
        platform->Shutdown();
        runtime.reset();
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BootToFirstGameFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
