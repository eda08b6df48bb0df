// game/gameplay/TakePiece.h
#pragma once
#include <string_view>

#include "game/framework/PoolManager.h"

namespace game {

/// A free piece of the board from the pools, or null: an empty (or missing) pool never
/// breaks the board, the piece is simply left out. The boot pools the board's pieces and car
/// models in the group kept across scenes; the level scene pools its effects in its own, so
/// both are asked, the scene's first.
template <class T>
T* TakePiece(std::string_view path) {
    auto* pools = PoolManager::instance.get();
    if (!pools || path.empty()) return nullptr;
    PoolNode* node = pools->Get(path);
    if (!node) node = pools->Get(path, false);
    if (!node) return nullptr;
    if (auto* typed = dynamic_cast<T*>(node)) return typed;
    node->Recycle();  // a template of the wrong kind: give it back rather than misuse it
    return nullptr;
}

}  // namespace game
