// game/data/SettingNode_PlayerSetting.h
#pragma once
#include "engine/core/Reflect.h"
#include "game/data/GlobalSettingNode.h"
#include "game/data/PropItemID.h"

namespace game {

/// The player's persistent choices and possessions in "GlobalSetting.es": skins, the
/// remove-ads and unlimited-ticket flags, in-level prop counts and the unlimited-energy
/// deadline.
class SettingNode_PlayerSetting : public GlobalSettingNode {
    GP_RECORD(SettingNode_PlayerSetting)

public:
    /// The stored keys in the order Save writes them.
    static constexpr std::string_view kKeys[] = {"SkinId",          "SkinBallId",      "BallTailId",
                                                 "isRemoveAds",     "PowerLimitTimeStamp", "isTicketUnlimit",
                                                 "PlayerProp_UAV",  "PlayerProp_Phase", "PowerMaxId"};

    void Save() override;

    /// True while PowerLimitTimeStamp lies in the future.
    bool isPowerUnlimit() const;
    int GetPropCount(PropItemID id) const;
    /// Spends props; false, with nothing written, for a count below v, a negative v or an
    /// id that is not a prop.
    bool UseProp(PropItemID id, int v);
    /// Coins go to the coin rule (written to the key-value store); props to the node.
    void AddProp(PropItemID id, int v);
    void PopUpPropReward() {}
    /// Reward and purchase grants of the two flags: set and saved into the in-memory file,
    /// so the next flush writes them (a flag set without Save would be lost).
    void GrantRemoveAds();
    void GrantTicketUnlimit();

    int SkinId = -1;
    int SkinBallId = -1;
    int BallTailId = -1;
    int Multistory_Pass = 0;  ///< not used
    int PlayerProp_UAV = 2;
    int PlayerProp_Phase = 2;
    bool isRemoveAds = false;
    int PowerMaxId = 0;  ///< stored and read back
    bool isTicketUnlimit = false;
    int PowerLimitTimeStamp = 0;  ///< UTC second until which energy is unlimited

protected:
    void Read() override;

private:
    int* PropSlot(PropItemID id);
    float PropRewardTimeStamp = 0;  ///< not used
    float PropRewardTimeCd = 0;
};

}  // namespace game
