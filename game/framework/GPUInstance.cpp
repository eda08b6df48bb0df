// game/framework/GPUInstance.cpp
#include "game/framework/GPUInstance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/framework/GPUInstance_Painter.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(GPUInstance, "GPUInstance", "VxFramework.Core.Rendering.GPUInstance") {}

void GPUInstance::Awake() {
    if (GPUInstance* first = I.get(); first && first != this) {
        inert_ = true;
        VxDebug::Warnning("GPUInstance on '" + gameObject()->name() + "': one exists already on '" +
                          first->gameObject()->name() + "'; this one stays inert");
        return;
    }
    I = engine::Ref<GPUInstance>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void GPUInstance::OnDestroy() {
    // Only the holder clears I: an inert host that goes away with its scene must leave the first
    // one reachable.
    if (I.get() == this) I = {};
}

void GPUInstance::AddPainter(GPUInstance_Painter* painter) {
    // A painter listed twice would be drawn twice a frame, so a repeated add changes nothing, and
    // null is ignored.
    if (painter && std::find(painters.begin(), painters.end(), painter) == painters.end())
        painters.emplace_back(painter);
}

void GPUInstance::RemovePainter(GPUInstance_Painter* painter) {
    // The same pass sweeps out references whose painter no longer exists.
    std::erase_if(painters,
                  [painter](const engine::Ref<GPUInstance_Painter>& p) { return !p || p == painter; });
}

void GPUInstance::LateUpdate() {
    if (inert_) return;
    // By index: a painter may be disabled (and leave the list) by what it draws.
    for (size_t i = 0; i < painters.size(); ++i)
        if (GPUInstance_Painter* p = painters[i].get()) p->Logic();
}

}  // namespace game
