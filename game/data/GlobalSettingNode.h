// game/data/GlobalSettingNode.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveFileStore.h"
#include "game/data/IGlobalSetting_DirtyFlag.h"

namespace game {

/// Base of every persisted setting node. A node reads its fields from a save file when it
/// is registered (Read), writes them into the file's in-memory copy and marks the dirty flag
/// (Save), and the copy reaches the disk only on Dump. Keys are the node's type name, "_"
/// and the key name ("SettingNode_PlayerSetting_isRemoveAds") in the shared file, and "_"
/// and the key name in a file of the node's own.
///
/// A node type is a registered record (GP_RECORD) whose full name is its type name, so the
/// registry can key it and data-bound texts can read its registered fields by path.
class GlobalSettingNode : public IGlobalSetting_DirtyFlag {
public:
    ~GlobalSettingNode() override = default;

    /// Links the node to the file `key` + ".es": `flag` given (the shared file), keys are
    /// prefixed with `typeName` and changes mark `flag`; none (an own file), keys have no
    /// prefix and the node keeps its own flag. Brings the file into memory when it is not
    /// there yet (an absent file gives an empty copy), then runs Read.
    void Init(std::string_view key, IGlobalSetting_DirtyFlag* flag, std::string_view typeName);

    /// The app came back to the foreground.
    virtual void OnResume() {}
    /// Writes the fields into the in-memory copy; the base marks the dirty flag, so
    /// overrides call it beside writing their keys.
    virtual void Save();
    /// Writes the node's file to disk when its flag is dirty, then clears the flag. A failed
    /// write leaves the flag set, so the next Dump tries again.
    void Dump();
    void SaveAndDump() {
        Save();
        Dump();
    }

    /// The save-file key of a key name.
    std::string Key(std::string_view name) const { return _PreKey + "_" + std::string(name); }
    /// The integer array under the key name, of exactly `length` entries: none stored gives
    /// zeros, a stored array of another length is cut or padded with zeros.
    std::vector<int> GetOrResize(std::string_view name, const std::vector<int>& defaultValue, size_t length);

    /// The value under the key name in the node's file; the default when absent.
    template <engine::SaveFileValue T>
    T Load(std::string_view name, const T& defaultValue) const {
        return engine::SaveFileStore::Main().Load<T>(Key(name), defaultValue, _fileName);
    }
    /// Sets the value under the key name in the in-memory copy only.
    template <engine::SaveFileValue T>
    void Store(std::string_view name, T value) const {
        engine::SaveFileStore::Main().Save<T>(Key(name), std::move(value), _fileName);
    }

    const std::string& fileName() const { return _fileName; }
    const std::string& typeName() const { return _typeName; }
    IGlobalSetting_DirtyFlag* flag() const { return dirtyFlag; }

    bool dirty() const override { return _dirty; }
    void setDirty(bool value) override { _dirty = value; }

protected:
    /// Reads the fields from the file; runs once, at the end of Init.
    virtual void Read() {}

    std::string _fileName;  ///< The node's save file, "GlobalSetting.es" or "<type>.es".
    std::string _PreKey;    ///< The key prefix: the type name in the shared file, else empty.
    std::string _typeName;
    bool _dirty = false;    ///< Used only when the node owns its file.
    IGlobalSetting_DirtyFlag* dirtyFlag = this;
};

}  // namespace game
