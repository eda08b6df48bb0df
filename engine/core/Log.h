// engine/core/Log.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines go. The default sink writes to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine's debug log: info, warning and error lines to the installed sink.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Installs a sink; null restores the standard-error sink. Returns the previous one.
    static LogSink* SetSink(LogSink* sink);
    static LogSink* Sink();
};

/// Keeps every line written while it is installed; for tests. Installs itself on
/// construction and restores the previous sink on destruction.
class CapturingLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    /// True when some line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// True when some line of any level contains the text.
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    LogSink* previous_ = nullptr;
};

}  // namespace engine
