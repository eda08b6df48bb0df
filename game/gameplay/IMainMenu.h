// game/gameplay/IMainMenu.h
#pragma once

namespace game {

/// What the board controller asks of the lobby it shows between levels. The lobby itself
/// lives with the meta screens, above the board; the board reaches it through this face.
class IMainMenu {
public:
    virtual ~IMainMenu() = default;
    /// Shows or hides the lobby's root object.
    virtual void set_Active(bool active) = 0;
    /// Whether the lobby's own object is active in the scene.
    virtual bool Active() const = 0;
    /// The lobby's entrance after a level.
    virtual void Show() = 0;
    /// Refreshes what the lobby shows of the next level and the player.
    virtual void UpdateInfo() = 0;
    /// Coins fly from the win window: the next entrance waits for them.
    virtual void SetCoinFly() = 0;
};

}  // namespace game
