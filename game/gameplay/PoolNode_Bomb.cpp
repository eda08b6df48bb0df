/*
 * Runs a bomb's countdown from its level record to the explosion. ResetStatus arms it, OnMove
 * takes one off per move, and Hide stops the count until the next reset.
 */
#include "game/gameplay/PoolNode_Bomb.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SoundHelper.h"
#include "game/gameplay/GameEffectAsset.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TakePiece.h"

namespace game {

GP_REGISTER(PoolNode_Bomb, "PoolNode_Bomb", "PoolNode_Bomb") {
    t.Field("Text_Count", &PoolNode_Bomb::Text_Count);
}

void PoolNode_Bomb::set_Count(int value) {
    if (value == _Count) return;
    _Count = value;
    if (Text_Count) Text_Count->set_text(std::to_string(value));
}

void PoolNode_Bomb::ResetStatus(GameManager& board) {
    // Undoes Hide, which shrinks the node to zero scale.
    transform()->set_localScale(recordScale);
    IsLive = true;
    const auto* level = board.levelData.get();
    int times = 0;
    // An Id without a record leaves the count at 0, so the first move sets the bomb off.
    if (level && Id >= 0 && static_cast<size_t>(Id) < level->bombs.size())
        times = level->bombs[static_cast<size_t>(Id)].BombTimes;
    _Count = times - 1;  // always write the text on a reset
    set_Count(times);
}

void PoolNode_Bomb::Hide() {
    if (!IsLive) return;
    IsLive = false;
    transform()->set_localScale(engine::Vector3::Zero());
}

void PoolNode_Bomb::OnMove(GameManager& /*board*/) {
    if (!IsLive) return;
    set_Count(_Count - 1);
    // A count of 0 still survives: with BombTimes 3, three moves show 2, 1, 0 and the fourth sets
    // it off.
    if (_Count >= 0) return;
    if (auto* fx = TakePiece<PoolNode>(GameEffectAsset::Game_BombExplode)) fx->transform()->set_position(transform()->position());
    if (auto* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::game_bomb);
    PellNotifyMsgHelper::Send_GameCmd_Over("Bomb");
}

}  // namespace game
