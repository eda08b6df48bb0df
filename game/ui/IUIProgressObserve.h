// game/ui/IUIProgressObserve.h
#pragma once

namespace game {

/// A progress source that a bar can follow: it announces itself on the bus channel
/// Msg_ProgressObserve with the bar's tag as the command, and the bar's Logic reads it.
class IUIProgressObserve {
public:
    virtual ~IUIProgressObserve() = default;
    virtual float GetPercent() = 0;
};

}  // namespace game
