// game/gameplay/SequenceLoad.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/InitLoader.h"

namespace game {

/// The four boot steps, strictly one after another: sound players, data tables,
/// global resources, game state. The entry ticks it every frame. A step that fails or
/// runs past its time-out stops the sequence and reports why through onFail; the
/// completion then never runs.
class SequenceLoad {
public:
    std::vector<std::unique_ptr<InitLoader>> initLoaders;
    int id = 0;                      ///< Index of the current step.
    std::function<void()> callback;  ///< Run once after the last step.
    /// Run once with the failed step's name and reason.
    std::function<void(const std::string&)> onFail;
    /// Names of the steps that ended, in order.
    std::vector<std::string> endedSteps;

    void Load(GameEnter* context, std::function<void()> _callback);
    void Logic();
    /// Progress over all steps, 0 to 1.
    float GetPercent() const;
    bool failed() const { return failed_; }

private:
    void OnEnd();
    void Fail(const InitLoader& step, const std::string& why);

    double stepStart_ = 0;
    bool failed_ = false;
};

}  // namespace game
