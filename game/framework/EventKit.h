// game/framework/EventKit.h
#pragma once
#include "game/framework/FrameworkKit.h"

namespace game {

/// Makes the message bus; nothing per frame.
class EventKit : public FrameworkKit {
public:
    void OnInit() override;
    void OnUpdate(float /*deltaTime*/) override {}
};

}  // namespace game
