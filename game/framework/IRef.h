// game/framework/IRef.h
#pragma once

namespace game {

/// A plain object that lives in a RefPool.
class IRef {
public:
    virtual ~IRef() = default;
    /// Clears the object before it goes back to the free queue.
    virtual void Reset() = 0;
    /// Called on an object the pool drops because it is full.
    virtual void Destroy() = 0;
};

}  // namespace game
