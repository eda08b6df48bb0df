// game/services/SimulatedStoreView.cpp
#include "game/services/SimulatedStoreView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/services/SimulatedOverlay.h"

namespace game {

namespace {
const engine::Color kDim{0, 0, 0, 0.4f};
const engine::Color kSheet{0.96f, 0.96f, 0.97f, 1};
const engine::Color kBand{0.17f, 0.18f, 0.28f, 1};  // the loading screen's night blue
const engine::Color kInk{0.11f, 0.12f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kConfirm{0.13f, 0.62f, 0.32f, 1};  // green: go
const engine::Color kCancel{0.55f, 0.6f, 0.68f, 1};    // blue-grey: neutral
constexpr float kSheetHeight = 900;

using Overlay = SimulatedOverlay;

/// A label hanging from the top of its parent at `pos`.
engine::Text* Label(engine::Transform* parent, const char* name, float fontSize, engine::Vector2 pos,
                    engine::Vector2 size, engine::Color color) {
    return Overlay::Label(parent, name, fontSize, color, {0.5f, 1}, {0.5f, 1}, pos, size, {0.5f, 1});
}

engine::Button* MakeButton(engine::Transform* parent, const char* name, const char* label, engine::Color color,
                           engine::Vector2 pos, std::function<void()> press) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Overlay::Place(go, {0.5f, 0}, {0.5f, 0}, pos, {420, 160}, {0.5f, 0});
    go->AddComponent<engine::Image>()->set_color(color);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(press));
    Overlay::Label(go->transform(), "Text", 64, kWhite, {0, 0}, {1, 1}, {0, 0}, {0, 0})->set_text(label);
    return button;
}
}  // namespace

SimulatedStoreView::~SimulatedStoreView() { Close(); }

void SimulatedStoreView::InstallOn(sdk::SimulatedStore& store) {
    if (!store.sheet()) store.SetSheet(std::make_unique<SimulatedStoreView>(store));
}

void SimulatedStoreView::Build() {
    engine::GameObject* root = Overlay::MakeCanvas("SimulatedStore", kSortingOrder);

    // The dim is a raycast target over the whole screen: presses meant for the game under
    // the sheet land on it and go nowhere.
    engine::GameObject* dim = engine::GameObject::Create("Dim", root->transform());
    Overlay::Place(dim, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim->AddComponent<engine::Image>()->set_color(kDim);

    engine::GameObject* sheet = engine::GameObject::Create("Sheet", root->transform());
    sheet_ = Overlay::Place(sheet, {0, 0}, {1, 0}, {0, -kSheetHeight}, {0, kSheetHeight}, {0.5f, 0});
    sheet->AddComponent<engine::Image>()->set_color(kSheet);

    engine::GameObject* band = engine::GameObject::Create("Band", sheet->transform());
    Overlay::Place(band, {0, 1}, {1, 1}, {0, 0}, {0, 150}, {0.5f, 1});
    band->AddComponent<engine::Image>()->set_color(kBand);
    Label(band->transform(), "Title", 64, {0, 0}, {1000, 150}, kWhite)->set_text("Simulated store");

    Label(sheet->transform(), "Note", 40, {0, -170}, {960, 60}, kInk)->set_text("No money is charged on this computer");
    product_ = Label(sheet->transform(), "Product", 48, {0, -250}, {960, 120}, kInk);
    price_ = Label(sheet->transform(), "Price", 110, {0, -390}, {960, 150}, kInk);

    confirm_ = MakeButton(sheet->transform(), "Btn_Confirm", "Buy", kConfirm, {230, 110}, [this] { store_.PressConfirm(); });
    cancel_ = MakeButton(sheet->transform(), "Btn_Cancel", "Cancel", kCancel, {-230, 110}, [this] { store_.PressCancel(); });
    root_ = root;
}

void SimulatedStoreView::Open(const sdk::SimulatedStore::Request& request) {
    if (!root_) Build();
    product_->set_text(request.productId);
    price_->set_text(request.price.empty() ? "---" : request.price);
    // The sheet rises from below the screen, whatever the game's time scale.
    engine::RectTransform* sheet = sheet_.get();
    sheet->set_anchoredPosition({0, -kSheetHeight});
    TransformExtensionMethods::DOAnchoredMove(sheet, {0, 0}, kRiseSeconds).SetEase(engine::Ease::OutCubic).SetUpdate(true);
}

void SimulatedStoreView::Close() {
    engine::GameObject* root = root_.get();
    if (!root) return;
    // Hidden at once (no more presses reach it), freed at the end of the frame: Close runs
    // inside the button's own click.
    root->SetActive(false);
    engine::Destroy(root);
    root_ = nullptr;
}

}  // namespace game
