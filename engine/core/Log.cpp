/*
 * Sends each log line to one process-wide sink, falling back to standard error when none is
 * installed. CapturingLogSink swaps itself in and keeps the lines for later queries.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
    }
};

StderrSink& DefaultSink() {
    // Built on first use, so logging works even during static initialisation.
    static StderrSink sink;
    return sink;
}

LogSink* g_sink = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) { Sink()->Write(level, message); }

LogSink* Log::SetSink(LogSink* sink) {
    // Taken through Sink(), so the caller gets the default sink rather than null and can hand it
    // back later.
    LogSink* previous = Sink();
    g_sink = sink;
    return previous;
}

LogSink* Log::Sink() { return g_sink ? g_sink : &DefaultSink(); }

CapturingLogSink::CapturingLogSink() { previous_ = Log::SetSink(this); }

// Nested captures must end in reverse order, or a destroyed sink could be reinstalled.
CapturingLogSink::~CapturingLogSink() { Log::SetSink(previous_); }

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    entries_.push_back({level, std::string(message)});
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool CapturingLogSink::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int CapturingLogSink::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
