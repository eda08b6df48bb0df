/*
 * Registers `call` and `Do` under the names content refers to.
 */
#include "game/foundation/ItemEventCall.h"

namespace game {

GP_REGISTER(ItemEventCall, "ItemEventCall", "ItemEventCall") {
    t.Field("call", &ItemEventCall::call);
    t.Method("Do", &ItemEventCall::Do);
}

}  // namespace game
