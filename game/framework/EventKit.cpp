/*
 * Requests the message bus during kit set-up, which creates it then.
 */
#include "game/framework/EventKit.h"

#include "game/framework/NotifacitionManager.h"

namespace game {

void EventKit::OnInit() {
    NotifacitionManager::getInstance();
}

}  // namespace game
