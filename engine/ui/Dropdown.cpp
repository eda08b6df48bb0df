// engine/ui/Dropdown.cpp
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Shows the chosen option in a caption and opens a list of toggles to pick another. Show builds
// two temporary objects, a blocker over the whole canvas and the list with one item per option; a
// click on either ends in Hide, which destroys both. Content fills the stored value directly, so
// it may be out of range, and value() clamps it on reading. The callbacks hold a Ref to the
// dropdown and test it before use.
GP_REGISTER(Dropdown::OptionData, "OptionData", "Engine.UI.Dropdown.OptionData") {
    t.Field("text", &Dropdown::OptionData::text);
    t.Field("image", &Dropdown::OptionData::image);
}

GP_REGISTER(Dropdown, "Dropdown", "Engine.UI.Dropdown") {
    t.Field("options", &Dropdown::options);
    t.Field("itemTemplate", &Dropdown::itemTemplate);
    t.Field("itemHeight", &Dropdown::itemHeight);
    t.Field("captionText", &Dropdown::captionText);
    t.Field("itemText", &Dropdown::itemText);
    t.Field("value", &Dropdown::value_);
    t.Field("onValueChanged", &Dropdown::onValueChanged);
}

int Dropdown::value() const {
    if (options.empty()) return 0;
    return std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    // Runs after the caption is updated, so listeners already see the new text.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Resets the value without invoking onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->set_text(options.empty() ? std::string() : options[static_cast<size_t>(value())].text);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    if (isShown())
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();  // a template sets the options and the value without the setters
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

GameObject* Dropdown::MakeItem(Transform* parent, int index) {
    GameObject* item = nullptr;
    if (GameObject* tpl = itemTemplate.get()) {
        item = Instantiate(tpl, parent, false);
        // An inactive template would otherwise yield an inactive copy.
        item->SetActive(true);
    } else {
        item = GameObject::Create("Item", parent);
        item->AddComponent<RectTransform>();
        item->AddComponent<Image>();
        item->AddComponent<Toggle>();
        auto* label = GameObject::Create("Item Label", item->transform());
        label->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
        label->AddComponent<Text>()->set_alignment(TextAlignment::MiddleLeft);
    }
    item->set_name("Item " + std::to_string(index) + ": " + options[static_cast<size_t>(index)].text);
    auto* rt = item->GetComponent<RectTransform>();
    // Anchored to the list's top edge over its full width: at height 40, item 2 starts 80 below
    // the top.
    if (rt) rt->Set({0, 1}, {1, 1}, {0, -itemHeight * static_cast<float>(index)}, {0, itemHeight}, {0.5f, 1});
    return item;
}

Text* Dropdown::ItemLabel(GameObject* item) const {
    GameObject* tpl = itemTemplate.get();
    if (!tpl) return item->GetComponentInChildren<Text>();
    // The copy mirrors the template, so the label sits at the same child indices.
    Text* label = itemText.get();
    if (!label) return nullptr;
    std::vector<int> indices;
    Transform* t = label->transform();
    // Records the way up from the label, nearest index first; a label on the template itself
    // records nothing, and the copy's own object is then used.
    for (; t && t != tpl->transform(); t = t->parent()) indices.push_back(t->GetSiblingIndex());
    if (!t) return nullptr;  // itemText lies outside the template
    Transform* copy = item->transform();
    // Replayed backwards to go down: recorded indices 0, 1 mean child 1 of the copy, then its
    // child 0.
    for (auto it = indices.rbegin(); it != indices.rend() && copy; ++it)
        copy = *it < copy->childCount() ? copy->GetChild(*it) : nullptr;
    return copy ? copy->gameObject()->GetComponent<Text>() : nullptr;
}

// Does nothing here; Show calls it for each item after setting the label text, so an
// implementation can replace that text.
void Dropdown::SetupItem(GameObject*, const OptionData&, int) {}

void Dropdown::Show() {
    if (isShown() || options.empty() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root) return;

    // The blocker covers the screen under the list; a press on it closes the list.
    GameObject* blocker = GameObject::Create("Blocker", root->transform());
    blocker->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    // Fully transparent, so the image gives the button something to press without being seen.
    blocker->AddComponent<Image>()->set_color(Color(0, 0, 0, 0));
    auto* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    Ref<Dropdown> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    // The list hangs below the dropdown, then moves under the root canvas (keeping its
    // place on screen) so it draws over everything else.
    int n = static_cast<int>(options.size());
    GameObject* list = GameObject::Create("Dropdown List", transform());
    // Anchors on the bottom edge with the pivot at the top make the list hang down; five items of
    // height 40 make it 200 high.
    list->AddComponent<RectTransform>()->Set({0, 0}, {1, 0}, {0, 0}, {0, itemHeight * static_cast<float>(n)},
                                             {0.5f, 1});
    list->AddComponent<Image>();
    list_ = list;
    items_.clear();
    for (int i = 0; i < n; ++i) {
        GameObject* item = MakeItem(list->transform(), i);
        auto* toggle = item->GetComponent<Toggle>();
        if (!toggle) toggle = item->AddComponent<Toggle>();
        // Set silently and before the listener is added, or ticking the current item would pick it
        // and close the list.
        toggle->SetIsOnWithoutNotify(i == value());
        // Ignores the toggle's new state, so clicking the current item, which unticks it, still
        // closes the list.
        toggle->onValueChanged.AddListener([self, i](const bool&) {
            if (!self) return;
            self->set_value(i);
            self->Hide();
        });
        if (Text* label = ItemLabel(item)) label->set_text(options[static_cast<size_t>(i)].text);
        SetupItem(item, options[static_cast<size_t>(i)], i);
        items_.emplace_back(toggle);
    }
    // Left until last, because the list's anchors above are meant relative to the dropdown as its
    // parent.
    list->transform()->SetParent(root->transform(), true);
}

// Also works when nothing is shown, as OnDisable calls it regardless; clearing the refs keeps a
// second call from destroying the same objects again.
void Dropdown::Hide() {
    items_.clear();
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
