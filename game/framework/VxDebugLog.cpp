/*
 * Gives each kind of message its own tag and colour and leaves formatting and output to the base
 * class's Emit.
 */
#include "game/framework/VxDebugLog.h"

namespace game {

void VxDebugLog::Info(std::string_view message) {
    Emit(engine::LogLevel::Info, "#00ff00", "Info", message);
}

void VxDebugLog::Warning(std::string_view message) {
    Emit(engine::LogLevel::Info, "#ffff00", "Warning", message);
}

void VxDebugLog::Error(std::string_view message) {
    Emit(engine::LogLevel::Info, "#ff0000", "Error", message);
}

}  // namespace game
