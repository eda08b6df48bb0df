// game/data/GlobalSetting.cpp
#include "game/data/GlobalSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/format/Format.h"
#include "game/framework/FrameworkMain.h"

namespace game {

// Keeps named setting nodes, has them written when the game pauses, and reads single fields by a
// slash-separated path. Init hooks the object into the framework's pause and quit events; the
// destructor unhooks it while the framework object still exists, because the handlers hold a bare
// pointer to this object. GetFieldByPath turns into text what GetValueByPath finds.
GlobalSetting::~GlobalSetting() {
    if (subscribed_ && FrameworkMain::instance) {
        FrameworkMain::instance->OnPause.Remove(OnFrameworkPause(this, &GlobalSetting::OnPause));
        FrameworkMain::instance->OnQuit.Remove(OnFrameworkQuit(this, &GlobalSetting::OnQuit));
    }
}

void GlobalSetting::Init() {
    FrameworkMain* main = FrameworkMain::instance.get();
    if (!main) {
        VxDebug::Warnning("GlobalSetting.Init: no framework main object; the save file is written only on Dump");
        return;
    }
    // A repeated Init must not add the handlers twice. Without a main object the flag stays false,
    // so a later call can still subscribe.
    if (subscribed_) return;
    main->OnPause.Add(OnFrameworkPause(this, &GlobalSetting::OnPause));
    main->OnQuit.Add(OnFrameworkQuit(this, &GlobalSetting::OnQuit));
    subscribed_ = true;
}

const GlobalSetting::Entry* GlobalSetting::FindEntry(std::string_view typeName) const {
    for (const Entry& entry : SettingsMap)
        if (entry.name == typeName) return &entry;
    return nullptr;
}

GlobalSettingNode* GlobalSetting::Find(std::string_view typeName) const {
    const Entry* entry = FindEntry(typeName);
    return entry ? entry->node.get() : nullptr;
}

void GlobalSetting::Dump() {
    for (const auto& entry : SettingsMap) entry.node->Dump();
}

// Pausing dumps the nodes; the end of a pause calls OnResume on each of them instead.
void GlobalSetting::OnPause(bool isPause) {
    if (isPause) {
        Dump();
        return;
    }
    for (const auto& entry : SettingsMap) entry.node->OnResume();
}

bool GlobalSetting::GetValueByPath(std::string_view path, nlohmann::json& out) const {
    // Without a slash the position is npos, and substr then takes the whole path as the node name.
    const size_t slash = path.find('/');
    const std::string_view nodeName = path.substr(0, slash);
    const Entry* entry = FindEntry(nodeName);
    if (!entry) {
        VxDebug::Error("GlobalSetting: the path \"" + std::string(path) + "\" names no registered node");
        return false;
    }
    if (slash == std::string_view::npos) return false;  // a node alone names no field

    // The node's registered fields as JSON; nested records are walked, other values end the walk.
    nlohmann::json value;
    engine::FieldWriteContext ctx;
    // The whole node is written out from its live record on every call, so the result includes
    // changes not yet saved.
    engine::WriteFields(*entry->type, entry->record, value, ctx);
    std::string_view rest = path.substr(slash + 1);
    while (true) {
        const size_t next = rest.find('/');
        const std::string_view part = rest.substr(0, next);
        // A path that goes on past a plain value, such as a number, fails here as an unknown
        // field.
        auto it = value.is_object() ? value.find(part) : value.end();
        if (it == value.end()) {
            VxDebug::Error("GlobalSetting: the path \"" + std::string(path) + "\" names no field \"" +
                           std::string(part) + "\"");
            return false;
        }
        // The child lives inside value, so it is moved to a local before value and the rest of its
        // tree are replaced.
        nlohmann::json reached = std::move(*it);
        value = std::move(reached);
        if (next == std::string_view::npos) break;
        rest = rest.substr(next + 1);
    }
    // The caller's object is written only on success; on failure it keeps its old content.
    out = std::move(value);
    return true;
}

std::string GlobalSetting::GetFieldByPath(std::string_view path) const {
    nlohmann::json value;
    // A failed lookup and a field holding an empty string both come back as empty text.
    if (!GetValueByPath(path, value)) return {};
    // Strings are returned bare, since the dump at the end would put quotes around them. Objects,
    // arrays and null reach that dump as JSON text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) return engine::ToText(value.get<double>());
    return value.dump();
}

}  // namespace game
