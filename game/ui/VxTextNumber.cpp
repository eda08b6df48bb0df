// game/ui/VxTextNumber.cpp
#include "game/ui/VxTextNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/ui/NumberTween.h"
#include "game/data/GameDataHelper.h"

namespace game {

// Turns an int into displayed text: set_number stores it and Format writes it through `format`.
// AnimationTo gives CountNumberTo the number's getter and setter, so the values it sets are
// formatted in the same way. The package counter gets its number once, in Start, through the
// replaceable GetValue.
GP_REGISTER(VxTextNumber, "VxTextNumber", "Game.UI.VxTextNumber") { t.Field("format", &VxTextNumber::format); }
GP_REGISTER(VxTextNumberSpace, "VxTextNumberSpace", "Game.UI.VxTextNumberSpace") {
    t.Field("format", &VxTextNumberSpace::format);
}
GP_REGISTER(VxTextNumber_GameDataPkg, "VxTextNumber_GameDataPkg", "Game.UI.VxTextNumber_GameDataPkg") {
    t.Field("pkgId", &VxTextNumber_GameDataPkg::pkgId);
}

// With the format "x{0}" and the number 25 the text becomes "x25".
void VxTextNumber::Format() { set_text(engine::Format(format, _number)); }

void VxTextNumber::AnimationTo(int dest, float time) {
    CountNumberTo<int>(lastTween, this, [this] { return number(); }, [this](int v) { set_number(v); }, dest, time);
}

// The two counters share no code, as their text bases differ, so a change to one has to be
// repeated in the other.
void VxTextNumberSpace::Format() { set_text(engine::Format(format, _number)); }

void VxTextNumberSpace::AnimationTo(int dest, float time) {
    CountNumberTo<int>(lastTween, this, [this] { return number(); }, [this](int v) { set_number(v); }, dest, time);
}

std::function<std::optional<int>(int)> VxTextNumber_GameDataPkg::GetValue = [](int pkgId) -> std::optional<int> {
    GameDataHelper* helper = GameDataHelper::I.get();
    const GameDataNode* node = helper ? helper->GetValue(pkgId) : nullptr;
    // An empty optional keeps "no value" apart from a real 0, which Start shows like any other
    // number.
    if (!node) return std::nullopt;
    return node->intValue;
};

void VxTextNumber_GameDataPkg::Start() {
    // GetValue can be replaced and may be empty; calling an empty std::function would throw.
    std::optional<int> value = GetValue ? GetValue(pkgId) : std::nullopt;
    if (!value) {
        engine::Log::Warning("VxTextNumber_GameDataPkg on \"" + gameObject()->name() + "\": no package value " +
                             std::to_string(pkgId));
        return;
    }
    set_number(*value);
}

}  // namespace game
