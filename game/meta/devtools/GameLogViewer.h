// game/meta/devtools/GameLogViewer.h
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The tail of the log for the in-game viewer: a sink that keeps the last lines and passes
/// each on to the sink it stands in front of. Made once, never freed (sinks installed later
/// may hold it as the one they pass to).
class LogHistory : public engine::LogSink {
public:
    static constexpr size_t kLines = 200;

    /// Puts the history in front of the current sink, once per process.
    static LogHistory& Install();
    /// The history without touching the chain.
    static const LogHistory& Installed() { return Instance(); }
    void Write(engine::LogLevel level, std::string_view message) override;
    /// The kept lines oldest first, one a line, each prefixed by its level ("I ", "W ", "E ")
    /// and without the game's colour markup.
    std::string Tail(size_t lines = kLines) const;
    /// Lines written since installation; the viewer redraws when it moves.
    size_t written() const { return written_; }

private:
    static LogHistory& Instance();
    engine::LogSink* next_ = nullptr;
    std::array<std::string, kLines> lines_;
    size_t written_ = 0;
};

/// The in-game log viewer: a panel with the last log lines, refreshed while it is shown.
class GameLogViewer : public engine::Component {
    GP_OBJECT(GameLogViewer, engine::Component)

public:
    engine::Ref<engine::GameObject> panel;  ///< What shows and hides.
    engine::Ref<engine::Text> text;
    int lines = 24;

    void Awake() override;
    void Update() override;
    void Toggle();
    bool isShown() const;

private:
    size_t shown_ = static_cast<size_t>(-1);
};

}  // namespace game
