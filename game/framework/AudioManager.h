// game/framework/AudioManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The sound player.
/// The framework main object finds or makes it among its children and ticks it every frame.
class AudioManager : public engine::Component {
    GP_OBJECT(AudioManager, engine::Component)

public:
    static inline engine::Ref<AudioManager> instance;
    /// Called once by the audio kit after the manager is found or made.
    void Init() {}
    /// Per-frame release of finished sound nodes; `dt` is the unscaled frame time.
    void Logic(float /*dt*/) {}
};

}  // namespace game
