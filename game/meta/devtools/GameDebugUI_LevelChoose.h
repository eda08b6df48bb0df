// game/meta/devtools/GameDebugUI_LevelChoose.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Dropdown;
class Text;
}  // namespace engine

namespace game {

/// The cheat panel's level keypad: twelve buttons type a level number, a drop-down picks the
/// level type, and enter jumps there (the board resets on the new level).
class GameDebugUI_LevelChoose : public engine::Component {
    GP_OBJECT(GameDebugUI_LevelChoose, engine::Component)

public:
    /// The keys' ids in the order of the buttons under ButtonRoot.
    static constexpr int kKeyIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -2};
    static constexpr int kClear = -1;
    static constexpr int kBack = -2;

    engine::Ref<engine::Dropdown> levelType;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> ButtonRoot;

    /// Lists the level types, labels and wires the keys, clears the text.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    /// kBack removes the last character, kClear empties the text, a digit is appended.
    void InputNumber(int v);
    void OnBack() { InputNumber(kBack); }
    void OnClear() { InputNumber(kClear); }
    /// The typed number becomes the normal level index (saved) and the chosen type the
    /// current one; the board resets, the keypad and the panel hide and the menu slides away.
    /// Text that is no whole number logs the error and changes nothing.
    void OnEnter();
    /// "Back", "Clear" or the digit.
    static std::string GetNumberText(int v);

    const std::string& text() const { return text_; }

private:
    void ShowText();
    std::string text_;
};

}  // namespace game
