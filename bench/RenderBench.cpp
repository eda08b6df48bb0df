// A frame of 2,000 sprites (two atlases) and 200 meshes drawn into the recording device:
// the CPU cost of culling, sorting, batching and submitting, and the draw calls left.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

void BM_SpritesAndMeshesFrame(benchmark::State& state) {
    auto owned = std::make_unique<RecordingDevice>();
    // Graphics takes over the ownership below, so this plain pointer is what the loop uses to read
    // the draw count. It is valid only until the device is replaced at the end.
    RecordingDevice* device = owned.get();
    // Only totals are reported, so no record of each draw needs to be kept during the timed
    // frames.
    device->keepRecords = false;
    Graphics::SetDevice(std::move(owned));
    {
        Runtime rt;
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 34;  // everything in view
        cam->transform()->set_position({0, 0, -50});

        // Sprites of two atlases, each on its own sorting order, as a board and its HUD would be.
        std::shared_ptr<Texture> atlases[2] = {std::make_shared<Texture>(256, 256),
                                               std::make_shared<Texture>(256, 256)};
        auto spriteMaterial = Material::Create("Sprites/Default");
        for (int i = 0; i < 2000; ++i) {
            auto* go = GameObject::Create("Sprite");
            // A grid of 50 columns by 40 rows at z 0, with x from -17 to 17.3 and y from -18 to
            // 17.1.
            go->transform()->set_position(
                {static_cast<float>(i % 50) * 0.7f - 17, static_cast<float>(i / 50) * 0.9f - 18, 0});
            auto* r = go->AddComponent<SpriteRenderer>();
            // Every fifth sprite uses the second atlas, which gives 1,600 on the first and 400 on
            // the second. In creation order the texture would change around each fifth sprite; the
            // sorting order set below equals the atlas index and groups them.
            int atlas = i % 5 == 0 ? 1 : 0;
            // The cell repeats every 8 sprites: i = 7 starts at x = 224 and ends at 256, exactly
            // the texture's width.
            r->sprite = Sprite::Create(atlases[atlas], Rect(static_cast<float>(i % 8) * 32, 0, 32, 32));
            r->set_sharedMaterial(spriteMaterial);
            r->sortingOrder = atlas;
        }
        auto cube = Mesh::Cube();
        std::shared_ptr<Material> meshMaterials[4];
        // Four separate materials of one shader, handed out in turn below, so each is used by 50
        // of the 200 meshes while all of them share one cube.
        for (auto& m : meshMaterials) m = Material::Create("Lit/Diffuse");
        for (int i = 0; i < 200; ++i) {
            auto* go = GameObject::Create("Car");
            // 20 columns by 10 rows at z 5, farther from the camera's z of -50 than the sprites
            // are.
            go->transform()->set_position(
                {static_cast<float>(i % 20) * 1.5f - 15, static_cast<float>(i / 20) * 1.5f - 8, 5});
            go->AddComponent<MeshFilter>()->sharedMesh = cube;
            go->AddComponent<MeshRenderer>()->set_sharedMaterial(meshMaterials[i % 4]);
        }
        rt.Step(1.0f / 60, 1.0 / 60);  // warm-up: uploads and list growth

        auto& system = rt.System<RenderSystem>();
        for (auto _ : state) {
            // Called directly instead of through rt.Step, so the runtime's other per-frame work
            // stays out of the time.
            system.OnRender();
            benchmark::DoNotOptimize(device->drawCount);
        }
        state.counters["drawCalls"] = system.lastFrame().drawCalls;
        state.counters["batchedSprites"] = system.lastFrame().batchedRenderers;
        state.counters["visible"] = system.lastFrame().visibleRenderers;
    }
    // The runtime, its scene and the local textures, mesh and materials have gone with the block
    // above, so they are destroyed while the device still exists. Keep that order when moving code
    // out of the block.
    Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_SpritesAndMeshesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
