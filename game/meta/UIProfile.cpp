/*
 * Lets the player edit avatar, name and sound settings, writing each accepted avatar or name
 * change through the head settings node at once. OnInit gathers the cells and wires the name
 * field; each OnOpen looks the node up again, shows the saved state in the tab groups and only
 * then connects their handlers. Those handlers update the large avatar first and the node second.
 * OnLogic runs beside this and feeds the tap gesture that opens the debug window.
 */
#include "game/meta/UIProfile.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/meta/SettingSwitches.h"
#include "game/meta/UIHeadImage.h"
#include "game/meta/UIHeadSelect.h"
#include "game/meta/UISetting.h"
#include "game/services/IAPTools.h"
#include "game/ui/UITabButtonSelects.h"
#include "game/ui/VxSwitchButton.h"

namespace game {

GP_REGISTER(UIProfile, "UIProfile", "UIProfile") {
    t.Field("CurrentHeadInfo", &UIProfile::CurrentHeadInfo);
    t.Field("HeadPageTab", &UIProfile::HeadPageTab);
    t.Field("HeadSelectTab", &UIProfile::HeadSelectTab);
    t.Field("HeadBgSelectTab", &UIProfile::HeadBgSelectTab);
    t.Field("PlayerNameText", &UIProfile::PlayerNameText);
    t.Field("Shake", &UIProfile::Shake);
    t.Field("Sound", &UIProfile::Sound);
    t.Field("Music", &UIProfile::Music);
    t.Method("OnRestore", &UIProfile::OnRestore);
}

namespace {

// Wraps a member function as a tab callback that holds a Ref instead of a bare pointer, so a
// switch reported after the window is gone does nothing.
template <class Window>
std::function<void(int)> ForwardInt(Window* window, void (Window::*handler)(int)) {
    engine::Ref<Window> self(window);
    return [self, handler](int id) {
        if (Window* w = self.get()) (w->*handler)(id);
    };
}

// The same wrapper for the on/off handlers of the switches.
template <class Window>
std::function<void(bool)> ForwardBool(Window* window, void (Window::*handler)(bool)) {
    engine::Ref<Window> self(window);
    return [self, handler](bool on) {
        if (Window* w = self.get()) (w->*handler)(on);
    };
}

void SetObjectActive(const UITabButtonSelects* tab, bool active) {
    if (tab) tab->gameObject()->SetActive(active);
}

}  // namespace

void UIProfile::OnInit() {
    UIAnimationRoot::OnInit();
    // A template without the restore button opens all the same.
    if (engine::Transform* restore = transform()->Find(kRestorePath)) BtnRestore = restore->gameObject();
    // Null cells are stored too, so that an index in this list stays the background id.
    HeadBgSelectItems.clear();
    for (UIHeadSelect* cell : Cells(HeadBgSelectTab.get())) HeadBgSelectItems.emplace_back(cell);
    // The flag keeps a second OnInit from adding another listener, which would save each edited
    // name twice.
    if (engine::InputField* field = PlayerNameText.get(); field && !nameWired_) {
        engine::Ref<UIProfile> self(this);
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (UIProfile* profile = self.get()) profile->OnPlayerNameEditEnd(text);
        });
        nameWired_ = true;
    }
}

// Collects cells by button when the group has buttons, otherwise from the children below it. The
// first way can yield null entries, for an empty button slot or a button without a cell, so
// callers test each one.
std::vector<UIHeadSelect*> UIProfile::Cells(const UITabButtonSelects* tab) {
    std::vector<UIHeadSelect*> cells;
    if (!tab) return cells;
    if (tab->btnArr.empty()) {
        for (UIHeadSelect* cell : tab->gameObject()->GetComponentsInChildren<UIHeadSelect>(true)) cells.push_back(cell);
        return cells;
    }
    // One cell per button, in the group's order, so that cell i is choice i.
    for (const auto& button : tab->btnArr)
        cells.push_back(button ? button->gameObject()->GetComponent<UIHeadSelect>() : nullptr);
    return cells;
}

void UIProfile::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    if (engine::GameObject* restore = BtnRestore.get())
        restore->SetActive(engine::Application::platform == engine::RuntimePlatform::IPhonePlayer);
    // A fresh gesture, so that taps from an earlier opening do not count.
    entry = {};
    InitHeadSelect();
    InitSetting();
}

