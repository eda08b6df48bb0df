// game/gameplay/UILevelNumber.h
#pragma once
#include "game/data/LevelType.h"
#include "game/ui/VxTextNumber.h"

namespace game {

/// The HUD's level number: the next level id of its level type plus `Offset`.
class UILevelNumber : public VxTextNumber {
    GP_OBJECT(UILevelNumber, VxTextNumber)

public:
    int Offset = 0;
    LevelType type = LevelType::Normal;

    UILevelNumber() { format = "Level {0}"; }
    void Start() override { Refresh(); }
    void Refresh();
};

}  // namespace game
