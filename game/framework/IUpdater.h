// game/framework/IUpdater.h
#pragma once

namespace game {

/// Something ticked every frame by UpdaterManager.
class IUpdater {
public:
    virtual ~IUpdater() = default;
    /// `dt` is the unscaled frame time: updaters run on while the game's time scale is 0.
    virtual void UpdateLogic(float dt) = 0;
};

}  // namespace game
