// A painter of 10,000 moving instances drawn into the recording device: the CPU of one
// frame's buffer update (copying every position and colour, the argument buffer), the
// indirect draw request and the render pass that uploads and submits it; the draw calls
// and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/framework/GPUInstance.h"
#include "game/framework/GPUInstance_Painter_Position_Color.h"

namespace {

/// One drawn instance kept as plain values.
class Dot : public game::IGPUInstance_Object {
public:
    void set_position(const engine::Vector3& v) override { position_ = v; }
    engine::Vector3 position() const override { return position_; }
    void set_scale(const engine::Vector3&) override {}
    engine::Vector3 scale() const override { return {1, 1, 1}; }
    void set_color(const engine::Color& v) override { color_ = v; }
    engine::Color color() const override { return color_; }
    void set_rotate(const engine::Quaternion&) override {}
    engine::Quaternion rotate() const override { return engine::Quaternion::Identity(); }

private:
    engine::Vector3 position_;
    engine::Color color_ = engine::Color::White();
};

void BM_PainterFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto owned = std::make_unique<engine::RecordingDevice>();
    engine::RecordingDevice* device = owned.get();
    device->keepRecords = false;
    engine::Graphics::SetDevice(std::move(owned));
    {
        engine::Runtime rt;
        auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->set_position({0, 0, -60});
        engine::GameObject::Create("GPUInstance")->AddComponent<game::GPUInstance>();
        auto* painter =
            engine::GameObject::Create("Painter")->AddComponent<game::GPUInstance_Painter_Position_Color>();
        painter->instanceMesh = engine::Mesh::Cube();
        painter->instanceMaterial = engine::Material::Create("Instanced/Default");

        std::vector<Dot> dots(static_cast<size_t>(count));
        std::vector<game::IGPUInstance_Object*> objs;
        for (size_t i = 0; i < dots.size(); ++i) {
            dots[i].set_position({static_cast<float>(i % 100) - 50, static_cast<float>(i / 100) - 50, 0});
            dots[i].set_color(engine::Color(static_cast<float>(i % 7) / 7, 0.5f, 1, 1));
            objs.push_back(&dots[i]);
        }
        painter->Init(objs);
        auto& render = rt.System<engine::RenderSystem>();
        float t = 0;
        auto frame = [&] {
            t += 1.0f / 60;
            for (Dot& d : dots) {  // the instances move, as a flock would
                engine::Vector3 p = d.position();
                p.z = t;
                d.set_position(p);
            }
            painter->Logic();  // what GPUInstance does after the frame's updates
            render.OnRender();
        };
        for (int i = 0; i < 3; ++i) frame();  // warm-up: uploads and list growth
        const long long before = bench::AllocationCount();
        for (auto _ : state) frame();
        state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                            static_cast<double>(state.iterations()));
        state.counters["drawCalls"] = render.lastFrame().drawCalls;
        state.counters["instances"] = painter->instanceCount;
    }
    engine::Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_PainterFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
