// game/framework/TimeLineEvent.cpp
#include "game/framework/TimeLineEvent.h"

#include "engine/core/GameObject.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(TimeLineEventNode, "TimeLineEventNode", "Vx.TimeLineEventNode") {
    t.Field("time", &TimeLineEventNode::time).Field("mEvent", &TimeLineEventNode::mEvent);
}

GP_REGISTER(TimeLineEvent, "TimeLineEvent", "Vx.TimeLineEvent") {
    t.Field("events", &TimeLineEvent::events)
        .Field("id", &TimeLineEvent::id)
        .Field("nextTime", &TimeLineEvent::nextTime);
    t.Method("Begin", &TimeLineEvent::Begin)
        .Method("FrameEvent", &TimeLineEvent::FrameEvent)
        .Method("EndOnce", &TimeLineEvent::EndOnce)
        .Method("Step", &TimeLineEvent::Step);
}

void TimeLineEvent::Awake() {
    id = 0;
    nextTime = events.empty() ? 0 : events.front().time;
}

void TimeLineEvent::Begin() {
    if (events.empty()) {
        VxDebug::Warnning("TimeLineEvent on '" + gameObject()->name() + "': no links to run");
        return;
    }
    // Otherwise the waiting link of an earlier run would fire into this one.
    CancelInvoke("FrameEvent");
    ++run_;
    id = 0;
    nextTime = events.front().time;
    Step();
}

void TimeLineEvent::Step() {
    // A zero delay calls FrameEvent directly, so such links run nested within the same call:
    // delays 0, 0 and 2 fire the first two at once and the third two seconds later.
    if (nextTime != 0)
        Invoke("FrameEvent", nextTime);
    else
        FrameEvent();
}

void TimeLineEvent::FrameEvent() {
    // Both id and the list are public and may change while a link waits, so the index is checked
    // again when the delay ends.
    if (id < 0 || static_cast<size_t>(id) >= events.size()) {
        VxDebug::Warnning("TimeLineEvent on '" + gameObject()->name() + "': no link " + std::to_string(id));
        return;
    }
    const engine::UIEvent calls = events[static_cast<size_t>(id)].mEvent;  // a call may edit the list
    // Taken before the calls: if one of them runs Begin, run_ goes from 3 to 4, say, and the
    // mismatch stops this older call from advancing the new run.
    const unsigned run = run_;
    calls.Invoke();
    if (run == run_) EndOnce();  // a call that began the chain again has moved it on already
}

void TimeLineEvent::EndOnce() {
    id += 1;
    // After the last link id equals the list size and nothing more is scheduled; a further
    // FrameEvent would only log.
    if (id < 0 || static_cast<size_t>(id) >= events.size()) return;
    nextTime = events[static_cast<size_t>(id)].time;
    Step();
}

}  // namespace game
