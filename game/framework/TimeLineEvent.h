// game/framework/TimeLineEvent.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

/// One link of a delay chain: calls made `time` seconds after the previous link.
struct TimeLineEventNode {
    GP_RECORD(TimeLineEventNode)
    float time = 0;
    engine::UIEvent mEvent;
};

/// A chain of delays in game time, each followed by its calls; Begin runs it from the first.
class TimeLineEvent : public engine::Component {
    GP_OBJECT(TimeLineEvent, engine::Component)

public:
    std::vector<TimeLineEventNode> events;
    int id = 0;          ///< The link that fires next.
    float nextTime = 0;  ///< Its delay.

    /// Runs the chain from the first link; a chain already waiting is dropped.
    void Begin();
    /// Fires link `id`, then goes on to the next (EndOnce).
    void FrameEvent();
    /// Moves to the next link and waits for it, when one is left.
    void EndOnce();
    /// Waits `nextTime` seconds, then FrameEvent; at once when it is 0.
    void Step();

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    unsigned run_ = 0;  ///< Counts Begin calls.
};

}  // namespace game
