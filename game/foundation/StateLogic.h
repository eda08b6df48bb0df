// game/foundation/StateLogic.h
#pragma once
#include <array>
#include <functional>

namespace game {

/// A five-state machine: Logic runs the function of the current status.
class StateLogic {
public:
    virtual ~StateLogic() = default;
    virtual void Init();
    void Logic();

    int status() const { return _status; }
    void set_status(int s) { _status = s; }

protected:
    virtual void StateFun0() {}
    virtual void StateFun1() {}
    virtual void StateFun2() {}
    virtual void StateFun3() {}
    virtual void StateFun4() {}

    int _status = 0;
    std::array<std::function<void()>, 5> statusFuns;
};

/// A countdown in scaled frame time: idle (0), begin (1), running (2), end (3).
class TimerStateLogic : public StateLogic {
public:
    /// Sets the seconds and, when isStateReset or idle, begins at once.
    void Start(float seconds);

    float tick = 0;
    bool isStateReset = false;

protected:
    virtual void OnTimeUpdate() {}
    virtual void OnBegin() {}
    virtual void OnEnd() {}

    void StateFun1() override;
    void StateFun2() override;
    void StateFun3() override;
};

}  // namespace game
