/*
 * Registers the choice cell with reflection, exposing its avatar reference as a field.
 */
#include "game/meta/UIHeadSelect.h"

#include "engine/core/Reflect.h"

namespace game {

GP_REGISTER(UIHeadSelect, "UIHeadSelect", "UIHeadSelect") {
    t.Field("headInfo", &UIHeadSelect::headInfo);
}

}  // namespace game
