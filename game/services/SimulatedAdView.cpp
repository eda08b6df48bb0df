// game/services/SimulatedAdView.cpp
#include "game/services/SimulatedAdView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/SimulatedOverlay.h"

namespace game {

namespace {
const engine::Color kPanel{0.06f, 0.06f, 0.08f, 1};
const engine::Color kInk{1, 1, 1, 1};
const engine::Color kButton{0.85f, 0.85f, 0.88f, 1};
const engine::Color kButtonInk{0.06f, 0.06f, 0.08f, 1};

using Overlay = SimulatedOverlay;

/// A label stretched over a band of the screen (anchors `min` to `max`), 40 px in from the sides.
engine::Text* Label(engine::Transform* parent, const char* name, float fontSize, engine::Vector2 min,
                    engine::Vector2 max, engine::Color color) {
    return Overlay::Label(parent, name, fontSize, color, min, max, {0, 0}, {-80, 0});
}
}  // namespace

SimulatedAdView::~SimulatedAdView() {
    Close();
}

void SimulatedAdView::InstallOn(sdk::SimulatedAdNetwork& network) {
    if (!network.screen()) network.SetScreen(std::make_unique<SimulatedAdView>(network));
}

void SimulatedAdView::Build() {
    engine::GameObject* root = Overlay::MakeCanvas("SimulatedAd", kSortingOrder);

    // The panel is a raycast target over the whole screen: presses meant for the game
    // under the ad land on it and go nowhere.
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    Overlay::Place(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->AddComponent<engine::Image>()->set_color(kPanel);

    label_ = Label(root->transform(), "Label", 64, {0, 0.55f}, {1, 0.72f}, kInk);
    countdown_ = Label(root->transform(), "Countdown", 120, {0, 0.38f}, {1, 0.52f}, kInk);

    engine::GameObject* close = engine::GameObject::Create("Btn_Close", root->transform());
    Overlay::Place(close, {1, 1}, {1, 1}, {-40, -40}, {260, 130}, {1, 1});
    close->AddComponent<engine::Image>()->set_color(kButton);
    auto* button = close->AddComponent<engine::Button>();
    button->onClick.AddListener([this] { network_.PressClose(); });
    Label(close->transform(), "Text", 56, {0, 0}, {1, 1}, kButtonInk)->set_text("Close");
    close_ = button;
    root_ = root;
}

void SimulatedAdView::Open(const std::string& label) {
    if (!root_) Build();
    label_->set_text(label);
    shownSeconds_ = -1;
    SetCountdown(network_.ShowSecondsLeft(), false);
}

void SimulatedAdView::SetCountdown(double secondsLeft, bool closable) {
    if (!root_) return;
    // Whole seconds, rounded up, so "1" stays until the button appears; the text is only
    // rebuilt when the number changes.
    const int seconds = closable ? 0 : static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        countdown_->set_text(std::to_string(seconds));
    }
    engine::GameObject* close = close_->gameObject();
    if (close->activeSelf() != closable) close->SetActive(closable);
    if (close_->interactable() != closable) close_->set_interactable(closable);
}

void SimulatedAdView::Close() {
    engine::GameObject* root = root_.get();
    if (!root) return;
    // Hidden at once (no more presses reach it), freed at the end of the frame: Close may
    // run inside the button's own click.
    root->SetActive(false);
    engine::Destroy(root);
    root_ = nullptr;
    shownSeconds_ = -1;
}

}  // namespace game
