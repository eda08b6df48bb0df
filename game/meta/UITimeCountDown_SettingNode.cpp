/*
 * Writes the time left until a saved stamp plus an offset into a label. Start reads the stamp
 * once, and Update then works from that cached value at each interval, so a stamp changed in the
 * save file shows up at the next ParseData. Update itself calls it only while no stamp is valid or
 * once the countdown has run out.
 */
#include "game/meta/UITimeCountDown_SettingNode.h"

#include <charconv>

#include "engine/core/Time.h"
#include "game/data/GlobalSetting.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UITimeCountDown_SettingNode, "UITimeCountDown_SettingNode", "UITimeCountDown_SettingNode") {
    t.Field("dataPath", &UITimeCountDown_SettingNode::dataPath)
        .Field("Text_Time", &UITimeCountDown_SettingNode::Text_Time)
        .Field("autoRefreshOnEnd", &UITimeCountDown_SettingNode::autoRefreshOnEnd)
        .Field("TimeOffset", &UITimeCountDown_SettingNode::TimeOffset)
        .Field("UpdateInterval", &UITimeCountDown_SettingNode::UpdateInterval);
}

void UITimeCountDown_SettingNode::Start() {
    ParseData();
    UpdateTick = 0;
}

bool UITimeCountDown_SettingNode::ParseData() {
    std::string text = GlobalSetting::I ? GlobalSetting::I->GetFieldByPath(dataPath) : std::string();
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole field must be one number: "12a" parses as 12 but stops before the end, so it is
    // refused, as is a value too large for int.
    if (text.empty() || ec != std::errc() || ptr != end) {
        if (!warned_)
            VxDebug::Warnning("UITimeCountDown_SettingNode: no time stamp at \"" + dataPath + "\" (read \"" + text +
                              "\"); the label waits for one");
        warned_ = true;
        valid_ = false;
        return false;
    }
    timeStamp = value;
    valid_ = true;
    warned_ = false;
    return true;
}

void UITimeCountDown_SettingNode::Update() {
    UpdateTick += engine::Time::deltaTime;
    if (UpdateTick < UpdateInterval) return;
    UpdateTick = 0;
    if (!valid_ && !ParseData()) return;
    // The sum is widened first: 2147480000 plus 86400 would overflow an int.
    const int64_t left = static_cast<int64_t>(TimeOffset) + timeStamp - TimeTools::TimeStampSnd();
    if (engine::Text* text = Text_Time.get()) text->set_text(TimeTools::Time2HMS(left));
    // A failed read here clears valid_, so later ticks retry and the label keeps its last text.
    if (left <= 0 && autoRefreshOnEnd) ParseData();
}

}  // namespace game
