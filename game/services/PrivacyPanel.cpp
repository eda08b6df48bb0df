// game/services/PrivacyPanel.cpp
#include "game/services/PrivacyPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/LinkItem.h"
#include "game/services/PrivacyViewSetting.h"
#include "game/services/SDKGlobalData.h"
#include "sdk/browser/UrlOpener.h"

namespace game {

GP_REGISTER(PrivacyPanel, "PrivacyPanel", "Vx.Sdk.PrivacyPanel") {
    t.Field("bg_trans", &PrivacyPanel::bg_trans)
        .Field("allPanelTransList", &PrivacyPanel::allPanelTransList)
        .Field("text__tittle_1", &PrivacyPanel::text__tittle_1)
        .Field("text__main_1", &PrivacyPanel::text__main_1)
        .Field("text__tittle_2", &PrivacyPanel::text__tittle_2)
        .Field("text__tittle_4", &PrivacyPanel::text__tittle_4)
        .Field("privacyLinkArray", &PrivacyPanel::privacyLinkArray)
        .Field("adPartner", &PrivacyPanel::adPartner)
        .Field("adParter_text", &PrivacyPanel::adParter_text)
        .Field("analyParter_text", &PrivacyPanel::analyParter_text)
        .Field("itemLinkPrefab", &PrivacyPanel::itemLinkPrefab)
        .Field("analyBtnTrans", &PrivacyPanel::analyBtnTrans)
        .Field("adsBtnTrans", &PrivacyPanel::adsBtnTrans)
        .Field("gameDataInstance", &PrivacyPanel::gameDataInstance)
        .Method("OnClickBtn", &PrivacyPanel::OnClickBtn)
        .Method("OnClickLinkItem", &PrivacyPanel::OnClickLinkItemObject)
        .Method("Show", &PrivacyPanel::Show)
        .Method("Hide", &PrivacyPanel::Hide);
}

namespace {
// Texts that aren't wired in the scene are skipped.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}
}  // namespace

// The wired reference wins over the singleton; both can be null, so callers test the result.
SDKGlobalData* PrivacyPanel::Data() const {
    if (SDKGlobalData* data = gameDataInstance.get()) return data;
    return SDKGlobalData::instance.get();
}

void PrivacyPanel::Prepare() {
    // Both Start and OnShow call this, in either order. The flag stops the second call, which
    // would otherwise instantiate the link rows again.
    if (started_) return;
    started_ = true;
    const std::string& name = engine::Application::productName;
    SetText(text__tittle_1, "Make " + name + " better and keep it free!");
    SetText(text__main_1,
            "Hi! We hope you're excited to play " + name +
                ". Before you get started, we want to let you know that upon getting your consent, we're going to "
                "improve our game with your data. Specifically, we will be using your data to optimize the gameplay "
                "mechanics, performance, and relevant advertising. ");
    SetText(text__tittle_2, "How your data makes " + name + " Better!");
    SetText(text__tittle_4, "If you don't give us consent to use your data, you will be making our ability to support " +
                                name + " harder, which may result in negatively affecting the user experience.");

    auto setting = engine::Resources::LoadSettings<PrivacyViewSetting::Setting>(PrivacyViewSetting::Setting::kPath);
    if (!setting) {
        engine::Log::Error(std::string("PrivacyPanel: no settings asset ") + PrivacyViewSetting::Setting::kPath);
        // Without the asset the partner texts keep what they had, and the cleared list hides the
        // link row below.
        realPrivacyArray.clear();
    } else {
        SetText(adParter_text, setting->PartnerNames(PrivacyViewSetting::SettingNodeType::Ad));
        SetText(analyParter_text, setting->PartnerNames(PrivacyViewSetting::SettingNodeType::Analysis));
        realPrivacyArray = setting->Links();
    }

    engine::GameObject* prefab = itemLinkPrefab.get();
    if (!prefab) return;
    engine::Transform* parent = prefab->transform()->parent();
    // With no links the loop doesn't run, so the template row must be hidden here or it would
    // stand there unfilled.
    prefab->SetActive(!realPrivacyArray.empty());
    for (size_t i = 0; i < realPrivacyArray.size(); ++i) {
        // The template serves as row 0 and only the others are copies: three links give the
        // template plus two copies, with indexes 0, 1 and 2. OnClickLinkItem uses that index to
        // find the link in realPrivacyArray.
        engine::GameObject* row = i == 0 ? prefab : engine::Instantiate(prefab, parent);
        if (auto* item = row->GetComponent<LinkItem>()) item->set_ItemIndex(static_cast<int32_t>(i));
        if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->set_text(realPrivacyArray[i]);
    }
}

void PrivacyPanel::Show() {
    gameObject()->SetActive(true);
    OnShow();
}

void PrivacyPanel::Hide() {
    gameObject()->SetActive(false);
    OnHide();
}

// Coming from the settings screen counts for one opening only: unless the flag is set again, the
// next Show starts from the normal pages.
void PrivacyPanel::OnHide() {
    if (SDKGlobalData* data = Data()) {
        data->set_IsAleadyPrivacyPanelShow(false);
        data->set_IsFromSetPanel(false);
    }
}

void PrivacyPanel::OnShow() {
    // Show can come before Start, so the texts and rows are filled here if they aren't yet.
    Prepare();
    SDKGlobalData* data = Data();
    if (!data) return;
    // The toggles are working copies, read again at each opening because an agreement may have
    // changed the stored values since.
    isAnaOk = data->IsAnalyticsAllow();
    isAdsOk = data->IsADAllow();
    RefreshToggles();
    data->set_IsAleadyPrivacyPanelShow(true);
    // All pages go off first, so whatever page the last closing left on can't show beside the new
    // one.
    for (int i = 0; i < kPageCount; ++i) SetPage(i, false);
    // Once the refusal banner was reached, the dialog reopens on page 4 without its background. If
    // the player came from the settings screen, OnClickFixSetting at once swaps that for page 2
    // with the background.
    if (data->IsArriveGDPRBanner()) {
        SetBackground(false);
        SetPage(4, true);
        if (data->IsFromSetPanel()) OnClickFixSetting();
        return;
    }
    if (data->IsFromSetPanel()) {
        OnClickFixSetting();
        return;
    }
    SetBackground(true);
    SetPage(0, true);
}

// Touches only pages 2 and 4, so pages 0, 1 and 3 must already be off when this is called; OnShow
// has just cleared them.
void PrivacyPanel::OnClickFixSetting() {
    SetPage(2, true);
    SetPage(4, false);
    SetBackground(true);
}

// More than a flag: the setter saves the record, passes consent to the ad adapter, starts the
// first ad load if needed and informs analytics. A first agreement also turns both permissions on.
void PrivacyPanel::Agree() {
    if (SDKGlobalData* data = Data()) data->set_IsAleadyAgree(true);
}

void PrivacyPanel::OnClickBtn(int btnIndex) {
    SDKGlobalData* data = Data();
    if (!data) return;
    // Read before the switch, which is right for buttons 7 and 8, as neither changes a toggle.
    const bool bothOn = isAnaOk && isAdsOk;
    switch (btnIndex) {
        case 1:
            Agree();
            SetPage(0, false);
            Hide();
            break;
        case 2:
            SetPage(0, false);
            SetPage(1, true);
            break;
        case 3:
            Agree();
            SetPage(1, false);
            Hide();
            break;
        case 4:
            SetPage(1, false);
            SetPage(2, true);
            break;
        case 5:
            // The choice is stored at once, but the ad and analytics helpers hear of it only when
            // set_IsAleadyAgree runs.
            isAnaOk = !isAnaOk;
            RefreshToggles();
            data->set_IsAnalyticsAllow(isAnaOk);
            break;
        case 6:
            isAdsOk = !isAdsOk;
            RefreshToggles();
            data->set_IsADAllow(isAdsOk);
            break;
        // Leaving the settings with anything off leads to the warning: analytics on and ads off
        // gives bothOn false, so page 3 opens instead of closing.
        case 7:
            SetPage(2, false);
            if (bothOn) {
                Agree();
                Hide();
            } else {
                SetPage(3, true);
            }
            break;
        case 8:
            SetPage(2, false);
            // With both on, the way out depends on how the player got here: from the settings
            // screen or after the banner the dialog agrees and closes, while in the first run it
            // goes back to page 1. With either off, page 3 opens.
            if (bothOn && (data->IsFromSetPanel() || data->IsArriveGDPRBanner())) {
                Agree();
                Hide();
            } else if (bothOn) {
                SetPage(1, true);
            } else {
                SetPage(3, true);
            }
            break;
        case 9:
            SetPage(3, false);
            SetPage(2, true);
            break;
        case 10:
            // A refusal stores agreed as false and leaves the two permissions as they are. The
            // dialog stays open on the banner.
            data->set_IsAleadyAgree(false);
            SetPage(3, false);
            SetPage(4, true);
            data->set_IsArriveGDPRBanner(true);
            SetBackground(false);
            // Hide isn't called on this path, so the flag that OnHide would clear is cleared by
            // hand.
            data->set_IsFromSetPanel(false);
            break;
        case 11:
            OnClickFixSetting();
            break;
        default:
            break;
    }
}

void PrivacyPanel::OnClickLinkItem(LinkItem* item) {
    if (!item) return;
    const int index = item->ItemIndex();
    // The index is a plain settable field, so it is checked against the list: with three links, 3
    // and -1 both stop here.
    if (index < 0 || index >= static_cast<int>(realPrivacyArray.size())) return;
    sdk::UrlOpener::Get().Open(realPrivacyArray[static_cast<size_t>(index)]);
}

// Registered under the name OnClickLinkItem, for callers that hold only an engine object. Another
// type casts to null, which OnClickLinkItem ignores.
void PrivacyPanel::OnClickLinkItemObject(engine::Object* item) {
    OnClickLinkItem(dynamic_cast<LinkItem*>(item));
}

// Searches from the last page down, so if pages 2 and 4 are both on the answer is 4. A hidden
// dialog gives -1 whatever its pages say.
int PrivacyPanel::CurrentPage() const {
    if (!gameObject()->activeSelf()) return -1;
    for (int i = kPageCount - 1; i >= 0; --i)
        if (i < static_cast<int>(allPanelTransList.size()))
            if (engine::GameObject* page = allPanelTransList[static_cast<size_t>(i)].get(); page && page->activeSelf())
                return i;
    return -1;
}

void PrivacyPanel::SetPage(int index, bool on) {
    // The scene may wire fewer than five pages; with four in the list, page 4 is passed over.
    if (index < 0 || index >= static_cast<int>(allPanelTransList.size())) return;
    if (engine::GameObject* page = allPanelTransList[static_cast<size_t>(index)].get()) page->SetActive(on);
}

void PrivacyPanel::SetBackground(bool on) {
    if (engine::GameObject* bg = bg_trans.get()) bg->SetActive(on);
}

void PrivacyPanel::RefreshToggle(engine::GameObject* toggle, bool allowed) {
    if (!toggle) return;
    // Allowed means an opaque image with its first child hidden; refused means a fully transparent
    // image with that child shown.
    if (auto* image = toggle->GetComponent<engine::Image>()) image->set_color({1, 1, 1, allowed ? 1.0f : 0.0f});
    if (toggle->transform()->childCount() > 0)
        if (engine::Transform* child = toggle->transform()->GetChild(0)) child->gameObject()->SetActive(!allowed);
}

void PrivacyPanel::RefreshToggles() {
    RefreshToggle(analyBtnTrans.get(), isAnaOk);
    RefreshToggle(adsBtnTrans.get(), isAdsOk);
}

}  // namespace game
