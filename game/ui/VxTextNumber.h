// game/ui/VxTextNumber.h
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/render/text/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/INumberText.h"

namespace game {

/// The counter of every screen: a UI text showing an int through `format` (composite
/// formatting: "{0}", "{0:N0}", "x{0}"), with a count animation in unscaled time. It keeps
/// the template's text until `number` is first set or Format is called.
class VxTextNumber : public engine::Text, public INumberText {
    GP_OBJECT(VxTextNumber, engine::Text)

public:
    std::string format = "{0}";

    void set_number(int value) override {
        _number = value;
        Format();
    }
    int number() const { return _number; }
    void Format();
    /// Counts from the current number to `dest` over `time` seconds; a count still running is
    /// completed first.
    void AnimationTo(int dest, float time);

protected:
    int _number = 0;
    engine::Tween lastTween;
};

/// The same counter on a scene (world-space) text.
class VxTextNumberSpace : public engine::TextMesh {
    GP_OBJECT(VxTextNumberSpace, engine::TextMesh)

public:
    std::string format = "{0}";

    void set_number(int value) {
        _number = value;
        Format();
    }
    int number() const { return _number; }
    void Format();
    void AnimationTo(int dest, float time);

protected:
    int _number = 0;
    engine::Tween lastTween;
};

/// A counter that shows one value of the game data package when it starts.
class VxTextNumber_GameDataPkg : public VxTextNumber {
    GP_OBJECT(VxTextNumber_GameDataPkg, VxTextNumber)

public:
    int pkgId = 0;  ///< Index into the package (Number_RemoveError_Consumption 0 .. Number_N2_Duration 7).

    /// Reads a package value by index; none for an index outside the package or without a
    /// package. Reads GameDataHelper::I unless a test installs another source.
    static std::function<std::optional<int>(int pkgId)> GetValue;

    /// Shows the value; with no package or an index outside it the template's text stays
    /// and a warning names the index.
    void Start() override;
};

}  // namespace game
