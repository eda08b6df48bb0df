#include "game/meta/devtools/GameLogViewer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/framework/VxBaseLog.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(GameLogViewer, "GameLogViewer", "GameLogViewer") {
    t.Field("panel", &GameLogViewer::panel).Field("text", &GameLogViewer::text).Field("lines", &GameLogViewer::lines);
}

LogHistory& LogHistory::Instance() {
    // Never freed: whatever sink is installed after it may keep passing lines to it.
    static auto* history = new LogHistory();
    return *history;
}

LogHistory& LogHistory::Install() {
    LogHistory* history = &Instance();
    engine::LogSink* current = engine::Log::Sink();
    // Behind the game's formatting sink, so the viewer shows its finished lines. A sink
    // installed since (a new boot's) may have dropped it from the chain: link it again.
    if (auto* game = dynamic_cast<VxBaseLog*>(current)) {
        if (game->platform() != history) {
            history->next_ = game->platform();
            game->set_platform(history);
        }
    } else if (current != history) {
        history->next_ = current;
        engine::Log::SetSink(history);
    }
    return *history;
}

void LogHistory::Write(engine::LogLevel level, std::string_view message) {
    std::string& line = lines_[written_ % kLines];
    line.assign(level == engine::LogLevel::Error ? "E " : level == engine::LogLevel::Warning ? "W " : "I ");
    // The game's lines come marked up for a console; the viewer shows their words.
    std::string_view color, flag, words;
    line.append(VxDebug::Parse(message, color, flag, words) ? words : message);
    ++written_;
    if (next_) next_->Write(level, message);
}

std::string LogHistory::Tail(size_t lines) const {
    const size_t kept = std::min({lines, kLines, written_});
    std::string out;
    for (size_t i = written_ - kept; i < written_; ++i) {
        if (!out.empty()) out += '\n';
        out += lines_[i % kLines];
    }
    return out;
}

void GameLogViewer::Awake() { LogHistory::Install(); }

void GameLogViewer::Update() {
    if (!isShown()) return;
    const LogHistory& history = LogHistory::Installed();
    if (history.written() == shown_) return;
    shown_ = history.written();
    if (engine::Text* label = text.get()) label->set_text(history.Tail(static_cast<size_t>(std::max(lines, 1))));
}

void GameLogViewer::Toggle() {
    if (engine::GameObject* shown = panel.get()) shown->SetActive(!shown->activeSelf());
}

bool GameLogViewer::isShown() const {
    const engine::GameObject* shown = panel.get();
    return shown && shown->activeInHierarchy();
}

}  // namespace game
