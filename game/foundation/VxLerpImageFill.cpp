// game/foundation/VxLerpImageFill.cpp
#include "game/foundation/VxLerpImageFill.h"

#include "engine/ui/Image.h"

namespace game {

// Passes the animator's value to a UI image as its fill amount. The image's type is changed before
// the base class wakes, so anything applied during that waking already finds a filled image.
GP_REGISTER(VxLerpImageFill, "VxLerpImageFill", "Vx.Lerp.VxLerpImageFill") {
    t.Field("img", &VxLerpImageFill::img);
}

void VxLerpImageFill::Awake() {
    if (!img) img = GetComponent<engine::Image>();
    if (engine::Image* i = img.get()) i->set_type(engine::Image::Type::Filled);
    VxLerpBase::Awake();
}

void VxLerpImageFill::_Lerp(float value, bool /*event*/) {
    if (engine::Image* i = img.get()) i->set_fillAmount(value);
}

}  // namespace game
