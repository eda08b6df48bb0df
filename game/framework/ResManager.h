// game/framework/ResManager.h
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/framework/IResLoadCallback.h"
#include "game/framework/ResLoadCell.h"
#include "game/framework/ResObject.h"

namespace game {

/// The resource loader. Requests are queued and their assets loaded asynchronously by
/// content path; once every queued asset has arrived the loader hands out the requested
/// objects in request order, at most `frameLoadNum` a frame over all requests, each to the
/// request's callback and then to the bus (`Msg_Resouce_Load`, Cmd = the path, GameObj =
/// the object). When the queue empties it posts `Msg_Resouce_Load` "All".
///
/// The framework main object finds or makes it among its children; the resource kit ticks
/// it every frame (after the task kit, before the updaters).
class ResManager : public engine::Component {
    GP_OBJECT(ResManager, engine::Component)

public:
    static inline engine::Ref<ResManager> instance;
    static constexpr int Frame_Load_Count = 15;

    /// Objects handed out per frame; a preload step sets its own and nothing restores it.
    int frameLoadNum = Frame_Load_Count;
    /// Requests whose asset has arrived and that are not yet fully handed out.
    int number = 0;
    /// 0 waiting for assets, 1 handing out.
    int status = 0;

    /// Queues `_number` objects of whatever asset is at the path. With `_isInstantiate` the
    /// asset is read as a template and each object is a new copy of it (a scene object);
    /// otherwise each object is the asset itself.
    void LoadRes(std::string_view _path, int _number, IResLoadCallback* _callback = nullptr,
                 bool _isInstantiate = true, std::any _data = {});
    /// The same for an asset of a kind named at run time (never copied).
    void LoadResKind(std::string_view _kind, std::string_view _path, int _number,
                     IResLoadCallback* _callback = nullptr, std::any _data = {}) {
        Queue(engine::Resources::LoadKindAsync(_kind, _path), _path, _number, _callback, false, std::move(_data));
    }
    /// The same for the asset of type T (engine::Template for scene-object templates).
    template <class T>
    void LoadRes(std::string_view _path, int _number, IResLoadCallback* _callback = nullptr,
                 bool _isInstantiate = true, std::any _data = {}) {
        Queue(engine::Resources::LoadAsync<T>(_path), _path, _number, _callback, _isInstantiate,
              std::move(_data));
    }

    /// The per-frame hand-out.
    void Logic();
    void Init() {}

    /// Queued requests in request order.
    const std::vector<std::shared_ptr<ResLoadCell>>& resLoadCells() const { return resLoadCells_; }

    /// Stops every running load: their assets are never handed out.
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Queue(std::shared_ptr<engine::ResourceRequest> request, std::string_view path, int count,
               IResLoadCallback* callback, bool isInstantiate, std::any data);
    void OnArrived(ResLoadCell& cell, std::shared_ptr<engine::Asset> asset);
    /// Hands out one object of the cell; false when it failed (logged).
    bool HandOut(ResLoadCell& cell, int& left);
    void Complete(size_t index);

    std::vector<std::shared_ptr<ResLoadCell>> resLoadCells_;
    ResAssetMessage assetMessage_;
};

}  // namespace game
