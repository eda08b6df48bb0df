// game/data/ILevelDesignIndex.h
#pragma once

namespace game {

/// What the level helpers need of a loaded level set: the list index of a design id. The
/// level sets themselves live in the gameplay layer above this one and implement it; they
/// reach the helpers through the object cache group.
class ILevelDesignIndex {
public:
    virtual ~ILevelDesignIndex() = default;
    virtual int DesignId2Index(int id) const = 0;
};

}  // namespace game
