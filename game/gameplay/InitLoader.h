// game/gameplay/InitLoader.h
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

class GameEnter;

/// One boot step. The sequence calls Begin once, Logic every frame until the step calls
/// End, and gives up on a step that fails or that has not ended within TimeoutSeconds of
/// unscaled time: the boot then shows what failed instead of waiting for ever.
class InitLoader {
public:
    static constexpr float kDefaultTimeoutSeconds = 30;

    virtual ~InitLoader() = default;
    /// Sets the entry component and the completion; returns this step.
    InitLoader* Init(GameEnter* _context, std::function<void()> _callback);

    virtual void Begin() {}
    virtual void Logic() {}
    /// Runs the completion once and forgets it.
    virtual void End();
    /// Progress of this step, 0 to 1.
    virtual float GetPercent() const { return 1; }

    /// The step's name in logs and on the error screen.
    virtual std::string_view Name() const = 0;
    virtual float TimeoutSeconds() const { return kDefaultTimeoutSeconds; }
    /// Why the step failed; empty while it has not.
    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }
    bool Ended() const { return ended_; }

protected:
    /// Marks the step failed; the sequence stops at its next tick.
    void Fail(std::string message);

    GameEnter* context = nullptr;
    std::function<void()> callback;

private:
    std::string error_;
    bool ended_ = false;
};

}  // namespace game
