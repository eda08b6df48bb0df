// game/data/SettingNode_PlayerSetting.cpp
#include "game/data/SettingNode_PlayerSetting.h"

#include "game/data/GameDataAccess.h"
#include "game/data/GameHelper.h"
#include "game/foundation/TimeTools.h"

namespace game {

// Loads the player's values over their defaults and stores them again after a change. Read must
// come before any spending or grant, because Save writes the whole set of keys and would replace
// stored values with defaults. PropSlot picks the counter that UseProp and AddProp change; the
// shop node calls the grants and flushes afterwards.
GP_REGISTER(SettingNode_PlayerSetting, "SettingNode_PlayerSetting", "SettingNode_PlayerSetting") {
    t.Field("SkinId", &SettingNode_PlayerSetting::SkinId)
        .Field("SkinBallId", &SettingNode_PlayerSetting::SkinBallId)
        .Field("BallTailId", &SettingNode_PlayerSetting::BallTailId)
        .Field("Multistory_Pass", &SettingNode_PlayerSetting::Multistory_Pass)
        .Field("PlayerProp_UAV", &SettingNode_PlayerSetting::PlayerProp_UAV)
        .Field("PlayerProp_Phase", &SettingNode_PlayerSetting::PlayerProp_Phase)
        .Field("isRemoveAds", &SettingNode_PlayerSetting::isRemoveAds)
        .Field("PowerMaxId", &SettingNode_PlayerSetting::PowerMaxId)
        .Field("isTicketUnlimit", &SettingNode_PlayerSetting::isTicketUnlimit)
        .Field("PowerLimitTimeStamp", &SettingNode_PlayerSetting::PowerLimitTimeStamp);
}

void SettingNode_PlayerSetting::Read() {
    const data::GameConfig* config = GameDataAccess::Config("SettingNode_PlayerSetting.Read");
    SkinId = Load("SkinId", SkinId);
    SkinBallId = Load("SkinBallId", SkinBallId);
    BallTailId = Load("BallTailId", BallTailId);
    isRemoveAds = Load("isRemoveAds", isRemoveAds);
    PowerLimitTimeStamp = Load("PowerLimitTimeStamp", PowerLimitTimeStamp);
    isTicketUnlimit = Load("isTicketUnlimit", isTicketUnlimit);
    // The config count is only the fallback for a missing key, so changing it later does not
    // affect a player whose count is already stored. Without a config the member's own value,
    // initially 2, is the fallback.
    PlayerProp_UAV = Load("PlayerProp_UAV", config ? config->prop_uav_count : PlayerProp_UAV);
    PlayerProp_Phase = Load("PlayerProp_Phase", config ? config->prop_phase_count : PlayerProp_Phase);
    PowerMaxId = Load("PowerMaxId", PowerMaxId);
    if (config) PropRewardTimeCd = static_cast<float>(config->prop_reward_cd);
    if (SkinBallId < 0 && config) SkinBallId = config->default_ball_id;
    // Every board uses the first vehicle row, whatever was stored.
    SkinBallId = 0;
}

void SettingNode_PlayerSetting::Save() {
    Store("SkinId", SkinId);
    Store("SkinBallId", SkinBallId);
    Store("BallTailId", BallTailId);
    Store("isRemoveAds", isRemoveAds);
    Store("PowerLimitTimeStamp", PowerLimitTimeStamp);
    Store("isTicketUnlimit", isTicketUnlimit);
    Store("PlayerProp_UAV", PlayerProp_UAV);
    Store("PlayerProp_Phase", PlayerProp_Phase);
    Store("PowerMaxId", PowerMaxId);
    GlobalSettingNode::Save();
}

bool SettingNode_PlayerSetting::isPowerUnlimit() const {
    // The deadline second itself no longer counts: with a deadline of 1000, second 999 gives 1 and
    // true, second 1000 gives 0 and false.
    return static_cast<int64_t>(PowerLimitTimeStamp) - TimeTools::TimeStampSnd() > 0;
}

// Prop_Random uses the PlayerProp_Phase counter. Null means the id has no counter here.
// GetPropCount repeats this mapping, so change both together.
int* SettingNode_PlayerSetting::PropSlot(PropItemID id) {
    if (id == PropItemID::Prop_UAV) return &PlayerProp_UAV;
    if (id == PropItemID::Prop_Random) return &PlayerProp_Phase;
    return nullptr;
}

int SettingNode_PlayerSetting::GetPropCount(PropItemID id) const {
    if (id == PropItemID::Prop_UAV) return PlayerProp_UAV;
    if (id == PropItemID::Prop_Random) return PlayerProp_Phase;
    return 0;
}

bool SettingNode_PlayerSetting::UseProp(PropItemID id, int v) {
    int* count = PropSlot(id);
    // The checks precede the subtraction, so a refusal changes nothing: with 2 props, v = 3 fails
    // and v = 2 leaves 0.
    if (!count || v < 0 || *count < v) return false;
    *count -= v;
    Save();
    return true;
}

void SettingNode_PlayerSetting::AddProp(PropItemID id, int v) {
    // Money has no counter here; without this branch PropSlot would return null and the coins
    // would be dropped.
    if (id == PropItemID::Money) {
        GameHelper::AddMoney(v, true);
        return;
    }
    if (int* count = PropSlot(id)) {
        *count += v;
        Save();
    }
}

void SettingNode_PlayerSetting::GrantRemoveAds() {
    isRemoveAds = true;
    Save();
}

void SettingNode_PlayerSetting::GrantTicketUnlimit() {
    isTicketUnlimit = true;
    Save();
}

}  // namespace game
