// game/data/GlobalSetting.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/TypeInfo.h"
#include "game/data/GlobalSettingNode.h"
#include "game/data/IGlobalSetting_DirtyFlag.h"
#include "game/foundation/Singleton.h"
#include "game/framework/VxDebug.h"

namespace game {

class SettingNode_PlayerSetting;

/// The registry of setting nodes, in registration order, with the dirty flag of the
/// shared save file "GlobalSetting.es". It writes the files when the app goes to the
/// background or quits, and tells every node when the app comes back.
class GlobalSetting : public Singleton<GlobalSetting>, public IGlobalSetting_DirtyFlag {
public:
    /// One registered node: its type name, the node, and the node as its registered record
    /// type (for path lookups through the type's field list).
    struct Entry {
        std::string name;
        std::unique_ptr<GlobalSettingNode> node;
        const void* record = nullptr;
        const engine::TypeInfo* type = nullptr;
    };

    static constexpr std::string_view kSharedFile = "GlobalSetting";

    /// The player-setting node, set by the boot step right after it is added.
    static inline SettingNode_PlayerSetting* PlayerSetting = nullptr;

    ~GlobalSetting() override;

    /// Subscribes to the framework's pause and quit signals (when the framework runs).
    void Init();

    /// Registers a node under its type name (T's registered full name) and initialises
    /// it: in the shared file with `isUsingGlobalSetting`, else in "<type>.es". A type that
    /// is already registered keeps its first node; the error is logged and that node returned.
    template <class T>
    T* Add(std::unique_ptr<T> node, bool isUsingGlobalSetting) {
        static_assert(std::is_base_of_v<GlobalSettingNode, T>, "setting nodes derive from GlobalSettingNode");
        const std::string& name = T::StaticType().fullName;
        if (GlobalSettingNode* existing = Find(name)) {
            VxDebug::Error("GlobalSetting.Add: " + name + " is already registered");
            return static_cast<T*>(existing);
        }
        T* raw = node.get();
        SettingsMap.push_back({name, std::move(node), static_cast<const void*>(raw), &T::StaticType()});
        if (isUsingGlobalSetting)
            raw->Init(kSharedFile, this, name);
        else
            raw->Init(name, nullptr, name);
        return raw;
    }
    template <class T>
    T* Add(bool isUsingGlobalSetting) {
        return Add(std::make_unique<T>(), isUsingGlobalSetting);
    }

    /// The node of type T; null (logged) when it was never added.
    template <class T>
    T* Get() const {
        GlobalSettingNode* node = Find(T::StaticType().fullName);
        if (!node) VxDebug::Error("GlobalSetting.Get: " + T::StaticType().fullName + " is not registered");
        return static_cast<T*>(node);
    }
    /// The node registered under the type name; null when there is none.
    GlobalSettingNode* Find(std::string_view typeName) const;
    /// The registered node's entry; null when there is none.
    const Entry* FindEntry(std::string_view typeName) const;

    /// Every node's Dump, in registration order.
    void Dump();
    /// Going to the background dumps; coming back runs every node's OnResume in order.
    void OnPause(bool isPause);
    void OnQuit() { Dump(); }

    /// Path lookups for data-bound texts: a node's type name and registered field names
    /// joined by '/' ("SettingNode_RoadMap/Level"). The text form of the last value; the
    /// empty text for a path of one part and (logged) for a bad path.
    std::string GetFieldByPath(std::string_view path) const;
    /// The last value as JSON into `out`, so its type shows; false for a path of one part
    /// and (logged) for a bad path.
    bool GetValueByPath(std::string_view path, nlohmann::json& out) const;

    bool dirty() const override { return _dirty; }
    void setDirty(bool value) override { _dirty = value; }

    /// The nodes by type name, in registration order; the registry owns them.
    std::vector<Entry> SettingsMap;

private:
    bool _dirty = false;
    bool subscribed_ = false;
};

}  // namespace game
