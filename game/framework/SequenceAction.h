// game/framework/SequenceAction.h
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/IAction.h"

namespace game {

/// A chain of steps on real time, run by the task kit: each step waits its delay, counted
/// from the moment the previous step ran (or from Execute), then runs its action; at most
/// one step runs a frame. Because it counts real time it runs on while the game's time
/// scale is 0.
///
///   SequenceAction::Create()->Delay(0.5f, ShowTip).Do(PlayCoin).Execute();
///
/// A chain keeps itself alive while it is registered and lets go after its last step (or
/// Destory); a chain that is created but never executed stays registered and does nothing.
class SequenceAction : public IAction, public std::enable_shared_from_this<SequenceAction> {
public:
    /// A new chain, already registered with the task kit.
    static std::shared_ptr<SequenceAction> Create();

    SequenceAction& Delay(float _delay, std::function<void()> _action);
    SequenceAction& Do(std::function<void()> _action) { return Delay(0, std::move(_action)); }
    void Execute();

    void Update() override;
    void Init() override;
    /// Empties the chain and unregisters it.
    void Destory() override;

    int index = -1;        ///< The running step.
    float timestamp = 0;   ///< Real time when the running step began.
    float currentDelay = 0;
    int stepCount() const { return static_cast<int>(_list.size()); }
    bool registered() const { return self_ != nullptr; }

private:
    SequenceAction() = default;
    void Next();

    std::vector<std::function<void()>> _list;
    std::vector<float> _listTime;
    std::shared_ptr<SequenceAction> self_;  ///< Held while registered with the task kit.
};

}  // namespace game
