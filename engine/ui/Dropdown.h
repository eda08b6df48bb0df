// engine/ui/Dropdown.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIValueEvent.h"

namespace engine {

class Sprite;
class Text;
class Toggle;

/// A choice among options. A click opens a list with one item per option (the chosen one
/// on) over a full-screen blocker; picking an item sets the value and closes the list, and
/// a press on the blocker closes it unchanged. Items are copies of `itemTemplate` (an
/// inactive object with a Toggle) when set, otherwise plain rows `itemHeight` tall.
/// `captionText` shows the chosen option's text; each item shows its option's text in its
/// copy of `itemText` (a Text inside the template), or in a label of its own on a plain row.
class Dropdown : public Selectable, public IPointerClickHandler {
    GP_OBJECT(Dropdown, Selectable)

public:
    struct OptionData {
        GP_RECORD(OptionData)
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<GameObject> itemTemplate;
    float itemHeight = 40.0f;
    /// Shows the chosen option's text ("" with no options); null: no caption.
    Ref<Text> captionText;
    /// The item label inside itemTemplate; each item's copy of it gets the option's text.
    Ref<Text> itemText;
    UIValueEvent<int> onValueChanged;

    /// The chosen option's index; 0 with no options.
    int value() const;
    /// Clamped to the options; listeners hear it when it changed.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option in captionText; subclasses may show more (its image).
    virtual void RefreshShownValue();

    void Show();
    void Hide();
    bool isShown() const { return static_cast<bool>(list_); }
    /// The open list's items, in option order (empty when closed).
    const std::vector<Ref<Toggle>>& items() const { return items_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

protected:
    /// Fills a new item for an option after its label is set (subclasses set its image).
    virtual void SetupItem(GameObject* item, const OptionData& option, int index);

private:
    void Set(int v, bool notify);
    GameObject* MakeItem(Transform* parent, int index);
    /// The item's label: its copy of itemText, or a plain row's own label; null when none.
    Text* ItemLabel(GameObject* item) const;

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
