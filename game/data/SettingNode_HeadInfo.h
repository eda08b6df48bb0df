// game/data/SettingNode_HeadInfo.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/data/GlobalSettingNode.h"

namespace game {

/// The profile in "GlobalSetting.es": avatar and frame ids packed in one integer (frame in
/// bits 8 to 15, avatar in bits 0 to 7) and the player's name.
class SettingNode_HeadInfo : public GlobalSettingNode {
    GP_RECORD(SettingNode_HeadInfo)

public:
    void Save() override;

    int PlayerHeadInfo() const { return _PlayerHeadInfo; }
    /// Stores the packed value and splits it into the two ids.
    void SetPlayerHeadInfo(int value);
    int HeadId() const { return _HeadId; }
    void SetHeadId(int value);
    int BgId() const { return _BgId; }
    void SetBgId(int value);

    /// The avatar's and the frame's sprite names from the HeadInfo table; empty (logged)
    /// when the table is missing or the stored id has no entry.
    std::string HeadSprite() const;
    std::string BgSprite() const;

    std::string PlayerName;

protected:
    /// A new player gets the name "Player" and a number below 10000.
    void Read() override;

private:
    int _PlayerHeadInfo = 0;
    int _HeadId = 0;
    int _BgId = 0;
};

}  // namespace game
