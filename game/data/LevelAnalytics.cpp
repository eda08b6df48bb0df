// game/data/LevelAnalytics.cpp
#include "game/data/LevelAnalytics.h"

#include "game/framework/VxDebug.h"

namespace game {

namespace {
// Routes gameplay events to one current sink: the installed one, or else a recorder built on first
// use. The recorder turns each call into an Event and passes it to Record, which logs it and keeps
// the latest. Installed sinks are not owned, so one must be taken out before it is destroyed.
RecordingLevelAnalytics& Recorder() {
    static RecordingLevelAnalytics recorder;
    return recorder;
}
LevelAnalytics* installed = nullptr;
}  // namespace

LevelAnalytics& LevelAnalytics::Current() { return installed ? *installed : Recorder(); }

// Passing the returned pointer back later restores the earlier sink, the recorder included, since
// that is null.
LevelAnalytics* LevelAnalytics::Install(LevelAnalytics* sink) {
    LevelAnalytics* previous = installed;
    installed = sink;
    return previous;
}

void RecordingLevelAnalytics::Record(Event e) {
    VxDebug::Info("Analytics " + e.kind + " " + e.name + (e.key.empty() ? "" : " " + e.key) +
                      (e.value.empty() ? "" : " " + e.value));
    // Making room before the push caps the list at 256: event 257 drops the first.
    if (events.size() >= kMaxEvents) events.erase(events.begin());
    events.push_back(std::move(e));
}

void RecordingLevelAnalytics::OnEvent(std::string_view event, std::string_view key, std::string_view value) {
    Record({"Event", std::string(event), std::string(key), std::string(value)});
}

void RecordingLevelAnalytics::OnEvent(std::string_view event, std::string_view flag,
                                      const std::map<std::string, std::string>& params) {
    std::string joined;
    // The map iterates in key order, so b=2 and a=1 give "a=1,b=2".
    for (const auto& [k, v] : params) joined += (joined.empty() ? "" : ",") + k + "=" + v;
    Record({"Event", std::string(event), std::string(flag), joined});
}

void RecordingLevelAnalytics::OnLevelBegin(std::string_view level) { Record({"LevelBegin", std::string(level), "", ""}); }
void RecordingLevelAnalytics::OnLevelComplete(std::string_view level) {
    Record({"LevelComplete", std::string(level), "", ""});
}
void RecordingLevelAnalytics::OnLevelFail(std::string_view level, std::string_view reason) {
    Record({"LevelFail", std::string(level), "", std::string(reason)});
}

}  // namespace game
