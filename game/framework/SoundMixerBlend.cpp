// game/framework/SoundMixerBlend.cpp
#include "game/framework/SoundMixerBlend.h"

#include <algorithm>

namespace game {

GP_REGISTER(SoundMixerBlend, "SoundMixerBlend", "Vx.Lerp.SoundMixerBlend") {
    t.Field("left", &SoundMixerBlend::left)
        .Field("right", &SoundMixerBlend::right)
        .Field("_blend", &SoundMixerBlend::_blend);
    t.Method("UpdateBlend", &SoundMixerBlend::UpdateBlend);
}

void SoundMixerBlend::UpdateBlend(float v) {
    // The raw value is stored, so blend() may return a number outside 0..1 while the nodes get the
    // clamped one: 1.5 stays 1.5 here but sets left to 0 and right to 1.
    _blend = v;
    const float c = std::clamp(v, 0.0f, 1.0f);
    if (SoundMixerNode* l = left.get()) l->blend = 1 - c;
    if (SoundMixerNode* r = right.get()) r->blend = c;
}

}  // namespace game
