// game/foundation/StateLogic.cpp
#include "game/foundation/StateLogic.h"

#include "engine/core/Time.h"

namespace game {

void StateLogic::Init() {
    // The lambdas hold this, so the object must not be copied or moved after Init. Until Init
    // runs, Logic finds empty functions and does nothing.
    statusFuns = {[this] { StateFun0(); }, [this] { StateFun1(); }, [this] { StateFun2(); },
                  [this] { StateFun3(); }, [this] { StateFun4(); }};
}

void StateLogic::Logic() {
    if (_status < 0 || _status >= static_cast<int>(statusFuns.size())) return;  // no such state
    if (auto& f = statusFuns[static_cast<size_t>(_status)]) f();
}

void TimerStateLogic::Start(float seconds) {
    tick = seconds;
    // While running without isStateReset, only the remaining time changes and OnBegin is not
    // repeated.
    if (isStateReset || _status == 0) {
        _status = 1;
        Logic();
    }
}

void TimerStateLogic::StateFun1() {
    _status = 2;
    OnBegin();
}

void TimerStateLogic::StateFun2() {
    OnTimeUpdate();
    tick -= engine::Time::deltaTime;
    if (tick <= 0) _status = 3;
}

void TimerStateLogic::StateFun3() {
    // Idle is set before OnEnd, so OnEnd may call Start again.
    _status = 0;
    OnEnd();
}

}  // namespace game
