/*
 * Filters log messages by kind, turns their colour tags into terminal escapes or drops them, and
 * writes the lines that remain to a stream. Write passes each message to Render, which decides
 * whether it is shown and builds the line in a buffer kept between calls. Render leaves the tags
 * to AppendRichText, and Write adds the newline last.
 */
#include "app/ConsoleLog.h"

#include <unistd.h>

#include <cstdint>
#include <vector>

#include "game/framework/VxDebug.h"

namespace gridpark {
namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>", kReset = "\x1b[0m";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb" or "#rrggbbaa" as a 24-bit foreground escape; empty for anything else.
std::string Escape(std::string_view colour) {
    if (colour.size() != 7 && colour.size() != 9) return {};
    if (colour[0] != '#') return {};
    int rgb[3];
    // Pairs of digits start at 1, 3 and 5, so "#ff8000" gives 255, 128 and 0. In the
    // nine-character form the last two digits are neither checked nor used.
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(colour[1 + 2 * i]), lo = HexDigit(colour[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        rgb[i] = hi * 16 + lo;
    }
    return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]) + "m";
}

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "info";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

bool ConsoleLog::IsTerminal(std::FILE* stream) {
    // The null test comes first because fileno needs a real stream.
    return stream && ::isatty(::fileno(stream)) == 1;
}

void ConsoleLog::AppendRichText(std::string& out, std::string_view text) const {
    std::vector<std::string> open;  // the escapes of the colour tags still open
    size_t at = 0;
    while (at < text.size()) {
        const size_t tag = text.find('<', at);
        out.append(text.substr(at, tag == std::string_view::npos ? std::string_view::npos : tag - at));
        if (tag == std::string_view::npos) break;
        std::string_view rest = text.substr(tag);
        if (rest.starts_with(kClose)) {
            // A closing tag with nothing open is still removed from the text. The reset ends every
            // colour at once, so the enclosing one is sent again: after green inside red closes,
            // the text goes on in red.
            if (!open.empty()) open.pop_back();
            if (colour_) {
                out += kReset;
                if (!open.empty()) out += open.back();
            }
            at = tag + kClose.size();
        } else if (size_t end = rest.find('>'); rest.starts_with(kOpen) && end != std::string_view::npos) {
            // An unreadable colour is pushed as an empty escape, so that its closing tag removes
            // its own entry and not the enclosing colour's.
            open.push_back(Escape(rest.substr(kOpen.size(), end - kOpen.size())));
            if (colour_) out += open.back();
            at = tag + end + 1;
        } else {
            out += '<';  // not a tag of ours: the text as it stands
            at = tag + 1;
        }
    }
    // Tags left open at the end are reset here, or their colour would run on into the next line.
    if (colour_ && !open.empty()) out += kReset;
}

bool ConsoleLog::Render(engine::LogLevel level, std::string_view message, std::string& out) const {
    out.clear();
    std::string_view colour, flag, text;
    const bool ours = game::VxDebug::Parse(message, colour, flag, text);
    // For a line in the game's format its own flag decides and the level is ignored; the level
    // counts only for other lines.
    const bool information = ours ? flag == "Info" : level == engine::LogLevel::Info;
    if (information && !verbose_) return false;
    if (!ours) {
        out += '[';
        out += LevelName(level);
        out += "] ";
    }
    // The whole message is rendered, not the parsed text: Parse serves only to classify the line.
    AppendRichText(out, message);
    return true;
}

void ConsoleLog::Write(engine::LogLevel level, std::string_view message) {
    if (!Render(level, message, line_) || !out_) return;
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), out_);
}

}  // namespace gridpark
