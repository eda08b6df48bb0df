// game/framework/VxBaseLog.h
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

/// A log sink of the game: turns a message into the game's coloured line and hands it to
/// the platform's debug log. It is also installed as the engine's sink, so lines written
/// through engine::Log anywhere take the same route and format.
class VxBaseLog : public engine::LogSink {
public:
    /// `platform` is where finished lines go (the sink that was installed before).
    explicit VxBaseLog(engine::LogSink* platform) : platform_(platform) {}

    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;

    /// Routes an engine log line to Info, Warning or Error.
    void Write(engine::LogLevel level, std::string_view message) final;

    engine::LogSink* platform() const { return platform_; }
    void set_platform(engine::LogSink* platform) { platform_ = platform; }

protected:
    /// Formats the line (see VxDebug::Format) and writes it to the platform log at `level`.
    void Emit(engine::LogLevel level, std::string_view color, std::string_view tag, std::string_view message);

private:
    engine::LogSink* platform_;
    std::string line_;  ///< Reused so that steady logging does not allocate.
};

}  // namespace game
