// Cost of writing the key-value store to disk, the flush the game does on a level pass,
// on pause and on quit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

/// A store shaped like the game's: mostly ints, some floats and short texts.
void Fill(engine::KeyValueStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "Key_" + std::to_string(i);
        switch (i % 4) {
            case 0:
            case 1:
                store.SetInt(key, i * 37);
                break;
            case 2:
                store.SetFloat(key, static_cast<float>(i) * 0.25f);
                break;
            default:
                store.SetString(key, "3,0,12,7,1," + std::to_string(i));
                break;
        }
    }
}

void SaveInto(benchmark::State& state, const fs::path& base) {
    const fs::path folder = base / ("gp-storage-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::KeyValueStore store(folder / "prefs.json");
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!store.Save()) state.SkipWithError("Save failed");
    }
    state.SetLabel(std::to_string(fs::file_size(folder / "prefs.json")) + " bytes on disk");
    fs::remove_all(folder);
}
/// On the disk: what a flush costs, the two syncs included.
void BM_KeyValueStoreSave(benchmark::State& state) {
    SaveInto(state, fs::temp_directory_path());
}
BENCHMARK(BM_KeyValueStoreSave)->Arg(200)->Unit(benchmark::kMicrosecond);

/// In memory-backed /dev/shm, where a sync is free: the encoding and file calls alone.
void BM_KeyValueStoreSaveNoSync(benchmark::State& state) {
    if (!fs::is_directory("/dev/shm")) return state.SkipWithError("no /dev/shm");
    SaveInto(state, "/dev/shm");
}
BENCHMARK(BM_KeyValueStoreSaveNoSync)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
