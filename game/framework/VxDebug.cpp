#include "game/framework/VxDebug.h"

#include "engine/format/Format.h"
#include "game/framework/VxDebugLog.h"
#include "game/framework/VxReleaseLog.h"

namespace game {
namespace {

// The sinks are never freed: the engine (or a test's capturing sink restoring what it
// replaced) may still hold a pointer to one until the process ends.
VxDebugLog& DevSink() {
    static auto* sink = new VxDebugLog(nullptr);
    return *sink;
}

VxReleaseLog& ReleaseSink() {
    static auto* sink = new VxReleaseLog(nullptr);
    return *sink;
}

}  // namespace

void VxDebug::Init(bool isDev) {
    engine::LogSink* platform = engine::Log::Sink();
    // Initialising again must not chain one of our sinks behind the other.
    if (auto* ours = dynamic_cast<VxBaseLog*>(platform)) platform = ours->platform();
    VxBaseLog* sink = isDev ? static_cast<VxBaseLog*>(&DevSink()) : &ReleaseSink();
    sink->set_platform(platform);
    logInstance_ = sink;
    engine::Log::SetSink(sink);
}

void VxDebug::Shutdown() {
    if (!logInstance_) return;
    if (engine::Log::Sink() == logInstance_) engine::Log::SetSink(logInstance_->platform());
    logInstance_ = nullptr;
}

// Before Init there is no sink; the line goes to the engine log as it stands rather than
// failing.
void VxDebug::Info(std::string_view message) {
    if (logInstance_)
        logInstance_->Info(message);
    else
        engine::Log::Info(message);
}

void VxDebug::Warnning(std::string_view message) {
    if (logInstance_)
        logInstance_->Warning(message);
    else
        engine::Log::Warning(message);
}

void VxDebug::Error(std::string_view message) {
    if (logInstance_)
        logInstance_->Error(message);
    else
        engine::Log::Error(message);
}

std::string VxDebug::Format(std::string_view flag, std::string_view message, std::string_view color) {
    std::string out;
    FormatTo(out, flag, message, color);
    return out;
}

void VxDebug::FormatTo(std::string& out, std::string_view flag, std::string_view message,
                       std::string_view color) {
    engine::FormatTo(out, "<color={0}>[{1}] : {2}</color>", color, flag, message);
}

bool VxDebug::Parse(std::string_view line, std::string_view& color, std::string_view& flag,
                    std::string_view& message) {
    constexpr std::string_view open = "<color=", close = "</color>", separator = "] : ";
    if (!line.starts_with(open) || !line.ends_with(close)) return false;
    const size_t colorEnd = line.find('>', open.size());
    if (colorEnd == std::string_view::npos || colorEnd + 1 >= line.size() || line[colorEnd + 1] != '[') return false;
    const size_t flagEnd = line.find(separator, colorEnd + 2);
    if (flagEnd == std::string_view::npos || flagEnd + separator.size() > line.size() - close.size()) return false;
    color = line.substr(open.size(), colorEnd - open.size());
    flag = line.substr(colorEnd + 2, flagEnd - colorEnd - 2);
    message = line.substr(flagEnd + separator.size(), line.size() - close.size() - flagEnd - separator.size());
    return true;
}

}  // namespace game
