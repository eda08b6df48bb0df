// game/framework/AudioKit.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FrameworkKit.h"

namespace game {

/// Makes the sound player and releases its finished sounds every frame.
class AudioKit : public FrameworkKit {
public:
    engine::Ref<AudioManager> manager;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
