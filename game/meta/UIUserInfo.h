// game/meta/UIUserInfo.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyEvent.h"
#include "game/meta/UIHeadImage.h"

namespace game {

/// The player's avatar and name, shown when it wakes and again on every
/// "UICmd_HeadUpdate", from creation until destroyed.
class UIUserInfo : public engine::Component {
    GP_OBJECT(UIUserInfo, engine::Component)

public:
    engine::Ref<engine::Text> Text_UserName;
    engine::Ref<UIHeadImage> Head;

    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void Refresh();

private:
    void OnUICmd(NotifyEvent& e);
    bool subscribed_ = false;
};

}  // namespace game
