// game/ui/PoolNode_UIRender.cpp
#include "game/ui/PoolNode_UIRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

GP_REGISTER(PoolNode_UIRender, "PoolNode_UIRender", "Game.UI.PoolNode_UIRender") {
    t.Field("renderers", &PoolNode_UIRender::renderers);
    t.Field("rendersLayer", &PoolNode_UIRender::rendersLayer);
}

void PoolNode_UIRender::GetRenders() {
    renderers.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
    // Remembered layers are matched to renderers by index, so they mean nothing once the list is
    // rebuilt.
    rendersLayer.clear();
}

void PoolNode_UIRender::SetParentWithReset(engine::Transform* parent) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->set_localPosition(engine::Vector3::Zero());
    t->set_localRotation(engine::Quaternion::Identity());
    t->set_localScale(engine::Vector3::One());
}

void PoolNode_UIRender::Remember() {
    // The first move remembers the renderers' own layers; later moves keep them.
    if (rendersLayer.size() == renderers.size() && !renderers.empty()) return;
    // A null renderer still takes a slot, holding 0, so the two lists keep the same length and
    // order.
    rendersLayer.assign(renderers.size(), 0);
    for (size_t i = 0; i < renderers.size(); ++i)
        if (engine::Renderer* r = renderers[i].get()) rendersLayer[i] = r->gameObject()->layer();
}

void PoolNode_UIRender::MoveAll(int layer) {
    for (const auto& ref : renderers)
        if (engine::Renderer* r = ref.get()) r->gameObject()->set_layer(layer);
}

// Remember must run before MoveAll, or the new layer would be recorded as the renderers' own.
void PoolNode_UIRender::SetRenderLayer(int layer) {
    Remember();
    MoveAll(layer);
}

void PoolNode_UIRender::RestoreRenderLayer() {
    // Different lengths mean no layers are remembered for this list, so a second restore in a row
    // changes nothing.
    if (rendersLayer.size() != renderers.size()) return;
    for (size_t i = 0; i < renderers.size(); ++i)
        if (engine::Renderer* r = renderers[i].get()) r->gameObject()->set_layer(rendersLayer[i]);
    // Emptying the list lets the next move record the layers afresh.
    rendersLayer.clear();
}

// The argument is ignored and the base always gets false. A renderer on layer 5 that was shown on
// layer 8 goes to 0 here, and RestoreRenderLayer still returns it to 5, because Remember does not
// overwrite a full list.
void PoolNode_UIRender::Recycle(bool /*_isChangeParent*/) {
    PoolNode::Recycle(false);
    Remember();
    MoveAll(0);
}

}  // namespace game
