// game/services/SimulatedStoreView.h
#pragma once
#include "engine/core/Ref.h"
#include "sdk/store/SimulatedStore.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The desktop's picture of the simulated store's confirm sheet: a screen-space canvas
/// above every window and the touch cover, a dimmed full-screen panel that swallows every
/// press below it, and a sheet rising from the bottom, plainly labelled "Simulated store",
/// with the product, its price, a "Buy" button (the store's confirm) and a "Cancel"
/// button. Built when the store asks and destroyed when the sheet closes.
class SimulatedStoreView : public sdk::SimulatedStoreSheet {
public:
    /// Above the windows, the toasts and the touch cover (30000), below a simulated ad (32000).
    static constexpr int kSortingOrder = 31000;
    /// Seconds the sheet takes to rise, in unscaled time.
    static constexpr float kRiseSeconds = 0.3f;

    explicit SimulatedStoreView(sdk::SimulatedStore& store) : store_(store) {}
    ~SimulatedStoreView() override;

    /// Gives the store a view unless it already draws through one.
    static void InstallOn(sdk::SimulatedStore& store);

    void Open(const sdk::SimulatedStore::Request& request) override;
    void Close() override;

    // --- Inspection, for tests ---
    bool isOpen() const { return root_.get() != nullptr; }
    engine::GameObject* root() const { return root_.get(); }
    engine::Text* product() const { return product_.get(); }
    engine::Text* price() const { return price_.get(); }
    engine::Button* confirmButton() const { return confirm_.get(); }
    engine::Button* cancelButton() const { return cancel_.get(); }

private:
    void Build();

    sdk::SimulatedStore& store_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::RectTransform> sheet_;
    engine::Ref<engine::Text> product_;
    engine::Ref<engine::Text> price_;
    engine::Ref<engine::Button> confirm_;
    engine::Ref<engine::Button> cancel_;
};

}  // namespace game
