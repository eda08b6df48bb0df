// game/ui/NumberText.cpp
#include "game/ui/NumberText.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/foundation/FrameworkTools.h"
#include "game/ui/NumberTween.h"

namespace game {

GP_REGISTER(NumberText, "NumberText", "Game.UI.NumberText") {
    t.Field("floatlen", &NumberText::floatlen);
    t.Field("numberFormat", &NumberText::numberFormat);
    t.Field("initFloatValue", &NumberText::initFloatValue);
}

void NumberText::Awake() {
    Super::Awake();
    // With 0 the text stays as it was set up, rather than being replaced by a formatted zero.
    if (initFloatValue != 0) {
        set_number(initFloatValue);
        engine::Log::Info("name: " + gameObject()->name());
    }
}

void NumberText::set_number(float value) {
    // The value is stored first because FormatString reads it from the member.
    _floatValue = value;
    set_text(FormatString());
}

std::string NumberText::FormatString() { return engine::Format(numberFormat, FormatNumber(_floatValue)); }

std::string NumberText::FormatNumber(float value) {
    if (floatlen > 0) return engine::FormatValue(value, "F" + std::to_string(floatlen));
    // Truncated toward zero; values past the int range (or NaN) stop at its ends instead of
    // being undefined.
    double whole = std::trunc(static_cast<double>(value));
    // This has to come before the clamp: fmax ignores a NaN operand, so NaN would otherwise show
    // as the lowest int.
    if (std::isnan(whole)) whole = 0;
    // A double holds both int limits exactly, which keeps the cast in range: 3000000000 shows as
    // 2147483647, and -2.7 has already become -2.
    whole = std::fmin(std::fmax(whole, std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    return std::to_string(static_cast<int>(whole));
}

void NumberText::Format() { set_text(FormatString()); }

void NumberText::FormatTwoNumber(float a, float b) {
    // Only the first number is kept, so number() and a later count start from a, while b lives in
    // the rendered text alone.
    _floatValue = a;
    set_text(engine::Format(numberFormat, FormatNumber(a), FormatNumber(b)));
}

void NumberText::AnimationTo(float dest, float time) {
    // If a count from 0 to 100 stands at 40 when a count to 200 is asked for, 100 is written first
    // and the new count runs from 100 to 200. Each step goes through set_number, so an override of
    // it or of FormatNumber takes part in the animation.
    CountNumberTo<float>(lastTween, this, [this] { return number(); }, [this](float v) { set_number(v); }, dest, time);
}

bool NumberText::ChangeNumber(engine::GameObject* go, float value, bool isChild, const std::string& childName) {
    if (!go) return false;
    NumberText* text = nullptr;
    // A child name takes precedence. The isChild flag is then handed to the name search instead of
    // choosing between the object and its subtree.
    if (!childName.empty())
        text = FrameworkTools::FindChildComponentByName<NumberText>(go->transform(), childName, isChild);
    else
        text = isChild ? go->GetComponentInChildren<NumberText>() : go->GetComponent<NumberText>();
    if (!text) return false;
    text->set_number(value);
    return true;
}

bool NumberText::ChangeNumber(engine::Transform* transform, float value, bool isChild, const std::string& childName) {
    return transform && ChangeNumber(transform->gameObject(), value, isChild, childName);
}

}  // namespace game
