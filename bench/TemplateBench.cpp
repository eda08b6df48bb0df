// Instantiating a window-sized template: 200 objects in a four-way tree, each with a
// transform, a component with value fields and references into the tree, and on every
// other object a second component with an array field.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace bench {

class BenchMover : public engine::Component {
    GP_OBJECT(BenchMover, engine::Component)
public:
    float speed = 1;
    int lane = 0;
    std::string label;
    // MakeTree writes both references as a path to a node. Each node carries one BenchMover, so
    // `next` has a component to find wherever it points.
    engine::Ref<engine::GameObject> target;
    engine::Ref<BenchMover> next;
};

class BenchTag : public engine::Component {
    GP_OBJECT(BenchTag, engine::Component)
public:
    int value = 0;
    std::vector<int> ids;
};

// The type name and the field names are the keys MakeTree writes into the JSON; rename them in
// both places.
GP_REGISTER(BenchMover, "BenchMover", "Bench.BenchMover") {
    t.Field("speed", &BenchMover::speed);
    t.Field("lane", &BenchMover::lane);
    t.Field("label", &BenchMover::label);
    t.Field("target", &BenchMover::target);
    t.Field("next", &BenchMover::next);
}

GP_REGISTER(BenchTag, "BenchTag", "Bench.BenchTag") {
    t.Field("value", &BenchTag::value);
    t.Field("ids", &BenchTag::ids);
}

namespace {

// The file name Tree200 and the benchmark names spell this number out and do not follow a change
// here.
constexpr int kObjects = 200;

/// Node i's parent is (i - 1) / 4; references use sibling-index paths from the root.
nlohmann::json MakeTree() {
    std::vector<std::string> paths(kObjects);
    std::vector<int> childCount(kObjects, 0);
    for (int i = 1; i < kObjects; ++i) {
        int parent = (i - 1) / 4;
        std::string step = "#" + std::to_string(childCount[parent]++);
        // A parent's index is lower than its child's, so its path is already built. Node 1 is "#0"
        // and node 6, the second child of node 1, becomes "#0/#1"; children of the root get no
        // leading slash.
        paths[i] = paths[parent].empty() ? step : paths[parent] + "/" + step;
    }
    std::vector<nlohmann::json> nodes(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        auto& node = nodes[i];
        node["name"] = "Node" + std::to_string(i);
        node["components"] = nlohmann::json::array();
        node["components"].push_back(
            {{"$type", "Transform"}, {"localPosition", {{"x", i}, {"y", i % 7}, {"z", 0}}}});
        // The references run across the tree, both forward and back: node 0 targets node 3, node
        // 199 targets node 196, and `next` forms a ring in which node 199 leads to the root.
        node["components"].push_back({{"$type", "BenchMover"},
                                      {"speed", 0.5 * i},
                                      {"lane", i % 5},
                                      {"label", "mover " + std::to_string(i)},
                                      {"target", {{"ref", paths[(i * 7 + 3) % kObjects]}}},
                                      {"next", {{"ref", paths[(i + 1) % kObjects]}}}});
        if (i % 2 == 0)
            node["components"].push_back({{"$type", "BenchTag"}, {"value", i}, {"ids", {1, 2, 3, i}}});
        node["children"] = nlohmann::json::array();
    }
    // Going from the last node down, each node has received all its own children before it is
    // moved into its parent. Inserting at the front restores ascending order: node 1 receives 8,
    // 7, 6, 5 and ends with 5, 6, 7, 8. The "#n" steps in the paths depend on that order.
    for (int i = kObjects - 1; i >= 1; --i) {
        auto& siblings = nodes[(i - 1) / 4]["children"];
        siblings.insert(siblings.begin(), std::move(nodes[i]));
    }
    return nodes[0];
}

// Holds the generated content for one benchmark: it must live as long as anything is loaded from
// it, since its destructor deletes the files. The process id keeps runs side by side in separate
// folders.
class ContentFolder {
public:
    ContentFolder()
        : root_(std::filesystem::temp_directory_path() / ("gp-template-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root_ / "Bench");
        // The stream is a temporary, closed at the end of this statement, so the file is fully
        // written before a load can read it.
        std::ofstream(root_ / "Bench" / "Tree200.json") << MakeTree().dump();
        engine::Resources::SetContentRoot(root_);
    }
    ~ContentFolder() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

void BM_InstantiateTemplate200(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after it.
    ContentFolder folder;
    engine::Runtime rt;
    auto tree = engine::Resources::Load<engine::Template>("Bench/Tree200");
    if (!tree) {
        state.SkipWithError("the template did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* root = tree->Instantiate();
        benchmark::DoNotOptimize(root);
        // Destroying the copy is left out of the time, yet has to happen in each iteration, or
        // live objects would pile up by 200 a round.
        state.PauseTiming();
        rt.DestroyImmediate(root);
        state.ResumeTiming();
    }
    // Counts objects rather than trees, so the reported rate is objects per second: 1,000
    // iterations are 200,000 items.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

// Reading and parsing the file, uncached, as the first load of a window does.
void BM_LoadTemplate200Cold(benchmark::State& state) {
    ContentFolder folder;
    for (auto _ : state) {
        // Without this, later iterations could be served from the cache instead of the file. The
        // unload itself is within the timed part.
        engine::Resources::Unload("Bench/Tree200");
        auto tree = engine::Resources::Load<engine::Template>("Bench/Tree200");
        benchmark::DoNotOptimize(tree);
    }
}
BENCHMARK(BM_LoadTemplate200Cold)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
