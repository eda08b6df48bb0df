// game/framework/NotifyMsgEventLine.h
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyType.h"

namespace game {

/// One point of an event line: at `progress` (0..1 of the line) it invokes its calls and,
/// unless `cmd` is Msg_None, posts `cmd` with Sender = `sender` and Cmd = `SubCmd`.
struct NotifyMsgEventLineNode {
    GP_RECORD(NotifyMsgEventLineNode)
    std::string name;
    float progress = 0;
    bool isDo = false;  ///< Fired in this pass.
    NotifyType cmd = NotifyType::Msg_None;
    engine::Ref<engine::GameObject> sender;
    std::string SubCmd;
    engine::UIEvent mEvent;
};

/// A line of `duration` seconds that fires its nodes as its time passes them, for reactions
/// wired in a template. It starts before its first frame when `autoStart` is set.
class NotifyMsgEventLine : public engine::Component {
    GP_OBJECT(NotifyMsgEventLine, engine::Component)

public:
    std::vector<NotifyMsgEventLineNode> events;
    float duration = 1;
    float percent = 0;
    float time = 0;
    bool ignoreTimeScale = false;
    bool autoStart = true;
    int status = 0;  ///< 1 while running.

    /// From the start: time and percent 0, every node not done, running.
    void Play();
    void End() { status = 0; }
    /// Forgets every node.
    void Clear() { events.clear(); }
    /// A node at `seconds` into the line (progress = seconds / duration; 0 on a line without
    /// length, whose nodes all fire at once).
    void AddEventByTime(std::string_view name, float seconds, std::function<void()> action);
    void AddEventByPercent(std::string_view name, float progress, std::function<void()> action);

    void Start() override;
    void Update() override;
};

}  // namespace game
