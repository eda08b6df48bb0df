/*
 * Sorts engine log lines by level into the subclass's methods, which can pass them to Emit for
 * formatting and output.
 */
#include "game/framework/VxBaseLog.h"

#include "engine/format/Format.h"
#include "game/framework/VxDebug.h"

namespace game {

void VxBaseLog::Write(engine::LogLevel level, std::string_view message) {
    switch (level) {
        case engine::LogLevel::Info:
            Info(message);
            break;
        case engine::LogLevel::Warning:
            Warning(message);
            break;
        case engine::LogLevel::Error:
            Error(message);
            break;
    }
}

void VxBaseLog::Emit(engine::LogLevel level, std::string_view color, std::string_view tag,
                     std::string_view message) {
    if (!platform_) return;
    // A platform sink that logs again would re-enter here; give it its own line.
    std::string line;
    // Taking the buffer out leaves line_ empty for a nested call; the closing swap hands it back
    // with its capacity for the next line.
    line.swap(line_);
    line.clear();
    VxDebug::FormatTo(line, tag, message, color);
    platform_->Write(level, line);
    line.swap(line_);
}

}  // namespace game
