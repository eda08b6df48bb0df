// game/framework/GPUInstance.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GPUInstance_Painter;

/// The one component that has every enabled painter draw once a frame, after the frame's
/// updates. The first one made becomes `I` and is kept across scene loads; any later one
/// stays inert.
class GPUInstance : public engine::Component {
    GP_OBJECT(GPUInstance, engine::Component)

public:
    static inline engine::Ref<GPUInstance> I;

    std::vector<engine::Ref<GPUInstance_Painter>> painters;

    void AddPainter(GPUInstance_Painter* painter);
    void RemovePainter(GPUInstance_Painter* painter);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return true; }

private:
    bool inert_ = false;
};

}  // namespace game
