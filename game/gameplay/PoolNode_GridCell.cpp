/*
 * Registers the two cell pieces; the text one passes its string through to its mesh, and without a
 * mesh it reads as empty and ignores writes.
 */
#include "game/gameplay/PoolNode_GridCell.h"

namespace game {

GP_REGISTER(PoolNode_GridCell, "PoolNode_GridCell", "PoolNode_GridCell") {}

GP_REGISTER(PoolNode_GridCell_Text, "PoolNode_GridCell_Text", "PoolNode_GridCell_Text") {
    t.Field("text", &PoolNode_GridCell_Text::text);
}

std::string PoolNode_GridCell_Text::Content() const {
    return text ? text->text() : std::string();
}

void PoolNode_GridCell_Text::set_Content(const std::string& value) {
    if (text) text->set_text(value);
}

}  // namespace game
