// game/ui/NumberText.h
#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A UI text that shows a float through a format string, with an optional count animation.
class NumberText : public engine::Text {
    GP_OBJECT(NumberText, engine::Text)

public:
    int floatlen = 0;                    ///< Decimals; 0 or less shows the whole part only.
    std::string numberFormat = "{0}";    ///< `{0}` receives the formatted number.
    float initFloatValue = 0;            ///< Start value; 0 means none.

    /// Stores the value and renders the text at once.
    virtual void set_number(float value);
    virtual float number() const { return _floatValue; }
    virtual std::string FormatString();
    /// Fixed-point with `floatlen` decimals, or the whole part (truncated toward zero).
    virtual std::string FormatNumber(float value);

    void Format();
    /// Stores `a` (without rendering) and shows `numberFormat` with a as {0} and b as {1}.
    void FormatTwoNumber(float a, float b);
    /// Counts from the current number to `dest` over `time` seconds of unscaled time.
    void AnimationTo(float dest, float time);

    /// Sets the number of the NumberText on the object (or, with `isChild`, the first in its
    /// subtree), or on the descendant named `childName`; false when there is none.
    static bool ChangeNumber(engine::GameObject* go, float value, bool isChild = false, const std::string& childName = {});
    static bool ChangeNumber(engine::Transform* transform, float value, bool isChild = false,
                             const std::string& childName = {});

    void Awake() override;

protected:
    float _floatValue = 0;
    float _floatValueDest = 0;  ///< Not used.
    engine::Tween lastTween;
};

}  // namespace game
