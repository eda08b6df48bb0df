// game/ui/PoolNode_UIRender.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/framework/PoolNode.h"
#include "game/ui/IUIObjectRenderTarget.h"

namespace game {

/// A pooled model the 3D preview can show. Moving it to the preview layer remembers each
/// renderer's own layer (one slot per renderer, however many) until RestoreRenderLayer
/// puts them back; going back to the pool parks the renderers on layer 0 without losing
/// the remembered layers.
class PoolNode_UIRender : public PoolNode, public IUIObjectRenderTarget {
    GP_OBJECT(PoolNode_UIRender, PoolNode)

public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    /// The layers remembered per renderer; empty while none are.
    std::vector<int> rendersLayer;

    void Awake() override { GetRenders(); }
    /// Collects the renderers below (and on) the node, inactive ones included.
    void GetRenders();
    void SetParentWithReset(engine::Transform* parent) override;
    void SetRenderLayer(int layer) override;
    void RestoreRenderLayer();
    /// Back to the pool where it is (no re-parenting), its renderers on layer 0.
    void Recycle(bool _isChangeParent = false) override;

private:
    void Remember();
    void MoveAll(int layer);
};

}  // namespace game
