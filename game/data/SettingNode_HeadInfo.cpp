// game/data/SettingNode_HeadInfo.cpp
#include "game/data/SettingNode_HeadInfo.h"

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/HeadInfo.h"
#include "game/foundation/FrameworkTools.h"
#include "game/framework/VxDebug.h"

namespace game {

// Stores the player's name and a packed avatar and frame number, and resolves the two ids to
// sprite names. The setters keep the packed value and the split ids in step, because Save writes
// only the packed one while the sprite lookups use only the split ids.
GP_REGISTER(SettingNode_HeadInfo, "SettingNode_HeadInfo", "SettingNode_HeadInfo") {
    t.Field("PlayerName", &SettingNode_HeadInfo::PlayerName);
}

// A value of 515, which is 2 * 256 + 3, splits into frame 2 and avatar 3.
void SettingNode_HeadInfo::SetPlayerHeadInfo(int value) {
    _PlayerHeadInfo = value;
    FrameworkTools::DetachInt(value, _BgId, _HeadId);
}

// Repacks with the frame already held: frame 2 and avatar 7 give 519.
void SettingNode_HeadInfo::SetHeadId(int value) {
    _HeadId = value;
    _PlayerHeadInfo = FrameworkTools::MergeInt(_BgId, value);
}

void SettingNode_HeadInfo::SetBgId(int value) {
    _BgId = value;
    _PlayerHeadInfo = FrameworkTools::MergeInt(value, _HeadId);
}

void SettingNode_HeadInfo::Read() {
    SetPlayerHeadInfo(Load("PlayerHeadInfo", 0));
    PlayerName = Load("PlayerName", PlayerName);
    // Reached with an empty name when neither the store nor the current member supplies one. Read
    // does not call Save after drawing the name.
    if (PlayerName.empty()) PlayerName = engine::Format("Player{0}", FrameworkTools::Random(0, 10000));
}

void SettingNode_HeadInfo::Save() {
    GlobalSettingNode::Save();
    Store("PlayerHeadInfo", _PlayerHeadInfo);
    Store("PlayerName", PlayerName);
}

namespace {
// Shared lookup for avatar and frame. With five entries the valid ids are 0 to 4; another id is
// logged with the label in what and gives an empty name. A null list returns empty without a log
// line from here.
std::string SpriteAt(const std::vector<std::string>* names, int id, const char* what) {
    if (!names) return {};
    if (id < 0 || static_cast<size_t>(id) >= names->size()) {
        VxDebug::Error(engine::Format("SettingNode_HeadInfo: {0} id {1} has no entry in the HeadInfo table ({2} entries)",
                                      what, id, static_cast<int>(names->size())));
        return {};
    }
    return (*names)[static_cast<size_t>(id)];
}
}  // namespace

std::string SettingNode_HeadInfo::HeadSprite() const {
    const data::HeadInfo* table = data::DataTables::GetInstance()->Get<data::HeadInfo>();
    return SpriteAt(table ? &table->HeadImg : nullptr, _HeadId, "avatar");
}

std::string SettingNode_HeadInfo::BgSprite() const {
    const data::HeadInfo* table = data::DataTables::GetInstance()->Get<data::HeadInfo>();
    return SpriteAt(table ? &table->BgImg : nullptr, _BgId, "frame");
}

}  // namespace game
