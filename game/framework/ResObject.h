// game/framework/ResObject.h
#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Asset.h"

namespace game {

class NotifyEvent;

/// One object handed out by the resource loader: a scene object built from a template, or
/// the loaded asset itself (a texture, a data table, a template that was not copied). It
/// is null when nothing was found at the path; requesters must accept that.
class ResObject {
public:
    ResObject() = default;
    explicit ResObject(engine::GameObject* object) : gameObject_(object) {}
    explicit ResObject(std::shared_ptr<engine::Asset> asset) : asset_(std::move(asset)) {}

    /// The scene object, or null (an asset, nothing, or an object since destroyed).
    engine::GameObject* gameObject() const { return gameObject_.get(); }
    /// The asset, or null when the object is a scene object or nothing.
    const std::shared_ptr<engine::Asset>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    bool IsNull() const { return !gameObject() && !asset_; }
    explicit operator bool() const { return !IsNull(); }

    /// What a `Msg_Resouce_Load` message carries in its GameObj.
    static ResObject FromMessage(const NotifyEvent& event);

private:
    engine::Ref<engine::GameObject> gameObject_;
    std::shared_ptr<engine::Asset> asset_;
};

/// Carries an asset in a bus message, whose object slot holds engine objects only. The
/// loader owns one and empties it after each post, so listeners read it during the call.
class ResAssetMessage : public engine::Object {
public:
    std::shared_ptr<engine::Asset> asset;
};

}  // namespace game
