// The save stores read a file that anyone could have changed: whatever it holds, opening
// it, reading every key as every type and saving again must neither crash nor leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"

namespace {

namespace fs = std::filesystem;

class Silent : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("gp-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Silent silent;
    static engine::LogSink* installed = (engine::Log::SetSink(&silent), &silent);
    (void)installed;
    // The readers are what is fuzzed: syncing each save to the disk would only slow it down.
    static engine::FileCallsScope noSync([] {
        engine::FileCalls calls = engine::FileCalls::System();
        calls.fsync = [](int) { return 0; };
        return calls;
    }());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder(), ec);
    std::ofstream(Folder() / "prefs.json", std::ios::binary) << bytes;
    std::ofstream(Folder() / "GlobalSetting.es", std::ios::binary) << bytes;

    engine::KeyValueStore prefs(Folder() / "prefs.json");
    for (const char* key : {"Money", "LevelIds", "a", ""}) {
        (void)prefs.GetInt(key, 1);
        (void)prefs.GetFloat(key, 1);
        (void)prefs.GetString(key, "x");
    }
    prefs.SetInt("Money", 1);
    (void)prefs.Save();

    engine::SaveFileStore saves(Folder());
    for (const char* key : {"Coins", "a", ""}) {
        (void)saves.Load<int>(key, 0, "GlobalSetting.es");
        (void)saves.Load<bool>(key, false, "GlobalSetting.es");
        (void)saves.Load<std::string>(key, "", "GlobalSetting.es");
        (void)saves.Load<std::vector<int>>(key, {}, "GlobalSetting.es");
        (void)saves.Load<std::map<int, int>>(key, {}, "GlobalSetting.es");
    }
    saves.Save("Coins", 2, "GlobalSetting.es");
    (void)saves.StoreCachedFile("GlobalSetting.es");
    return 0;
}
