// game/foundation/TimerCountdownNode.cpp
#include "game/foundation/TimerCountdownNode.h"

#include <limits>

#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"

namespace game {

std::string_view TCDItemName(TCDItem item) {
    switch (item) {
        case TCDItem::Power:
            return "Power";
        case TCDItem::Collect:
            return "Collect";
        case TCDItem::IdelBall:
            return "IdelBall";
        case TCDItem::LevelTask:
            return "LevelTask";
    }
    // Reached only by a value cast from outside the enum; the name is then empty.
    return {};
}

TimerCountdownNode::TimerCountdownNode(std::string key_) : key(std::move(key_)) {}

void TimerCountdownNode::Init(TimerCountdown* owner) {
    root = owner;
    ReadData();
    OnInit();
}

int TimerCountdownNode::RemainingAt(int64_t now) const {
    // Summed in 64 bits so a long run cannot overflow. With time 60, timestamp 1000 and now 1045,
    // 15 seconds are left; at 1070 the result is -10.
    int64_t left = static_cast<int64_t>(time) + timestamp - now;
    if (left > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (left < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(left);
}

void TimerCountdownNode::OnInit() {
    if (status != TimerCountdownStatus::Loop) return;
    int64_t now = TimeTools::TimeStampSnd();
    // The run is over once the elapsed seconds equal time: a 60-second run begun at 1000 resumes
    // with 1 left at 1059 and ends at 1060.
    if (now - timestamp < time) {
        countdown = RemainingAt(now);
        if (root) root->AddToUpdate(this);
        return;
    }
    // Ran out while the game was closed: no listener is told; the next dump stores it.
    status = TimerCountdownStatus::Over;
    OnEnd(true);
}

void TimerCountdownNode::Begin(int seconds) {
    status = TimerCountdownStatus::Loop;
    time = seconds;
    countdown = seconds;
    timestamp = TimeTools::TimeStampSnd();
    // Only marks the change; this method does not itself put the node on the running list.
    if (root) root->isDirty = true;
}

void TimerCountdownNode::Step() {
    // The lowest int is left as it is, because subtracting from it would be signed overflow.
    countdown = countdown == std::numeric_limits<int>::min() ? countdown : countdown - 1;
    if (countdown <= 0) End(false);
}

void TimerCountdownNode::End(bool isInit) {
    // Set before the hook, so that a Begin called inside OnEnd can put the status back to Loop
    // without being overwritten.
    status = TimerCountdownStatus::Over;
    OnEnd(isInit);  // may start the node again
    if (isInit) return;
    if (root) {
        root->OnEnd.Invoke(key, *this);
        // Comes after the hook and the listeners, so a restart made by either is already visible
        // in the node.
        root->OnNodeEnded(this);
    }
    // Stores the values as they stand now, which are those of the new run if the node was
    // restarted.
    Dump();
}

void TimerCountdownNode::Stop() {
    status = TimerCountdownStatus::Over;
    if (root) root->OnNodeStop(this);
    Dump();
}

void TimerCountdownNode::OnResume() {
    if (status != TimerCountdownStatus::Loop) return;
    int64_t now = TimeTools::TimeStampSnd();
    if (now - timestamp >= time)
        End(false);  // once, however many periods passed
    else
        countdown = RemainingAt(now);
}

void TimerCountdownNode::Dump() const {
    StoreTools::SetTimeStamp(key + "_timestamp", timestamp);
    StoreTools::SetInt(key + "_time", time);
    StoreTools::SetInt(key + "_status", static_cast<int>(status));
}

void TimerCountdownNode::ReadData() {
    timestamp = StoreTools::GetTimeStamp(key + "_timestamp", 0);
    time = StoreTools::GetInt(key + "_time", 0);
    int stored = StoreTools::GetInt(key + "_status", 0);
    // Any stored number other than 1 or 2 reads as Idle.
    status = stored == 1 ? TimerCountdownStatus::Loop
                         : (stored == 2 ? TimerCountdownStatus::Over : TimerCountdownStatus::Idle);
}

}  // namespace game
