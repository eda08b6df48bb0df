// game/framework/NotifyMsgEventLine.cpp
#include "game/framework/NotifyMsgEventLine.h"

#include "engine/core/Time.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(NotifyMsgEventLineNode, "NotifyMsgEventLineNode", "VxFramework.Core.NotifyMsgEventLineNode") {
    t.Field("name", &NotifyMsgEventLineNode::name)
        .Field("progress", &NotifyMsgEventLineNode::progress)
        .Field("isDo", &NotifyMsgEventLineNode::isDo)
        .Field("cmd", &NotifyMsgEventLineNode::cmd)
        .Field("sender", &NotifyMsgEventLineNode::sender)
        .Field("SubCmd", &NotifyMsgEventLineNode::SubCmd)
        .Field("mEvent", &NotifyMsgEventLineNode::mEvent);
}

GP_REGISTER(NotifyMsgEventLine, "NotifyMsgEventLine", "VxFramework.Core.NotifyMsgEventLine") {
    t.Field("events", &NotifyMsgEventLine::events)
        .Field("duration", &NotifyMsgEventLine::duration)
        .Field("percent", &NotifyMsgEventLine::percent)
        .Field("time", &NotifyMsgEventLine::time)
        .Field("ignoreTimeScale", &NotifyMsgEventLine::ignoreTimeScale)
        .Field("autoStart", &NotifyMsgEventLine::autoStart)
        .Field("status", &NotifyMsgEventLine::status);
    t.Method("Play", &NotifyMsgEventLine::Play)
        .Method("End", &NotifyMsgEventLine::End)
        .Method("Clear", &NotifyMsgEventLine::Clear);
}

void NotifyMsgEventLine::Start() {
    if (autoStart) Play();
}

void NotifyMsgEventLine::Play() {
    percent = 0;
    time = 0;
    for (NotifyMsgEventLineNode& node : events) node.isDo = false;
    status = 1;
}

void NotifyMsgEventLine::AddEventByTime(std::string_view name, float seconds, std::function<void()> action) {
    // With duration 4, second 1 becomes progress 0.25. The division happens now, so changing
    // duration later moves the node in time. Second 5 gives 1.25, which never fires because
    // percent stops at 1.
    AddEventByPercent(name, duration > 0 ? seconds / duration : 0, std::move(action));
}

void NotifyMsgEventLine::AddEventByPercent(std::string_view name, float progress,
                                           std::function<void()> action) {
    NotifyMsgEventLineNode node;
    node.name.assign(name);
    node.progress = progress;
    if (action) node.mEvent.AddListener(std::move(action));
    events.push_back(std::move(node));
}

void NotifyMsgEventLine::Update() {
    if (status != 1) return;
    time += ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    // A line without length is over on its first frame (time / 0 would never reach 1).
    percent = duration > 0 ? time / duration : 1;
    // The line stops before its last nodes fire, so those at progress 1 still run in this frame,
    // and a call to Play from one of them is not undone.
    if (percent >= 1) {
        percent = 1;
        status = 0;
    }
    // By index: a call may add nodes or restart the line.
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].isDo || events[i].progress > percent) continue;
        // Marked before the calls run, so if one of them calls Play, the cleared flag survives and
        // this node fires again in the new pass.
        events[i].isDo = true;
        const NotifyType cmd = events[i].cmd;
        engine::GameObject* sender = events[i].sender.get();
        // The fields are copied out first because Clear or an added node during Invoke can
        // invalidate the element.
        const std::string subCmd = events[i].SubCmd;
        const engine::UIEvent calls = events[i].mEvent;  // a call may add nodes and move this one
        calls.Invoke();
        if (cmd != NotifyType::Msg_None) NotifacitionManager::Post(cmd, NotifySender(sender), subCmd);
    }
}

}  // namespace game
