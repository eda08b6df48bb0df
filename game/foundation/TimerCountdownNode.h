// game/foundation/TimerCountdownNode.h
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class TimerCountdown;

/// Stored as an int.
enum class TimerCountdownStatus { Idle = 0, Loop = 1, Over = 2 };

/// The countdowns the game knows; a member's name is its countdown's key.
enum class TCDItem { Power = 0, Collect = 1, IdelBall = 2, LevelTask = 3 };
/// Goes with TCDItem; holds nothing.
class TCDDefine {};
std::string_view TCDItemName(TCDItem item);

/// One wall-clock countdown, kept in the key-value store as key + "_timestamp", "_time" and
/// "_status". The seconds left are never stored: they are worked out again from the start
/// stamp whenever the node is loaded or the app comes back. Subclasses act in the hooks.
class TimerCountdownNode {
public:
    explicit TimerCountdownNode(std::string key);
    virtual ~TimerCountdownNode() = default;
    TimerCountdownNode(const TimerCountdownNode&) = delete;
    TimerCountdownNode& operator=(const TimerCountdownNode&) = delete;

    /// Sets the owner, reads the stored values and runs OnInit (registration does the same).
    void Init(TimerCountdown* owner);
    /// Starts a run of `seconds` from now.
    void Begin(int seconds);
    /// One second off; ends the node when none is left.
    void Step();
    /// The end sequence; isInit is true when the time ran out while the game was closed.
    void End(bool isInit);
    /// Over, off the running list and stored, without the end hook or listeners.
    void Stop();
    /// The app came back: ends the node once when its time is up, else recomputes countdown.
    virtual void OnResume();
    /// Writes the three stored values (no Save).
    void Dump() const;
    /// Reads the three stored values; a missing key reads as 0.
    void ReadData();

    /// Seconds left of the current run, from its start stamp; clamped to the int range.
    int RemainingAt(int64_t now) const;

    std::string key;
    int countdown = 0;  ///< Seconds left, in memory only.
    int time = 0;       ///< Full length of the current run.
    int64_t timestamp = 0;
    TimerCountdownStatus status = TimerCountdownStatus::Idle;
    TimerCountdown* root = nullptr;

protected:
    /// At registration: resumes a running countdown or ends one whose time ran out.
    virtual void OnInit();
    virtual void OnEnd(bool /*isInit*/) {}

    friend class TimerCountdown;
};

}  // namespace game
