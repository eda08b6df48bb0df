// game/data/IGlobalSetting_DirtyFlag.h
#pragma once

namespace game {

/// Marks that a save file's in-memory copy differs from the disk. The registry holds the
/// flag of the shared file; a node that owns its file holds its own.
class IGlobalSetting_DirtyFlag {
public:
    virtual ~IGlobalSetting_DirtyFlag() = default;
    virtual bool dirty() const = 0;
    virtual void setDirty(bool value) = 0;
};

}  // namespace game
