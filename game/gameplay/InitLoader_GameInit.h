// game/gameplay/InitLoader_GameInit.h
#pragma once
#include "game/gameplay/InitLoader.h"

namespace game {

/// Boot step 4, in its first frame: the saved player state, the level counters, the ad
/// policy, the sound and music switches, the setting nodes, the badges, and last the
/// energy: caps from the tables and the "Power" countdown with its catch-up.
class InitLoader_GameInit : public InitLoader {
public:
    void Begin() override;
    void Logic() override;
    std::string_view Name() const override { return "InitLoader_GameInit"; }

private:
    static void InitGlobalSetting();
};

}  // namespace game
