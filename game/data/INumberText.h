// game/data/INumberText.h
#pragma once

namespace game {

/// A text that shows an int (the screens' counters). Components of the UI layer above this
/// one implement it, so the game data layer can fill them without knowing their type.
class INumberText {
public:
    virtual ~INumberText() = default;
    virtual void set_number(int value) = 0;
};

}  // namespace game
