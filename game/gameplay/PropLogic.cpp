/*
 * Registers the prop effect base, whose Init links it to its manager.
 */
#include "game/gameplay/PropLogic.h"

#include "game/gameplay/PropManager.h"

namespace game {

GP_REGISTER(PropLogic, "PropLogic", "PropLogic") {
    t.Field("manager", &PropLogic::manager);
}

void PropLogic::Init(PropManager& owner) {
    manager = &owner;
}

}  // namespace game
