// engine/animation/Outline.cpp
#include "engine/animation/Outline.h"

namespace engine {

// Registers Outline with its two data fields, both bound to members directly.
GP_REGISTER(Outline, "Outline", "Engine.Outline") {
    t.Field("width", &Outline::width);
    t.Field("color", &Outline::color);
}

}  // namespace engine
