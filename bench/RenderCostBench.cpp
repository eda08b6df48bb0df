// What a frame of the game scene costs to draw, where fill rate is what counts: the busiest
// shipped level with its board, ground and HUD, its cars driving, drawn offscreen through this
// machine's OpenGL (Mesa's software rasterizer), against a reference frame of one full-screen
// textured, blended layer drawn by the same device in the same run. Reported:
//   game_ms, layer_ms   process CPU time a frame (the rasterizer's threads included)
//   layers              game_ms / layer_ms: the frame's cost in full-screen layers
//   screens_shaded      the screen area every draw covers, overdraw included, counted by the
//                       recording device over the same scene, in screens
//   draws               draw calls a frame
//   uncounted_draws     draws a frame whose instances or counts live in buffers, left out of
//                       screens_shaded (none on the game scene today)
// Set GRIDPARK_BENCH_SHOT to a PNG path to keep the frame that was measured, and
// GRIDPARK_BENCH_FILL to list where one frame's pixels go, by shader, on stderr.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BusiestLevel.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/e2e/GameBoot.h"

namespace {

using gridpark::e2e::GameBoot;
using namespace gridpark::bench;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Prints one recorded frame's fill by shader, largest first, in screens.
void PrintFill(const engine::RecordingDevice& recorder, double screenPixels) {
    struct Fill {
        double pixels = 0, largest = 0;
        int draws = 0;
    };
    std::map<std::string, Fill> byShader;
    for (const auto& d : recorder.draws) {
        Fill& f = byShader[d.shader.empty() ? "(unnamed)" : d.shader];
        f.pixels += d.pixels;
        f.largest = std::max(f.largest, d.pixels);
        ++f.draws;
    }
    std::vector<std::pair<std::string, Fill>> rows(byShader.begin(), byShader.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.pixels > b.second.pixels; });
    std::fprintf(stderr, "%-32s %6s %9s %9s\n", "shader", "draws", "screens", "largest");
    for (const auto& [name, f] : rows)
        std::fprintf(stderr, "%-32s %6d %9.3f %9.3f\n", name.c_str(), f.draws, f.pixels / screenPixels,
                     f.largest / screenPixels);
}

/// Waits until the device has drawn everything asked of it (a read of one pixel).
void Finish() {
    std::uint8_t pixel[4];
    if (engine::Device* device = engine::Graphics::device()) device->ReadPixels(0, 0, 1, 1, pixel);
}

/// One full-screen textured, blended quad a frame, drawn as the scene's draws are.
class ReferenceLayer {
public:
    ReferenceLayer() {
        engine::Device& device = *engine::Graphics::device();
        texture_ = std::make_shared<engine::Texture>(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                texture_->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 160, 200});
        texture_->Apply();
        mesh_ = device.CreateMesh();
        engine::Vertex v[4];
        v[0].position = {-1, -1, 0}, v[1].position = {-1, 1, 0}, v[2].position = {1, 1, 0}, v[3].position = {1, -1, 0};
        v[0].uv = {0, 0}, v[1].uv = {0, 1}, v[2].uv = {1, 1}, v[3].uv = {1, 0};
        const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        device.UpdateMesh(mesh_, v, 4, indices, 6, false);
        sheet_.SetTexture(engine::ShaderProperty::ToId("_MainTex"), texture_);
        sheet_.SetColor(engine::ShaderProperty::ToId("_Color"), engine::Color::White());
        shader_ = engine::Shader::Find("Unlit/Transparent");
    }
    bool ok() const { return shader_ && shader_->Program(0); }
    void Draw() {
        engine::Device& device = *engine::Graphics::device();
        device.SetTarget(0, 0, 0, engine::Screen::width, engine::Screen::height);
        device.Clear(engine::ClearColor | engine::ClearDepth, engine::Color(0.5f, 0.78f, 0.9f, 1));
        engine::DrawCommand c;
        c.program = shader_->Program(0);
        c.mesh = mesh_;
        c.indexCount = 6;
        c.state = {engine::BlendMode::Alpha, false, false, engine::CullMode::Off};
        c.material = &sheet_;
        device.Draw(c);
    }

