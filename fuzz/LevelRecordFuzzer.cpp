// Level sets come with the content: a damaged record must be refused with its level named,
// never crash the reader or its check.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/LevelConfigData.h"

namespace {
class Silent : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Silent silent;
    static bool ready = [] {
        engine::Log::SetSink(&silent);
        game::VxDebug::Init(false);
        return true;
    }();
    (void)ready;
    nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return 0;
    // A bare record is read as a set of one, so both shapes are explored.
    if (document.is_object() && !document.contains("levelData"))
        document = nlohmann::json{{"levelData", nlohmann::json::array({document})}};
    std::vector<std::string> errors;
    auto set = game::LevelConfigData::Read(document, "Fuzz_Level_Config", &errors);
    for (const auto& record : set->levelData) (void)set->IsValid(&record);
    return 0;
}
