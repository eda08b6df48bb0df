// game/data/GlobalSettingNode.cpp
#include "game/data/GlobalSettingNode.h"

#include "game/framework/VxDebug.h"

namespace game {

// Nodes reach their save file through a copy in memory: Init caches the file and reads the fields,
// Save marks the flag, and Dump writes the file out. Nodes in the shared file use the registry's
// one flag, so the first successful Dump clears it for the rest.
void GlobalSettingNode::Init(std::string_view key, IGlobalSetting_DirtyFlag* flag, std::string_view typeName) {
    _typeName = std::string(typeName);
    _fileName = std::string(key) + ".es";
    _PreKey = flag ? _typeName : std::string();
    dirtyFlag = flag ? flag : this;
    engine::SaveFileStore& store = engine::SaveFileStore::Main();
    if (!store.IsFileCached(_fileName)) store.CacheFile(_fileName);
    Read();
}

void GlobalSettingNode::Save() { dirtyFlag->setDirty(true); }

void GlobalSettingNode::Dump() {
    if (!dirtyFlag->dirty()) return;
    if (!engine::SaveFileStore::Main().StoreCachedFile(_fileName)) {
        // Keep the changes marked: clearing the flag here would drop them for good.
        VxDebug::Error("GlobalSettingNode: " + _fileName + " was not written; it stays marked for the next dump");
        return;
    }
    dirtyFlag->setDirty(false);
}

std::vector<int> GlobalSettingNode::GetOrResize(std::string_view name, const std::vector<int>& defaultValue,
                                                size_t length) {
    std::vector<int> values = Load<std::vector<int>>(name, defaultValue);
    // The default passes through here too, so {7} with length 3 comes back as {7, 0, 0}.
    values.resize(length, 0);
    return values;
}

}  // namespace game
