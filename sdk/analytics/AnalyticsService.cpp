// sdk/analytics/AnalyticsService.cpp
#include "sdk/analytics/AnalyticsService.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace sdk {

AnalyticsService& AnalyticsService::Get(std::string_view name) {
    static std::map<std::string, AnalyticsService, std::less<>> services;
    auto it = services.find(name);
    if (it == services.end())
        it = services.emplace(std::string(name), AnalyticsService(std::string(name))).first;
    return it->second;
}

std::filesystem::path AnalyticsService::file() const {
    auto root = engine::Application::persistentDataPath.empty() ? engine::Application::DefaultDataPath()
                                                                : engine::Application::persistentDataPath;
    return root / "analytics" / (name_ + ".jsonl");
}

void AnalyticsService::Initialize(const std::string& key, nlohmann::json fields) {
    fields["keySet"] = !key.empty();
    Send("Initialize", std::move(fields));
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
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    const auto path = file();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    if (!out) {
        engine::Log::Warning("Analytics " + name_ + ": cannot write " + path.string());
        return;
    }
    out << line.dump() << '\n';
}

}  // namespace sdk
