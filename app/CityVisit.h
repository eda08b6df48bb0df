// app/CityVisit.h
#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace game {
class MainMenu;
}

namespace gridpark {

/// The bot's visit to the city, as a player makes it: once per lobby stay, when the hammers
/// owned cover the building under way, it taps "Btn_City", holds a finger on the panel's
/// touch surface until the building completes, claims a finished city's reward by
/// "Btn_Claim", and leaves by "Btn_BuildHide". Every tap goes through the scripted input.
class CityVisit {
public:
    /// Starts a new lobby stay: the city may be visited once more.
    void Reset();
    /// One frame of the visit. True while it stands between the lobby and its play button;
    /// `said` collects the taps for the level's line, `error` why a tap could not land yet.
    bool Step(game::MainMenu& lobby, std::string& said, std::string& error);

private:
    enum class Stage { None, Open, Hold, Built, Claimed, Leave, Leaving, Done };

    Stage stage_ = Stage::None;
    int startCity_ = 0, startBuild_ = 0;
    std::string building_;  ///< the building held for, as the line names it
    engine::Vector2 finger_;
};

}  // namespace gridpark
