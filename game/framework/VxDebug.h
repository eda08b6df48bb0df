// game/framework/VxDebug.h
#pragma once
#include <string>
#include <string_view>

#include "game/framework/VxBaseLog.h"

namespace game {

/// The game's one log entry point. Init chooses the sink and installs it as the engine's
/// log sink, so engine and foundation lines share its format.
class VxDebug {
public:
    /// Installs the development sink when `isDev`, else the release sink. The sink that was
    /// installed before becomes the platform log the lines are written to.
    static void Init(bool isDev);
    /// Puts the platform log back as the engine's sink; later lines go to it unformatted.
    static void Shutdown();
    /// The active sink; null before Init and after Shutdown.
    static VxBaseLog* logInstance() { return logInstance_; }

    static void Info(std::string_view message);
    static void Warnning(std::string_view message);
    static void Error(std::string_view message);

    /// "<color={0}>[{1}] : {2}</color>" filled with the colour, the tag and the message.
    static std::string Format(std::string_view flag, std::string_view message,
                              std::string_view color = "#ffffff");
    /// Appends what Format returns.
    static void FormatTo(std::string& out, std::string_view flag, std::string_view message,
                         std::string_view color = "#ffffff");
    /// The parts of a line that Format made; false for any other text. The views point into
    /// `line`.
    static bool Parse(std::string_view line, std::string_view& color, std::string_view& flag,
                      std::string_view& message);

private:
    static inline VxBaseLog* logInstance_ = nullptr;
};

}  // namespace game
