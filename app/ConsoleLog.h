// app/ConsoleLog.h
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace gridpark {

/// The log of a run as the terminal that started it shows it, on standard error (standard
/// output stays the bot's). The game's lines carry rich-text colour tags: on a terminal they
/// become ANSI colours, anywhere else they are stripped. Information lines (the game's "Info"
/// lines and the engine's own) are shown only when `verbose`; warnings and errors always.
class ConsoleLog : public engine::LogSink {
public:
    ConsoleLog(std::FILE* out, bool verbose, bool colour) : out_(out), verbose_(verbose), colour_(colour) {}

    /// Whether the stream is a terminal, which understands colour escapes.
    static bool IsTerminal(std::FILE* stream);

    void Write(engine::LogLevel level, std::string_view message) override;

    /// Puts the line as it is written (without its newline) in `out`; false, and `out` left
    /// empty, when the line is not shown.
    bool Render(engine::LogLevel level, std::string_view message, std::string& out) const;

private:
    /// The text with its colour tags turned into escapes (or removed).
    void AppendRichText(std::string& out, std::string_view text) const;

    std::FILE* out_;
    bool verbose_;
    bool colour_;
    std::string line_;  ///< Reused so that steady logging does not allocate.
};

}  // namespace gridpark
