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

}  // namespace game
