/*
 * Runs a request queue in two phases. LoadRes starts an asynchronous load and Queue appends a cell
 * for it; OnArrived stores each result and counts it in `number`, and once that count reaches the
 * queue's length `status` turns 1. From then on Logic takes objects off the front cells through
 * HandOut and drops used-up cells through Complete. A new request sets `status` back to 0, which
 * pauses the hand-out until that asset has arrived as well.
 */
#include "game/framework/ResManager.h"

#include <exception>

#include "engine/format/Format.h"
#include "engine/resources/Template.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(ResManager, "ResManager", "VxFramework.Core.ResManager") {
    t.Field("frameLoadNum", &ResManager::frameLoadNum);
}

void ResManager::LoadRes(std::string_view _path, int _number, IResLoadCallback* _callback,
                         bool _isInstantiate, std::any _data) {
    // Only templates can be copied, so a copying request reads the path as one.
    auto request = _isInstantiate ? engine::Resources::LoadAsync<engine::Template>(_path)
                                  : engine::Resources::LoadAsync(_path);
    Queue(std::move(request), _path, _number, _callback, _isInstantiate, std::move(_data));
}

void ResManager::Queue(std::shared_ptr<engine::ResourceRequest> request, std::string_view path,
                       int count, IResLoadCallback* callback, bool isInstantiate, std::any data) {
    status = 0;  // the hand-out waits for this asset too, also in the middle of a pass
    auto cell = std::make_shared<ResLoadCell>();
    cell->path.assign(path);
    cell->number = count;
    cell->callback = callback;
    if (callback) cell->callbackLife = callback->CallbackLife();
    cell->data = std::move(data);
    cell->isInstantiate = isInstantiate;
    cell->request = std::move(request);
    resLoadCells_.push_back(cell);

    // The cell owns its request and the request owns this callback, so a strong pointer to the
    // cell would form a cycle. The weak references also turn a late completion into a no-op once
    // the loader or the cell is gone.
    engine::Ref<ResManager> self(this);
    std::weak_ptr<ResLoadCell> weak = cell;
    cell->request->completed = [self, weak](engine::ResourceRequest& done) {
        std::shared_ptr<ResLoadCell> arrived = weak.lock();
        if (self && arrived) self->OnArrived(*arrived, done.asset());
    };
}

// A null asset counts as arrived too; otherwise one missing path would hold up the whole queue.
void ResManager::OnArrived(ResLoadCell& cell, std::shared_ptr<engine::Asset> asset) {
    cell.preload = std::move(asset);
    cell.request.reset();
    ++number;
    if (number >= static_cast<int>(resLoadCells_.size())) status = 1;
}

// With a budget of 15 and two requests of 10, the first frame hands out 10 and 5 and the second
// the remaining 5, after which the queue is empty and "All" is posted.
void ResManager::Logic() {
    if (status != 1) return;
    int left = frameLoadNum;
    bool budgetSpent = false;
    for (size_t i = 0; i < resLoadCells_.size() && !budgetSpent;) {
        // Held here: a callback may queue requests, which moves the list.
        std::shared_ptr<ResLoadCell> cell = resLoadCells_[i];
        bool failed = false;
        for (;;) {
            if (left <= 0) {
                budgetSpent = true;
                break;
            }
            if (cell->number <= 0) break;
            if (status != 1) return;  // a callback queued a load: wait for its asset
            if (!HandOut(*cell, left)) {
                failed = true;  // served again from the next frame on
                break;
            }
        }
        if (failed)
            ++i;
        else if (cell->number <= 0)
            Complete(i);
    }
    if (resLoadCells_.empty()) {
        // Without this reset an empty queue would post "All" again on every frame.
        status = 0;
        NotifacitionManager::Post(NotifyType::Msg_Resouce_Load, "All");
    }
}

bool ResManager::HandOut(ResLoadCell& cell, int& left) {
    // Counted before the work, so an object whose callback throws is used up: a request for 3 that
    // fails on its first can still deliver 2.
    --cell.number;
    --left;
    try {
        ResObject object;
        if (cell.preload) {
            auto* copyFrom = cell.isInstantiate ? dynamic_cast<engine::Template*>(cell.preload.get()) : nullptr;
            if (copyFrom)
                object = ResObject(copyFrom->Instantiate());
            else
                object = ResObject(cell.preload);
        }
        if (cell.callback && !cell.callbackLife.expired()) cell.callback->OnLoad(cell.path, object, cell.data);

        engine::Object* carried = object.gameObject();
        // With nothing loaded `carried` stays null and the message still goes out, so a listener
        // counting the messages of this path is not left waiting.
        if (!carried && object.asset()) {
            assetMessage_.asset = object.asset();
            carried = &assetMessage_;
        }
        try {
            NotifacitionManager::Post(NotifyType::Msg_Resouce_Load, cell.path, carried);
        } catch (...) {
            assetMessage_.asset.reset();
            throw;
        }
        assetMessage_.asset.reset();
        return true;
    } catch (const std::exception& e) {
        VxDebug::Error(engine::Format("Res Load Error: {0} number:{1} left:{2}  {3}", cell.path, cell.number,
                                      left, e.what()));
    } catch (...) {
        VxDebug::Error(engine::Format("Res Load Error: {0} number:{1} left:{2}  unknown error", cell.path,
                                      cell.number, left));
    }
    return false;
}

void ResManager::Complete(size_t index) {
    // Falls together with the list's length, because OnArrived compares the two to decide when the
    // hand-out may start.
    --number;
    ResLoadCell& cell = *resLoadCells_[index];
    cell.callback = nullptr;
    cell.data.reset();
    cell.preload.reset();
    resLoadCells_.erase(resLoadCells_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ResManager::OnDestroy() {
    for (auto& cell : resLoadCells_)
        if (cell->request) cell->request->completed = nullptr;
    resLoadCells_.clear();
    number = 0;
    status = 0;
}

}  // namespace game
