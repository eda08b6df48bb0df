// Scenes and templates are object trees read from content: whatever a damaged file holds,
// building it must report, not crash, throw or leave objects behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"

namespace {
class Silent : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Silent silent;
    static engine::LogSink* installed = (engine::Log::SetSink(&silent), &silent);
    (void)installed;
    const nlohmann::json node =
        nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (node.is_discarded()) return 0;
    auto runtime = std::make_unique<engine::Runtime>();
    engine::FieldReadContext ctx("Fuzz.json");
    (void)engine::ObjectTree::Build(node, nullptr, ctx);
    runtime->Step(0.02f, 0.02);
    runtime.reset();
    return 0;
}
