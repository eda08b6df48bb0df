// game/meta/UIProfile.h
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/meta/DebugEntryGesture.h"

namespace game {

class SettingNode_HeadInfo;
class UIHeadImage;
class UIHeadSelect;
class UITabButtonSelects;
class VxSwitchButton;

/// The profile window: the large avatar, the picture and background choices (two pages),
/// the player's name, the sound, music and vibration switches, restore of purchases (on
/// iPhone only) and the hidden entry to the developer menu. Each choice is saved as it is
/// made; closing posts "UICmd_HeadUpdate" so every avatar on screen follows.
class UIProfile : public UIAnimationRoot {
    GP_OBJECT(UIProfile, UIAnimationRoot)

public:
    static constexpr const char* kRestorePath = "Bg/SettingPanel/Btn_Restore";

    engine::Ref<UIHeadImage> CurrentHeadInfo;
    engine::Ref<engine::GameObject> BtnRestore;
    engine::Ref<UITabButtonSelects> HeadPageTab;
    engine::Ref<UITabButtonSelects> HeadSelectTab;
    engine::Ref<UITabButtonSelects> HeadBgSelectTab;
    std::vector<engine::Ref<UIHeadSelect>> HeadBgSelectItems;
    engine::Ref<engine::InputField> PlayerNameText;
    SettingNode_HeadInfo* SN_HeadInfo = nullptr;
    engine::Ref<VxSwitchButton> Shake;
    engine::Ref<VxSwitchButton> Sound;
    engine::Ref<VxSwitchButton> Music;
    DebugEntryGesture entry;

    void OnInit() override;
    void OnOpen(const std::any& _data = {}) override;
    void OnClose() override;
    void OnLogic() override;

    void InitHeadSelect();
    /// 0: the picture choices; 1: the background choices, drawn with the current picture.
    void OnPageSelect(int id);
    void OnHeadSelect(int id);
    void OnHeadBgSelect(int id);
    void OnPlayerNameEditEnd(const std::string& text);
    void InitSetting();
    void OnMusic(bool on);
    void OnSound(bool on);
    void OnShake(bool on);
    /// Restores every non-consumable purchase.
    void OnRestore();
    void OperateLogic();
    void ShowInfo();

private:
    /// The choice cells under a tab group, in order.
    static std::vector<UIHeadSelect*> Cells(const UITabButtonSelects* tab);
    bool nameWired_ = false;
};

}  // namespace game
