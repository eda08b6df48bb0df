/*
 * Turns key presses into a level jump. Awake gives the buttons under ButtonRoot their ids and
 * listeners, InputNumber edits text_ by id, and ShowText copies the result to the label after each
 * edit. OnEnter parses text_, stores the level, sends the reset and then closes the overlay. Since
 * InputNumber appends nothing but digits, OnEnter can reject text_ only for being empty or too
 * large for an int.
 */
#include "game/meta/devtools/GameDebugUI_LevelChoose.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/data/LevelSetting.h"
#include "game/data/LevelType.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/StringDefine.h"
#include "game/meta/devtools/GameDebug.h"

namespace game {

GP_REGISTER(GameDebugUI_LevelChoose, "GameDebugUI_LevelChoose", "GameDebugUI_LevelChoose") {
    t.Field("levelType", &GameDebugUI_LevelChoose::levelType)
        .Field("levelText", &GameDebugUI_LevelChoose::levelText)
        .Field("ButtonRoot", &GameDebugUI_LevelChoose::ButtonRoot)
        .Method("InputNumber", &GameDebugUI_LevelChoose::InputNumber)
        .Method("OnBack", &GameDebugUI_LevelChoose::OnBack)
        .Method("OnClear", &GameDebugUI_LevelChoose::OnClear)
        .Method("OnEnter", &GameDebugUI_LevelChoose::OnEnter);
}

void GameDebugUI_LevelChoose::Awake() {
    if (engine::Dropdown* types = levelType.get()) {
        types->ClearOptions();
        std::vector<std::string> names;
        // Names are added in enum order from 0, so an option's index equals its LevelType value;
        // OnEnter relies on this when it casts the index back.
        for (int i = 0; i < kLevelTypeCount; ++i) names.emplace_back(LevelTypeName(static_cast<LevelType>(i)));
        types->AddOptions(names);
    }
    if (engine::GameObject* root = ButtonRoot.get()) {
        engine::Ref<GameDebugUI_LevelChoose> self(this);
        size_t key = 0;
        // The key counter moves on only for children that have a Button, so other children don't
        // shift the ids. The tenth button clears, the eleventh types 0, the twelfth goes back, and
        // further buttons stay unwired.
        for (int i = 0; i < root->transform()->childCount() && key < std::size(kKeyIds); ++i) {
            engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
            auto* button = child->GetComponent<engine::Button>();
            if (!button) continue;
            const int id = kKeyIds[key++];
            if (auto* label = child->GetComponentInChildren<engine::Text>(true)) label->set_text(GetNumberText(id));
            // The id is captured by value because each key needs its own, and the keypad is looked
            // up again at click time so that a press after it is gone does nothing.
            button->onClick.AddListener([self, id] {
                if (GameDebugUI_LevelChoose* keypad = self.get()) keypad->InputNumber(id);
            });
        }
    }
    text_.clear();
    ShowText();
}

void GameDebugUI_LevelChoose::InputNumber(int v) {
    if (v == kBack) {
        if (!text_.empty()) text_.pop_back();
    } else if (v == kClear) {
        text_.clear();
    } else if (v >= 0 && v <= 9) {
        // The range check above keeps this to a single character: 7 becomes '7'. Leading zeros are
        // kept in the text, and "007" later parses as 7.
        text_ += static_cast<char>('0' + v);
    }
    ShowText();
}

void GameDebugUI_LevelChoose::OnEnter() {
    int number = 0;
    const char* end = text_.data() + text_.size();
    // Parsing must consume the whole text, hence the comparison with end. "99999999999" doesn't
    // fit an int and gives result_out_of_range; the method then returns before any setting is
    // touched.
    const auto [at, error] = std::from_chars(text_.data(), end, number);
    if (text_.empty() || error != std::errc() || at != end) {
        VxDebug::Error("GameDebugUI_LevelChoose: \"" + text_ + "\" is not a level number (" +
                       (error == std::errc::result_out_of_range ? "out of range" : "not an integer") + ")");
        return;
    }
    LevelSetting* levels = LevelSetting::GetInstance();
    if (!levels) return;
    const engine::Dropdown* types = levelType.get();
    const int chosen = types ? types->value() : 0;
    // A missing drop-down counts as 0, and an index that is no level type falls back to Normal.
    levels->type = IsLevelType(static_cast<LevelType>(chosen)) ? static_cast<LevelType>(chosen) : LevelType::Normal;
    // The typed number is the normal index whatever type was chosen.
    levels->SetLevelId(LevelType::Normal, number, true);
    PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Reset);
    gameObject()->SetActive(false);
    // The panel is expected two levels up; each step is checked, so a keypad nearer the root hides
    // only itself.
    if (engine::Transform* parent = transform()->parent())
        if (engine::Transform* grandparent = parent->parent()) grandparent->gameObject()->SetActive(false);
    if (GameDebug* overlay = gameObject()->GetComponentInParent<GameDebug>()) overlay->ToggleMenu();
}

std::string GameDebugUI_LevelChoose::GetNumberText(int v) {
    // The two special ids are tested first, since they are negative and would otherwise be printed
    // as numbers.
    if (v == kBack) return "Back";
    if (v == kClear) return "Clear";
    return std::to_string(v);
}

void GameDebugUI_LevelChoose::ShowText() {
    if (engine::Text* label = levelText.get()) label->set_text(text_);
}

}  // namespace game
