// game/gameplay/InitLoader_Audio.h
#pragma once
#include "game/gameplay/InitLoader.h"

namespace game {

/// Boot step 1: caches sound players, 5 a frame, until more than 25 wait idle.
class InitLoader_Audio : public InitLoader {
public:
    static constexpr int kPerFrame = 5;
    static constexpr int kEnough = 25;

    void Logic() override;
    float GetPercent() const override;
    std::string_view Name() const override { return "InitLoader_Audio"; }
};

}  // namespace game
