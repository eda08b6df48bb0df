// app/LobbyAnswers.h
#pragma once
#include <string>

namespace game {
class MainMenu;
}

namespace gridpark {

/// What the windows that open by themselves over the lobby came to in one frame.
struct StreakAnswer {
    bool standing = false;  ///< a window or panel still covers the lobby
    std::string tapped;     ///< the control tapped in this frame, empty when none
    std::string error;      ///< why it could not be tapped yet (its opening not over)
};

/// Answers, as a player does, what opens by itself after the lobby's entrance: the win-streak
/// window opened for a box just earned, then the lobby's box reward panel. Taps the close
/// button of the one standing once it takes taps; one tap at a time.
StreakAnswer AnswerStreakWindows(game::MainMenu& lobby);

/// Answers the energy pop-up that the play button opens without energy: its video button
/// once per opening, then the simulated ad's "Close" once it is offered. `videoTapped` keeps
/// whether this opening's video was tapped.
StreakAnswer AnswerPowerPopUp(bool& videoTapped);

}  // namespace gridpark
