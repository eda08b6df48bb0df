// game/ui/UIProgressBar_Fill_TextFlag.h
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/UIProgressBar_Fill.h"

namespace game {

/// A fill bar with a text that ChangeContent sets to one of `conent` by a fraction.
class UIProgressBar_Fill_TextFlag : public UIProgressBar_Fill {
    GP_OBJECT(UIProgressBar_Fill_TextFlag, UIProgressBar_Fill)

public:
    engine::Ref<engine::Text> text;
    std::vector<std::string> conent;

    /// The text becomes the entry at the whole number nearest to t (halves to even); an
    /// index outside `conent` leaves the text as it is.
    void ChangeContent(float t);
};

}  // namespace game
