/*
 * Registers the parking marker and exposes its flag to templates.
 */
#include "game/gameplay/PoolNode_Parking.h"

namespace game {

GP_REGISTER(PoolNode_Parking, "PoolNode_Parking", "PoolNode_Parking") {
    t.Field("ParkingFlag", &PoolNode_Parking::ParkingFlag);
}

}  // namespace game
