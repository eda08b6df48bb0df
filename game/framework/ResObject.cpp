/*
 * Turns a loader bus message back into a ResObject by the carried object's run-time type; anything
 * else gives a null one.
 */
#include "game/framework/ResObject.h"

#include "game/framework/NotifyEvent.h"

namespace game {

ResObject ResObject::FromMessage(const NotifyEvent& event) {
    engine::Object* object = event.GameObj.get();
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return ResObject(go);
    if (auto* carried = dynamic_cast<ResAssetMessage*>(object)) return ResObject(carried->asset);
    return {};
}

}  // namespace game
