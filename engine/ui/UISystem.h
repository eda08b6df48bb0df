// engine/ui/UISystem.h
#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class LayoutGroup;
class RectTransform;

/// Brings the UI up to date once a frame, after LateUpdate: canvas scalers and root
/// canvases follow the screen, then dirty layouts are rebuilt, then dirty graphics, then
/// running colour fades advance. Queues hold weak references, so destroyed entries are
/// skipped; their storage is kept between frames.
class UISystem : public FrameSystem {
public:
    /// The system of the current runtime; null when there is no runtime.
    static UISystem* Get();
    int Order() const override { return 100; }
    void OnLateUpdate() override { Update(); }

    /// Everything OnLateUpdate does; tests call it to settle the UI without a frame.
    void Update();
    void QueueGraphic(Graphic* g);
    void QueueLayout(RectTransform* rect);
    void QueueFade(Graphic* g);
    /// Layout groups whose children are checked for changes every frame.
    void WatchGroup(LayoutGroup* g);

    /// Graphic meshes rebuilt in the last Update; for tests and benchmarks.
    int lastRebuildCount() const { return lastRebuilds_; }

private:
    void RebuildLayouts();
    std::vector<Ref<Graphic>> graphics_, graphicsWork_;
    std::vector<Ref<RectTransform>> layouts_, layoutsWork_;
    std::vector<Ref<Graphic>> fades_;
    std::vector<Ref<LayoutGroup>> groups_;
    bool rebuildingLayout_ = false;
    int lastRebuilds_ = 0;
};

}  // namespace engine
