// game/services/SimulatedAdView.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The desktop's picture of a simulated ad: a screen-space canvas above every window and
/// the touch cover, a dark full-screen panel that swallows every press below it, the ad's
/// label, the seconds left, and a "Close" button that appears once the countdown ends and
/// presses the network's close. Built when an ad opens and destroyed when it is hidden.
class SimulatedAdView : public sdk::SimulatedAdScreen {
public:
    /// Above the windows (0), the toasts (100), the boot error (20000) and the touch cover (30000).
    static constexpr int kSortingOrder = 32000;

    /// The network owns the view (SetScreen); the view only calls back into it.
    explicit SimulatedAdView(sdk::SimulatedAdNetwork& network) : network_(network) {}
    ~SimulatedAdView() override;

    /// Gives `network` a view unless it already draws through one.
    static void InstallOn(sdk::SimulatedAdNetwork& network);

    void Open(const std::string& label) override;
    void SetCountdown(double secondsLeft, bool closable) override;
    void Close() override;

    // --- Inspection, for tests ---
    bool isOpen() const { return root_.get() != nullptr; }
    engine::GameObject* root() const { return root_.get(); }
    engine::Text* label() const { return label_.get(); }
    engine::Text* countdown() const { return countdown_.get(); }
    engine::Button* closeButton() const { return close_.get(); }

private:
    void Build();

    sdk::SimulatedAdNetwork& network_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    int shownSeconds_ = -1;  ///< The whole seconds on the countdown text; -1 before the first.
};

}  // namespace game
