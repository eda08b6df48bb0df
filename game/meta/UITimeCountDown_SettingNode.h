// game/meta/UITimeCountDown_SettingNode.h
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// A countdown label to `TimeOffset` seconds after a stamp kept in the save file (a field
/// path such as "SettingNode_LuckyWheel/SpinTimeStamp"), as H:M:S, refreshed every
/// `UpdateInterval` seconds; at the end it reads the stamp again.
class UITimeCountDown_SettingNode : public engine::Component {
    GP_OBJECT(UITimeCountDown_SettingNode, engine::Component)

public:
    std::string dataPath;
    engine::Ref<engine::Text> Text_Time;
    bool autoRefreshOnEnd = true;
    int TimeOffset = 86400;
    float UpdateInterval = 0.5f;
    float UpdateTick = 0;
    int timeStamp = 0;

    /// Reads the stamp from the save file. A missing or unparsable field logs a warning (once
    /// until a read succeeds) and the text is left as it is until a read succeeds.
    bool ParseData();

    void Start() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    bool valid_ = false;
    bool warned_ = false;
};

}  // namespace game
