// game/foundation/DataProgress.h
#pragma once
#include <string>

namespace game {

/// A persistent step counter kept as the int pair "step,stepLen" under its key. Nothing
/// here calls Save: the pair reaches the disk with the next flush.
class DataProgress {
public:
    /// Remembers the key; a stored pair wins over the arguments. A stored value that is not a
    /// pair of ints is ignored with a warning and the arguments are used. Writes nothing.
    void Init(int start, int stepLen, std::string key);
    /// Starts over once full, then takes one step and stores the pair.
    void Step();
    void SetStep(int step);
    void Reset(bool isSave);
    float GetPercent() const;
    /// The fill before the last step.
    float GetLastPercent() const;

    bool isActive() const { return active; }

    bool active = false;
    int step = 0;
    int stepLen = 0;
    std::string key;

private:
    void Store() const;
};

}  // namespace game
