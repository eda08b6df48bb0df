// game/gameplay/PoolNode_GridCell.h
#pragma once
#include <string>

#include "engine/render/text/TextMesh.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A plain board cell piece.
class PoolNode_GridCell : public PoolNode {
    GP_OBJECT(PoolNode_GridCell, PoolNode)

public:
    PoolNode_GridCell() { live = 0; }
};

/// A row or column label beside the board.
class PoolNode_GridCell_Text : public PoolNode_GridCell {
    GP_OBJECT(PoolNode_GridCell_Text, PoolNode_GridCell)

public:
    engine::Ref<engine::TextMesh> text;

    std::string Content() const;
    void set_Content(const std::string& value);
};

}  // namespace game
