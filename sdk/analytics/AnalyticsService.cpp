// sdk/analytics/AnalyticsService.cpp
#include "sdk/analytics/AnalyticsService.h"

#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace sdk {

// Records analytics calls as JSON lines in one file per service name. Get creates a service on
// first use and returns the same one afterwards; Initialize goes through Send, so it is recorded
// and can be scripted to fail like other calls. A line that cannot be written is logged as a
// warning, not thrown.
AnalyticsService& AnalyticsService::Get(std::string_view name) {
    // Map nodes do not move, so references handed out earlier stay valid as services are added;
    // std::less<> lets find take the string_view directly.
    static std::map<std::string, AnalyticsService, std::less<>> services;
    auto it = services.find(name);
    if (it == services.end())
        it = services.emplace(std::string(name), AnalyticsService(std::string(name))).first;
    return it->second;
}

std::filesystem::path AnalyticsService::file() const {
    // Worked out at each call, so a changed data path applies from the next line on.
    auto root = engine::Application::persistentDataPath.empty() ? engine::Application::DefaultDataPath()
                                                                : engine::Application::persistentDataPath;
    return root / "analytics" / (name_ + ".jsonl");
}

void AnalyticsService::Initialize(const std::string& key, nlohmann::json fields) {
    fields["keySet"] = !key.empty();
    Send("Initialize", std::move(fields));
    // Comes after Send, so a scripted failure leaves the service uninitialised.
    initialized_ = true;
}

void AnalyticsService::Send(std::string_view call, nlohmann::json fields) {
    if (failCalls > 0) {
        --failCalls;
        throw std::runtime_error(name_ + ": scripted failure of " + std::string(call));
    }
    nlohmann::json line = nlohmann::json::object();
    line["call"] = call;
    line["utc"] = engine::Clock::Current().NowUtcSeconds();
    // A field named "call" or "utc" replaces the value set above; a value that is not an object
    // adds nothing.
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Invalid UTF-8 in a field becomes U+FFFD rather than losing the call.
    if (!engine::AtomicFile::AppendLine(file(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                        kRotateBytes))
        engine::Log::Warning("Analytics " + name_ + ": the call " + std::string(call) + " was not recorded");
}

}  // namespace sdk
