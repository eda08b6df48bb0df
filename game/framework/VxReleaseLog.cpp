/*
 * Ignores information lines before any formatting is done and passes warnings and errors to Emit
 * under their own tags.
 */
#include "game/framework/VxReleaseLog.h"

namespace game {

void VxReleaseLog::Info(std::string_view /*message*/) {}

void VxReleaseLog::Warning(std::string_view message) {
    Emit(engine::LogLevel::Warning, "#ffffff", "Warning", message);
}

void VxReleaseLog::Error(std::string_view message) {
    Emit(engine::LogLevel::Error, "#ffffff", "Error", message);
}

}  // namespace game
