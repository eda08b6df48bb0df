// game/gameplay/InitLoader_Doc.h
#pragma once
#include <string>

#include "game/gameplay/InitLoader.h"

namespace game {

/// Boot step 2: the stepped progress counter in the "GlobalData" cache group, the data
/// tables named by "Data/_Index", then localization. A table that does not load fails the
/// step with the tables' own error text (file and field), which the boot shows on screen.
class InitLoader_Doc : public InitLoader {
public:
    std::string CommpentTextPath;
    int loadDocCount = 0;  ///< Tables requested.
    int loadTimes = 0;     ///< Tables loaded, plus one for localization.

    void Begin() override;
    float GetPercent() const override;
    std::string_view Name() const override { return "InitLoader_Doc"; }

private:
    void OnDocComplete();
};

}  // namespace game
