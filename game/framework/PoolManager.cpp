/*
 * Registers PoolManager with the engine's type system, listing no fields.
 */
#include "game/framework/PoolManager.h"

namespace game {

GP_REGISTER(PoolManager, "PoolManager", "VxFramework.Core.PoolManager") {}

}  // namespace game