private:
    std::shared_ptr<engine::Texture> texture_;
    engine::MeshId mesh_ = 0;
    engine::PropertySheet sheet_;
    engine::Shader* shader_ = nullptr;
};

void BM_GameSceneFrameAgainstOneLayer(benchmark::State& state) {
    engine::CapturingLogSink quiet;
    const auto data = std::filesystem::temp_directory_path() / ("gp-renderbench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // A player past the tutorial, so the level shows with its HUD.
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"3,0,0,0,0,0"}})";
    gridpark::AppOptions options;
    options.dataDir = data.string();
    options.width = 540;
    options.height = 960;
    options.screenshot = (data / "frame.png").string();  // the offscreen OpenGL path
    GameBoot game(options);
    if (!game.Start() || !game.RunUntil([] { return GameBoot::Board() && !GameBoot::Board()->MoveAgents.empty(); },
                                        60 * 30)) {
        state.SkipWithError("the game did not boot into its board");
        return;
    }
    engine::ScreenCapture::KeepLastFrame(false);  // no read-back of every frame while timing
    game::GameManager& board = *GameBoot::Board();
    const auto busiest = BusiestLevel();
    if (!busiest) {
        state.SkipWithError("no valid level in the shipped set");
        return;
    }
    game.RunUntil([] { return false; }, 60 * 3);  // the loading screen goes
    ShowLevel(board, busiest);
    game.RunUntil([] { return false; }, 60);  // the not-home hints fade, the pieces settle
    auto frame = [&] {
        if (Moving(board) == 0) {
            board.Replay();
            SendCars(board);
        }
        game.Frame();
        game.Present();
        Finish();
    };

    double gameCpu = 0;
    long frames = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        frame();
        gameCpu += CpuSeconds() - start;
        ++frames;
    }
    const int draws = engine::RenderSystem::Current() ? engine::RenderSystem::Current()->lastFrame().drawCalls : 0;
    if (const char* shot = std::getenv("GRIDPARK_BENCH_SHOT")) engine::ScreenCapture::CaptureScreenshot(shot);

    ReferenceLayer layer;
    if (!layer.ok()) {
        state.SkipWithError("the reference layer's shader did not compile");
        return;
    }
    double layerCpu = 0;
    for (long i = 0; i < frames; ++i) {
        const double start = CpuSeconds();
        layer.Draw();
        game.Present();
        Finish();
        layerCpu += CpuSeconds() - start;
    }

    // The same scene through the recording device, which adds up the area of every draw.
    auto recording = std::make_unique<engine::RecordingDevice>();
    recording->countPixels = true;
    recording->keepRecords = false;
    engine::RecordingDevice* recorder = recording.get();
    engine::Graphics::SetDevice(std::move(recording));
    frame();  // every mesh uploads again, to the recorder
    const int counted = 60;
    const double before = recorder->pixelsShaded;
    for (int i = 0; i < counted; ++i) frame();
    const double screenPixels = static_cast<double>(engine::Screen::width) * engine::Screen::height;
    const double screens = (recorder->pixelsShaded - before) / counted / screenPixels;
    const double uncounted = static_cast<double>(recorder->uncountedDraws) / (counted + 1);
    if (std::getenv("GRIDPARK_BENCH_FILL")) {
        recorder->keepRecords = true;
        recorder->Reset();
        frame();
        PrintFill(*recorder, screenPixels);
    }

    const double gameMs = gameCpu / static_cast<double>(frames) * 1e3;
    const double layerMs = layerCpu / static_cast<double>(frames) * 1e3;
    state.counters["game_ms"] = gameMs;
    state.counters["layer_ms"] = layerMs;
    state.counters["layers"] = layerMs > 0 ? gameMs / layerMs : 0;
    state.counters["screens_shaded"] = screens;
    state.counters["draws"] = draws;
    state.counters["uncounted_draws"] = uncounted;
    state.counters["cars"] = static_cast<double>(busiest->people.size());
    engine::Graphics::SetDevice(nullptr);
    game.Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrameAgainstOneLayer)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
