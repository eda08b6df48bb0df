// engine/ui/UISystem.cpp
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Collects requests from UI objects in queues and works them off in one fixed order per Update.
// Layouts run before graphics, so meshes are built from settled rects, and fades come last. The
// layout and graphic queues are swapped into work lists first, so that requests made during the
// work do not change the list being walked.
UISystem* UISystem::Get() {
    return Runtime::Exists() ? &Runtime::Get().System<UISystem>() : nullptr;
}

void UISystem::QueueGraphic(Graphic* g) {
    // Duplicates are accepted here; Update skips an entry whose queued_ flag is already cleared.
    graphics_.emplace_back(g);
}

void UISystem::QueueLayout(RectTransform* rect) {
    if (rebuildingLayout_) return;  // the rebuild in progress covers it
    for (const auto& r : layouts_)
        if (r.get() == rect) return;
    layouts_.emplace_back(rect);
}

void UISystem::QueueFade(Graphic* g) {
    fades_.emplace_back(g);
}

void UISystem::WatchGroup(LayoutGroup* g) {
    for (const auto& r : groups_)
        if (r.get() == g) return;
    groups_.emplace_back(g);
}

void UISystem::Update() {
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
        c->UpdateRootRect();
    }

    // Must come first: the loop below uses each reference without a null test.
    std::erase_if(groups_, [](const Ref<LayoutGroup>& g) { return !g; });
    for (const auto& g : groups_)
        if (g->isActiveAndEnabled()) g->CheckChildren();
    RebuildLayouts();

    lastRebuilds_ = 0;
    // A graphic queued while another rebuilds lands in the emptied list and waits for the next
    // Update.
    graphicsWork_.swap(graphics_);
    graphics_.clear();
    for (const auto& ref : graphicsWork_) {
        Graphic* g = ref.get();
        if (!g || !g->queued_) continue;  // destroyed, or rebuilt already through a duplicate entry
        if (!g->isActiveAndEnabled()) {
            g->queued_ = false;  // rebuilt when it is enabled again
            continue;
        }
        // Read before Rebuild, so the count does not depend on what that call does to the flag.
        bool vertices = g->verticesDirty_;
        g->Rebuild();
        if (vertices) ++lastRebuilds_;
    }
    graphicsWork_.clear();

    float dt = Time::unscaledDeltaTime;
    for (const auto& ref : fades_)
        if (Graphic* g = ref.get()) g->TickFade(dt);
    std::erase_if(fades_, [](const Ref<Graphic>& r) {
        Graphic* g = r.get();
        if (g && g->fading()) return false;
        // Clearing the flag marks the graphic as no longer in the fade list.
        if (g) g->fadeQueued_ = false;
        return true;
    });
}

void UISystem::RebuildLayouts() {
    if (layouts_.empty()) return;
    layoutsWork_.swap(layouts_);
    layouts_.clear();
    // While this is set QueueLayout ignores requests, so the rebuild cannot queue itself again.
    rebuildingLayout_ = true;
    for (const auto& ref : layoutsWork_)
        if (RectTransform* rt = ref.get(); rt && rt->gameObject()->activeInHierarchy())
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    rebuildingLayout_ = false;
    layoutsWork_.clear();
    // The rebuild moved children; record that as the groups' known state.
    for (const auto& g : groups_)
        if (g && g->isActiveAndEnabled()) g->CheckChildren();
    // The flag is already false while CheckChildren runs, so requests raised by the moves just
    // made can get in. They are dropped here to avoid repeating the layout next frame.
    layouts_.clear();
}

}  // namespace engine