void UIProfile::InitHeadSelect() {
    // If the node is missing, the tab groups are not set up here; picking a picture or background
    // can then change only the large avatar, and name edits are dropped.
    SN_HeadInfo = GlobalSetting::I ? static_cast<SettingNode_HeadInfo*>(GlobalSetting::I->Find("SettingNode_HeadInfo"))
                                   : nullptr;
    if (!SN_HeadInfo) return;
    if (engine::InputField* field = PlayerNameText.get()) field->SetTextWithoutNotify(SN_HeadInfo->PlayerName);
    UIHeadImage* current = CurrentHeadInfo.get();
    if (current) current->SetHeadInfo(SN_HeadInfo->PlayerHeadInfo());
    // Once the avatar has taken the saved info, its own ids select the tabs; the node's ids serve
    // only when there is no avatar.
    const int headId = current ? current->HeadId() : SN_HeadInfo->HeadId();
    const int bgId = current ? current->BgId() : SN_HeadInfo->BgId();

    // The handlers are set once per open (a cached window opened again does not gather them)
    // and only after the groups show the saved choice, so that opening saves nothing.
    for (UITabButtonSelects* tab : {HeadPageTab.get(), HeadSelectTab.get(), HeadBgSelectTab.get()})
        if (tab) {
            // Cleared before any set_Id below, since a reopened window still carries the handlers
            // of the last opening.
            tab->OnButtonSwitch = nullptr;
            tab->Init();
        }
    // The first argument is the background and the second the picture, with -1 for the part a cell
    // does not choose. Picture cell 3 gets (-1, 3), background cell 3 gets (3, -1).
    const std::vector<UIHeadSelect*> pictures = Cells(HeadSelectTab.get());
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) pictures[i]->SetHeadInfo(-1, static_cast<int>(i));
    for (size_t i = 0; i < HeadBgSelectItems.size(); ++i)
        if (UIHeadSelect* cell = HeadBgSelectItems[i].get()) cell->SetHeadInfo(static_cast<int>(i), -1);
    if (UITabButtonSelects* tab = HeadSelectTab.get()) tab->set_Id(headId);
    if (UITabButtonSelects* tab = HeadBgSelectTab.get()) tab->set_Id(bgId);
    if (UITabButtonSelects* tab = HeadPageTab.get()) tab->set_Id(0);
    // Called directly because the page group has no handler yet, so set_Id(0) alone would not
    // switch the panels.
    OnPageSelect(0);
    if (UITabButtonSelects* tab = HeadPageTab.get()) tab->OnButtonSwitch = ForwardInt(this, &UIProfile::OnPageSelect);
    if (UITabButtonSelects* tab = HeadSelectTab.get()) tab->OnButtonSwitch = ForwardInt(this, &UIProfile::OnHeadSelect);
    if (UITabButtonSelects* tab = HeadBgSelectTab.get())
        tab->OnButtonSwitch = ForwardInt(this, &UIProfile::OnHeadBgSelect);
}

// Exactly one of the two choice groups is active after page 0 or 1; any other id changes nothing.
void UIProfile::OnPageSelect(int id) {
    if (id == 0) {
        SetObjectActive(HeadSelectTab.get(), true);
        SetObjectActive(HeadBgSelectTab.get(), false);
    } else if (id == 1) {
        SetObjectActive(HeadSelectTab.get(), false);
        SetObjectActive(HeadBgSelectTab.get(), true);
        // Read again on each visit because the picture may have changed on the other page. With
        // picture 4 chosen, background cell 2 is redrawn as (2, 4).
        const int headId = CurrentHeadInfo ? CurrentHeadInfo->HeadId() : -1;
        for (size_t i = 0; i < HeadBgSelectItems.size(); ++i)
            if (UIHeadSelect* cell = HeadBgSelectItems[i].get()) cell->SetHeadInfo(static_cast<int>(i), headId);
    }
}

// The large avatar follows even when there is no node to save to.
void UIProfile::OnHeadSelect(int id) {
    if (CurrentHeadInfo) CurrentHeadInfo->SetHead(id);
    if (!SN_HeadInfo) return;
    SN_HeadInfo->SetHeadId(id);
    SN_HeadInfo->Save();
}

// Works as OnHeadSelect does, for the background id.
void UIProfile::OnHeadBgSelect(int id) {
    if (CurrentHeadInfo) CurrentHeadInfo->SetHeadBg(id);
    if (!SN_HeadInfo) return;
    SN_HeadInfo->SetBgId(id);
    SN_HeadInfo->Save();
}

// Only spaces and tabs count as empty. Other text is stored untrimmed, so surrounding spaces are
// saved with it.
void UIProfile::OnPlayerNameEditEnd(const std::string& text) {
    if (!SN_HeadInfo) return;
    // A name left empty is no name: the one kept before stays, and the field shows it again.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        if (engine::InputField* field = PlayerNameText.get()) field->SetTextWithoutNotify(SN_HeadInfo->PlayerName);
        return;
    }
    SN_HeadInfo->PlayerName = text;
    SN_HeadInfo->Save();
}

// Switches and handlers are both passed in the order sound, music, shake; the two lists must stay
// in step or a switch would drive the wrong setting.
void UIProfile::InitSetting() {
    SettingSwitches::Init(Sound.get(), Music.get(), Shake.get(), ForwardBool(this, &UIProfile::OnSound),
                          ForwardBool(this, &UIProfile::OnMusic), ForwardBool(this, &UIProfile::OnShake));
}

void UIProfile::OnMusic(bool on) { SettingSwitches::OnMusic(on); }
void UIProfile::OnSound(bool on) { SettingSwitches::OnSound(on); }
void UIProfile::OnShake(bool on) { SettingSwitches::OnShake(on); }

void UIProfile::OnRestore() {
    if (auto* iap = IAPTools::I.get()) iap->Restore("");
}

// Sent on each close, whether or not anything was changed.
void UIProfile::OnClose() {
    UIAnimationRoot::OnClose();
    PellNotifyMsgHelper::Send_OnUICmd("UICmd_HeadUpdate");
}

void UIProfile::OnLogic() {
    UIAnimationRoot::OnLogic();
    OperateLogic();
}

// Advances the gesture by one step per OnLogic call and acts once it reports completion.
void UIProfile::OperateLogic() {
    if (entry.Step()) ShowInfo();
}

void UIProfile::ShowInfo() {
    if (auto* ui = UIManager::instance.get()) ui->OpenUI(std::string(UISetting::kDebugWindow), {}, true);
    // The count starts over, so the completed gesture leaves no taps behind while the window
    // closes.
    entry.tapTimes = 0;
    Close();
}

}  // namespace game
