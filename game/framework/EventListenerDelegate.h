// game/framework/EventListenerDelegate.h
#pragma once
#include "game/foundation/Delegate.h"
#include "game/framework/NotifyEvent.h"

namespace game {

/// A bus listener: `{this, &Lobby::OnGameCmd}` or a free function taking the event.
using EventListenerDelegate = Delegate<void(NotifyEvent&)>;

}  // namespace game
