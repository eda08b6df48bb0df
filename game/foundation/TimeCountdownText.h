// game/foundation/TimeCountdownText.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/TimerCountdownNode.h"

namespace engine {
class Text;
}

namespace game {

class TimerCountdown;

/// A label that shows one persistent countdown as minutes and seconds ("04:59"; whole hours
/// are dropped, so it suits countdowns under an hour) and `defaultContent` while that
/// countdown is not running. It finds its countdown and starts listening before its first
/// frame, and follows the ticker's begin, step and end notices for its key from then on.
class TimeCountdownText : public engine::Component {
    GP_OBJECT(TimeCountdownText, engine::Component)

public:
    /// Where the label writes; null at start: the Text on its own object.
    engine::Ref<engine::Text> content;
    TCDItem item = TCDItem::Power;
    /// Optional suffix: the key becomes "<item>_<tailKey>".
    std::string tailKey;
    /// Shown while the countdown is not running.
    std::string defaultContent;

    /// The key worked out at start; empty before.
    const std::string& TimerKey() const { return key_; }

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Show(const std::string& s);
    void ShowNode(const TimerCountdownNode& node);

    std::string key_;
    engine::Ref<TimerCountdown> ticker_;  ///< The ticker it listens to.
    int beginId_ = 0, stepId_ = 0, endId_ = 0;
};

}  // namespace game
