// game/framework/IResLoadCallback.h
#pragma once
#include <any>
#include <memory>
#include <string>

#include "game/framework/ResObject.h"

namespace game {

/// Receives the objects of a ResManager request, one call per handed-out object.
///
/// The loader keeps requests across frames, so it watches the receiver's life: a receiver
/// destroyed before its objects arrive is simply not called.
class IResLoadCallback {
public:
    IResLoadCallback() = default;
    IResLoadCallback(const IResLoadCallback&) {}  // a copy is a receiver of its own
    IResLoadCallback& operator=(const IResLoadCallback&) { return *this; }
    virtual ~IResLoadCallback() = default;

    /// `_obj` may be null (nothing at the path); `_data` is the request's data.
    virtual void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) = 0;

    /// Expires when this receiver is destroyed.
    std::weak_ptr<const void> CallbackLife() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace game
