// game/services/PrivacyPanel.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class LinkItem;
class SDKGlobalData;

/// The consent dialog: five pages (0 request, 1 explanation, 2 settings with the analytics
/// and ads toggles, partner lists and privacy links, 3 warning, 4 the closing banner after a
/// refusal, shown without the background). Its buttons call OnClickBtn with their number.
class PrivacyPanel : public engine::Component {
    GP_OBJECT(PrivacyPanel, engine::Component)

public:
    static constexpr int kPageCount = 5;

    engine::Ref<engine::GameObject> bg_trans;
    std::vector<engine::Ref<engine::GameObject>> allPanelTransList;
    engine::Ref<engine::Text> text__tittle_1;
    engine::Ref<engine::Text> text__main_1;
    engine::Ref<engine::Text> text__tittle_2;
    engine::Ref<engine::Text> text__tittle_4;
    std::vector<std::string> privacyLinkArray;  ///< nothing reads it
    std::vector<std::string> adPartner;         ///< nothing reads it
    engine::Ref<engine::Text> adParter_text;
    engine::Ref<engine::Text> analyParter_text;
    engine::Ref<engine::GameObject> itemLinkPrefab;
    engine::Ref<engine::GameObject> analyBtnTrans;
    engine::Ref<engine::GameObject> adsBtnTrans;
    bool isAnaOk = true;
    bool isAdsOk = true;
    std::vector<std::string> realPrivacyArray;
    engine::Ref<SDKGlobalData> gameDataInstance;

    /// Fills the texts, partner lists and link rows once (before the dialog's first frame).
    void Start() override { Prepare(); }
    void Prepare();

    void Show();
    void Hide();
    void OnHide();
    void OnShow();
    /// The settings page, with the background.
    void OnClickFixSetting();
    void OnClickBtn(int btnIndex);
    /// Opens the row's link; a row outside the list does nothing.
    void OnClickLinkItem(LinkItem* item);
    void OnClickLinkItemObject(engine::Object* item);

    /// The page now shown (-1 when none).
    int CurrentPage() const;

private:
    void SetPage(int index, bool on);
    void SetBackground(bool on);
    void RefreshToggle(engine::GameObject* toggle, bool allowed);
    void RefreshToggles();
    void Agree();
    SDKGlobalData* Data() const;
    bool started_ = false;
};

}  // namespace game
