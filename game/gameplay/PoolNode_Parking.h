// game/gameplay/PoolNode_Parking.h
#pragma once
#include "engine/core/GameObject.h"
#include "game/framework/PoolNode.h"

namespace game {

/// The marker of a parking site; its flag stands while the site waits for its own car.
class PoolNode_Parking : public PoolNode {
    GP_OBJECT(PoolNode_Parking, PoolNode)

public:
    engine::Ref<engine::GameObject> ParkingFlag;

    PoolNode_Parking() { live = 0; }
    bool IsParking() const { return ParkingFlag && ParkingFlag->activeSelf(); }
    void set_IsParking(bool shown) {
        if (ParkingFlag && ParkingFlag->activeSelf() != shown) ParkingFlag->SetActive(shown);
    }
};

}  // namespace game
